#pragma once

#include "game/persistence/game_reward.h"

namespace tide {

class TriggerConfig;

struct StageAchievementSettings {
  REFLECTED_STRUCT(StageAchievementSettings)
  std::string id;
  std::string desc;
  List<GameReward> rewards;
};

/// The script and the achievements of one stage.
class StageSettings : public Asset {
  REFLECTED(StageSettings, Asset)

 public:
  /// The first of that id, or none.
  Ref<TriggerConfig> FindTrigger(const std::string& id) const;

  List<Ref<TriggerConfig>> triggers;
  Map<int, std::string> switchNames;
  Map<int, std::string> variableNames;
  List<Ref<StageAchievementSettings>> achievementSettings;
};

}  // namespace tide
