#pragma once

#include "engine/engine.h"

namespace tide {

struct MediationInitEventArgs {
  /// Whether each provider is ready, by its name.
  Map<std::string, bool> ReadyMap;
};

/// The layer between the game and the ad mediation service.
class MediationAPI : public Object {
 public:
  static Handle<MediationAPI> Instance() { return &RunState<MediationAPI>(); }

  Event<MediationAPI&, const MediationInitEventArgs&> DidInit;
};

}  // namespace tide
