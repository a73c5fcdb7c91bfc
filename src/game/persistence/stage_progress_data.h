#pragma once

#include "game/stage/stage_mission_data.h"

namespace tide {

class StageConfig;

/// How far the player has come with one stage. A stage without a record is hidden and locked.
class StageProgressData : public Record {
  REFLECTED(StageProgressData, Record)

 public:
  StageProgressData() = default;
  explicit StageProgressData(std::string stageId) : stageId(std::move(stageId)) {}

  Ref<StageConfig> stageConfig() const;
  /// A new record, cleared and claimed, for each claimed achievement.
  List<Ref<tide::StageAchievementData>> StageAchievementData() const;

  std::string stageId;
  bool revealed = false;
  bool unlocked = false;
  bool cleared = false;
  List<std::string> claimedAchievementIds;
};

}  // namespace tide
