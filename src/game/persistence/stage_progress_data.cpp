/*
 * Maps one stage's progress record to its saved fields and rebuilds achievement records from the
 * claimed ids alone.
 */
#include "game/persistence/stage_progress_data.h"

#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"

namespace tide {

REFLECT(StageProgressData) {
  FIELD(stageId);
  FIELD(revealed);
  FIELD(unlocked);
  FIELD(cleared);
  FIELD(claimedAchievementIds);
}

Ref<StageConfig> StageProgressData::stageConfig() const { return GameConfigManager::Instance()->stageConfig[stageId]; }

List<Ref<StageAchievementData>> StageProgressData::StageAchievementData() const {
  return claimedAchievementIds.Select([](const std::string& id) {
    // `tide::` is needed: inside this class the plain name means the method. A claim implies the
    // achievement was cleared, so both flags are set.
    const auto achievement = MakeRef<tide::StageAchievementData>();
    achievement->id = id;
    achievement->cleared = true;
    achievement->claimed = true;
    return achievement;
  });
}

}  // namespace tide
