/*
 * Lets a stage scene be played directly: it works out the stage from the active scene, builds the
 * arguments for entering that stage, and hands them over once start-up is done.
 */
#include "game/debug/stage/start_with_test_scene_init.h"

#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/startup/game_initialization.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/stage/stage_state_manager.h"

namespace tide {
namespace {

// Presets come first and are never cut; with 2 presets and 4 slots, the first 2 default characters
// fill the rest.
List<std::string> MakeUpSquad(const StageConfig& stage) {
  List<std::string> squad = stage.presetCharacters;
  for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters()) {
    if (squad.count() < stage.characterSlot) squad.Add(character->id);
  }
  return squad;
}

}  // namespace

REFLECT(StartWithTestSceneInit) {}

void StartWithTestSceneInit::OnWake() {
  const Handle<StageStateManager> state = StageStateManager::Instance();
  // A stage that is already set is left alone, and nothing is delivered.
  if (state->currentStage) return;
  state->currentStage = state->GetStageFromCurrentScene(true);
  if (!state->currentStage) throw Error("No stage plays in the scene " + Scenes::active()->name());

  const auto args = MakeRef<EnterStageArgs>();
  args->stageId = state->currentStage->id;
  args->savePoint = SavePoint::kRunning;
  args->selectedCharacters = MakeUpSquad(*state->currentStage);
  StartRoutine(DeliverAfterStartUp({{EnterStageArgs::kSceneDataKey, args}}));
}

Routine StartWithTestSceneInit::DeliverAfterStartUp(SceneData data) {
  // The rest of the scene has yet to wake.
  co_await NextFrame();
  // Waits after the frame, so both conditions hold before the data goes out.
  co_await WaitUntil(&GameInitialization::GameInitialized);
  SceneLoadingManager::Instance()->DebugSceneLoaded(Scenes::active(), data);
}

}  // namespace tide
