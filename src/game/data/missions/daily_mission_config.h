/*
 * Defines a daily mission as a goal, an amount and a reward, with extra parameters that name a
 * currency.
 */
#pragma once

#include "game/data/missions/mission_objective_type.h"
#include "game/data/tables/static_game_config.h"
#include "game/persistence/currency.h"

namespace tide {

/// A daily goal and the package that it earns.
class DailyMissionConfig : public StaticGameConfig {
  REFLECTED(DailyMissionConfig, StaticGameConfig)

 public:
  struct DailyMissionCurrencyEarnedParams : RowParams {
    REFLECTED_STRUCT(DailyMissionCurrencyEarnedParams, RowParams)
    CurrencyType currency = CurrencyType::None;
  };

  // Built from the enum's name, so `CurrencyEarned` gives "currencyearned_desc"; renaming a value
  // also changes its text key.
  std::string desc() const override { return ToLower(GetName(objectiveType)) + "_desc"; }

  MissionObjectiveType objectiveType = MissionObjectiveType::MissionChanged;
  float amount = 0;
  std::string reward;
};

}  // namespace tide
