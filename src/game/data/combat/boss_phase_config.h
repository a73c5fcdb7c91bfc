#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// States of a behaviour tree that run one after another.
struct BossRoutine {
  REFLECTED_STRUCT(BossRoutine)
  float probability = 0;
  List<std::string> stateSeq;
  /// Seconds until the next state starts. Without any, no timer runs.
  float duration = 0;
};

/// What a boss does while its share of hit points lies between two bounds, both included.
class BossPhaseConfig : public StaticGameConfig {
  REFLECTED(BossPhaseConfig, StaticGameConfig)

 public:
  List<Ref<BossRoutine>> routines;
  float hpUpperBound = 0;
  float hpLowerBound = 0;
};

}  // namespace tide
