#pragma once

#include "engine/engine.h"

namespace tide {

class BehaviorTree;

/// Updates a stage's fog of war and ticks its behaviour trees ten times a second, in turns.
class CustomUpdateInterval : public Component {
  REFLECTED(CustomUpdateInterval, Component)

 protected:
  void OnWake() override;

 private:
  void StartTimers();
  void UpdateFog();
  void TickBehaviorTrees();

  List<Handle<BehaviorTree>> ticking_;
};

}  // namespace tide
