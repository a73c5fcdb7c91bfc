/*
 * Registers the entry request's fields, takes a request back out of scene data and finds the stage
 * that it names.
 */
#include "game/stage/enter_stage_args.h"

#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"

namespace tide {

REFLECT(EnterStageArgs) {
  FIELD(stageId);
  FIELD(savePoint);
  FIELD(selectedCharacters);
  FIELD(randomSeed);
  FIELD(rewardMultiplier);
}

Ref<EnterStageArgs> EnterStageArgs::FromSceneData(const Map<std::string, AnyValue>& sceneData) {
  return sceneData.Get(kSceneDataKey).object().As<EnterStageArgs>();
}

// The row is looked up on each call, so the request needs to carry only the id.
Ref<StageConfig> EnterStageArgs::stage() const { return GameConfigManager::Instance()->stageConfig[stageId]; }

}  // namespace tide
