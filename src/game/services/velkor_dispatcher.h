#pragma once

#include "engine/engine.h"

namespace tide {

/// Runs work on the main thread in its next frame, in the order in which it was queued from any thread.
class VelkorDispatcher : public Component {
  REFLECTED(VelkorDispatcher, Component)

 public:
  /// Main thread only. Creates the one dispatcher, which survives scene loads.
  static void Initialize();
  /// An action that throws ends its frame's batch, and the rest of that batch is dropped.
  static void RunOnMainThread(std::function<void()> action);

 protected:
  void OnFrame() override;
};

}  // namespace tide
