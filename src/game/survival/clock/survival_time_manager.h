#pragma once

#include "game/core/singleton.h"

namespace tide {

/// The stage's clock.
class SurvivalTimeManager : public Singleton<SurvivalTimeManager> {
  REFLECTED(SurvivalTimeManager, Singleton<SurvivalTimeManager>)

 public:
  /// The scaled seconds that have passed while game time ran.
  float ElapsedRealTime() const;
};

}  // namespace tide
