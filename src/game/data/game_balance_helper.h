#pragma once

#include "game/core/singleton.h"

namespace tide {

/// A scene's own adjustments to the balance. They apply only while one `Exists`.
class GameBalanceHelper : public Singleton<GameBalanceHelper> {
  REFLECTED(GameBalanceHelper, Singleton<GameBalanceHelper>)

 public:
  /// By entity row: how many more a trigger spawns.
  Map<std::string, int> spawnModifiers;
  float upkeepConsumptionMultiplier = 0;
};

}  // namespace tide
