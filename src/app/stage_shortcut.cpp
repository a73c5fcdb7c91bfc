#include "app/stage_shortcut.h"

#include "engine/base/files.h"
#include "game/core/startup/game_initialization.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/enter_stage_args.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_manager.h"

namespace tide {
namespace {

Ref<StageConfig> FindStage(const std::string& stageId) {
  LazyGameConfig<StageConfig>& stages = GameConfigManager::Instance()->stageConfig;
  if (const Ref<StageConfig> stage = stages.GetDict().Get(stageId)) return stage;
  throw Error(fmt::format("There is no stage {}. The stages are: {}", stageId, Join(stages.GetIds(), ", ")));
}

void FillEmptySquad(PlayerSaveManager& profile) {
  if (!profile.SelectedCharacters().empty()) return;
  for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters()) {
    profile.SelectCharacter(character->id);
  }
}

bool Enter(PlayerSaveManager& profile, const StageConfig& stage) {
  // The hub is gone to as a stage ends, not played: it leaves no stage to carry on with in its category.
  if (stage.type == StageType::RecruitIsland) {
    StageStateManager::Instance()->GoToRecruitIslandStage(false);
    return true;
  }
  const bool newStage = !StageSaveManager::IsSavePointExists(SavePoint::kRunning, stage);
  if (stage.characterSlot > 0) return profile.EnterStage(stage, false, newStage);
  const auto args = MakeRef<EnterStageArgs>();
  args->stageId = stage.id;
  return profile.EnterStage(args, false, newStage);
}

/// A stage with steps of its own keeps the tutorial, from that stage's first step unless it is already there. The
/// hub's steps follow the tutorial stages, so opening the hub directly ends the tutorial as any other stage does.
void KeepTutorialOnlyFor(const StageConfig& stage) {
  const Handle<TutorialManager> tutorial = TutorialManager::Instance();
  if (tutorial->GetStageCheckPointId(stage.id).empty() || stage.type == StageType::RecruitIsland)
    return tutorial->DebugEndTutorial();
  const Ref<TutorialConfig> step = tutorial->currentTutorial();
  if (!step || step->sceneName != stage.sceneName) tutorial->ResetTutorial(true, stage.id, false);
}

/// A profile that cannot be written now, as on a full disk, changes all the same, each change writing last: the player
/// is told that saving fails and goes into the stage, as from the menus, and the next write catches up.
template <class Work>
void EvenIfUnsaved(Work&& work) {
  try {
    work();
  } catch (const FileError& error) {
    LogException(error);
  }
}

}  // namespace

Task<> EnterStageAfterStartUp(std::string stageId) {
  co_await WaitUntil([] { return Scenes::active()->name() == GameInitialization::NextSceneName; });
  const Ref<StageConfig> stage = FindStage(stageId);

  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  EvenIfUnsaved([&] { KeepTutorialOnlyFor(*stage); });
  EvenIfUnsaved([&] { FillEmptySquad(profile); });
  if (!Enter(profile, *stage)) throw Error("There are no characters to take into " + stageId);
}

}  // namespace tide
