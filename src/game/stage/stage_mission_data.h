#pragma once

#include "game/persistence/game_reward.h"

namespace tide {

/// One line of a stage's mission text.
class StageMissionObjectiveData : public Record {
  REFLECTED(StageMissionObjectiveData, Record)

 public:
  std::string id;
  bool cleared = false;
  std::string desc;
  /// The indexes of the trigger variables that fill `desc`.
  List<int> variables;
  bool optional = false;
};

/// How the player stands with one achievement of a stage.
class StageAchievementData : public Record {
  REFLECTED(StageAchievementData, Record)

 public:
  std::string id;
  bool cleared = false;
  bool claimed = false;
  List<GameReward> rewards;
};

/// The objectives and achievements of the running stage, by id.
class StageMissionData : public Record {
  REFLECTED(StageMissionData, Record)

 public:
  Map<std::string, Ref<StageMissionObjectiveData>> missionObjectives;
  Map<std::string, Ref<StageAchievementData>> achievements;
};

struct MissionDataEventArgs {
  Ref<StageMissionData> missionData;
};

}  // namespace tide
