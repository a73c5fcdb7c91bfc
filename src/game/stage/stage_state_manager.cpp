/*
 * Drives the passage from one stage to the next and the ending of a stage. An entry is a request:
 * its arguments are stored, two one-time handlers are attached to the scene loader, and the
 * current stage changes only when the loader reports the old scene gone. An ending checks the game
 * state in StageDataManager first, then stops the script, updates the profile and raises the
 * completion event; because it leaves another state behind, a second ending finds its check
 * closed. Restarts and loads of a save point rewind the tutorial and leave the reloading to
 * StageSaveManager.
 */
#include "game/stage/stage_state_manager.h"

#include "engine/base/files.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/audio/stage_bgm.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/units/control/character_control_manager.h"

namespace tide {
namespace {

using GameState = StageData::GameState;

constexpr const char* kStageBundles = "stage";
constexpr const char* kInGameBundles = "ingame";

void StopScriptAndMusic() {
  TriggerManager::Instance()->Stop();
  if (const Handle<StageBGM> music = StageBGM::instance()) music->StopStageBGMDelayed(0);
}

// `true` goes with a stage that begins anew or is lost, `false` with one that resumes from a save.
void RewindTutorial(bool toWhereStageStarts) {
  TutorialManager::Instance()->ResetTutorial(toWhereStageStarts, std::nullopt, true);
}

}  // namespace

// The arguments must yield a stage, since its type is read before any check.
void StageStateManager::EnterStage(Ref<EnterStageArgs> args) {
  const Ref<StageConfig> stage = args->stage();
  const bool isHub = stage->type == StageType::RecruitIsland;
  // A full disk must not keep the player where they are; the file keeps what it last held.
  Guarded([] { PlayerSaveManager::Instance()->Save(); });
  // The loader would drop this request, and the scene on its way would be taken for this stage.
  if (SceneLoadingManager::sceneUnloading()) return;
  enterStageArgs = args;

  // Both handlers are attached before LoadScene, so neither report can come too early for them.
  const Handle<SceneLoadingManager> loader = SceneLoadingManager::Instance();
  loader->PreviosuSceneUnloaded.AddOnce(this, &StageStateManager::OnPreviousSceneUnloaded);
  loader->SceneLoaded.AddOnce(this, &StageStateManager::OnSceneLoaded);

  const auto bundles = AssetBundleManager::Instance();
  // The in-game bundles stay loaded from one played stage to the next and are let go only on the
  // way to the hub.
  if (isHub) {
    bundles->UnloadAssetBundlesByTag(kInGameBundles);
  } else {
    bundles->LoadAssetBundlesByTag(kInGameBundles);
  }
  bundles->LoadAssetBundlesByTag(kStageBundles);

  stage->sceneName = Files::NameOf(stage->sceneName);
  loader->LoadScene(stage->sceneName, SceneData{{EnterStageArgs::kSceneDataKey, args}});
}

// Until this runs, `currentStage` is still the stage being left, so work done during the unloading
// uses the old id.
void StageStateManager::OnPreviousSceneUnloaded() {
  SceneLoadingManager::Instance()->PreviosuSceneUnloaded.Remove(this, &StageStateManager::OnPreviousSceneUnloaded);
  currentStage = enterStageArgs ? enterStageArgs->stage() : nullptr;
}

void StageStateManager::OnSceneLoaded() {
  SceneLoadingManager::Instance()->SceneLoaded.Remove(this, &StageStateManager::OnSceneLoaded);
  AssetBundleManager::Instance()->UnloadAssetBundlesByTag(kStageBundles);
}

// A base already destroyed blocks this too: only Normal can be won from here.
void StageStateManager::Victory(bool instant) {
  if (StageDataManager::Instance()->gameState() == GameState::Normal) Win(instant);
}

// Does not test the state itself. GameOver also comes here from BaseDestroyed, for a stage that
// cannot be lost.
void StageStateManager::Win(bool instant) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  StopScriptAndMusic();
  if (!profile->TutorialPassed()) {
    TutorialManager::Instance()->HideTutorialUI();
    TutorialManager::Instance()->SkipStageTutorials();
  }
  stage->SetGameState(GameState::Victory);
  // A profile that cannot be written still holds the result, and the player must see it.
  Guarded(
      [&] { profile->Victory(currentStage->id, stage->MissionData()->achievements.Values(), *stage->GetStageData()); });
  Complete(instant);
}

void StageStateManager::GameOver(bool instant) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  if (stage->gameState() != GameState::Normal && stage->gameState() != GameState::BaseDestroyed) return;
  if (GameConfigManager::Instance()->stageConfig[currentStage->id]->disableGameOver) {
    Win(false);
    return;
  }
  StopScriptAndMusic();
  if (!profile->TutorialPassed()) {
    TutorialManager::Instance()->HideTutorialUI();
    RewindTutorial(true);
  }
  // The reason is worked out before GameOver overwrites the state it depends on. A destroyed base
  // comes first: with the base gone and no hero alive the result is BaseDestroyed, in Normal with
  // no hero alive it is SquadLost, and in Normal with a survivor it is Script.
  const bool squadLost =
      CharacterControlManager::Exists() && CharacterControlManager::Instance()->aliveSurvivalCharacters.empty();
  const StageLossReason reason = stage->gameState() == GameState::BaseDestroyed ? StageLossReason::BaseDestroyed
                                 : squadLost                                    ? StageLossReason::SquadLost
                                                                                : StageLossReason::Script;
  stage->SetGameState(GameState::GameOver);
  Guarded([&] { profile->GameOver(currentStage->id); });
  Complete(instant, reason);
}

// Needs a current stage, and runs after the profile has been given the result, from which the
// completion data is then fetched.
void StageStateManager::Complete(bool instant, StageLossReason lossReason) {
  StageSaveManager::Instance()->enableSaveLoad = false;
  OnStageCompleted.SafeInvoke(
      *this, {PlayerSaveManager::Instance()->GetStageCompletionData(currentStage->id), instant, lossReason});
}

void StageStateManager::GoToRecruitIslandStage(bool forfeit) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  profile->playerSave()->recruitIslandUnlocked = true;
  // A write that fails is logged and the player leaves all the same: each file still holds its last whole state.
  if (forfeit) {
    // Must come before EnterStage, because the save to delete is found through the stage being
    // left.
    Guarded([this] { DeleteCurrentSave(); });
  } else if (StageSaveManager::Exists()) {
    Guarded([] { StageSaveManager::Instance()->Save(); });
  }
  Guarded([&] { profile->Save(); });

  const auto args = MakeRef<EnterStageArgs>();
  args->stageId = kRecruitIslandStageId;
  EnterStage(args);
}

// The save comes first so that the running point holds the present moment when it is loaded.
void StageStateManager::Restart() {
  RewindTutorial(false);
  StageSaveManager::Instance()->Save();
  StageSaveManager::Instance()->LoadSavePoint(SavePoint::kRunning);
}

// Unlike Restart, this writes no save before it loads the fresh point.
void StageStateManager::RestartAndDelete() {
  RewindTutorial(true);
  StageSaveManager::Instance()->LoadSavePoint(SavePoint::kFresh);
}

void StageStateManager::CreateSavePoint(int savePoint) {
  StageSaveManager::Instance()->CreateSavePoint(savePoint, false);
}

void StageStateManager::LoadSavePoint(int savePoint) {
  RewindTutorial(false);
  StageSaveManager::Instance()->LoadSavePoint(savePoint);
}

// Does nothing before the first stage.
void StageStateManager::DeleteCurrentSave() {
  if (!currentStage) return;
  // An autosave while the scene is on its way out would bring the file back.
  if (StageSaveManager::Exists()) StageSaveManager::Instance()->enableSaveLoad = false;
  PlayerSaveManager::Instance()->DeleteStageSave(currentStage->id);
}

// When two stages share the active scene, `true` gives the first and `false` gives none; a single
// match is returned either way.
Ref<StageConfig> StageStateManager::GetStageFromCurrentScene(bool returnFirstIfMultiple) const {
  const auto matches = GameConfigManager::Instance()->stageConfig.GetValues().Where(
      [](const Ref<StageConfig>& stage) { return Files::NameOf(stage->sceneName) == Scenes::active()->name(); });
  return returnFirstIfMultiple || matches.count() == 1 ? matches.ElementAtSafe(0) : nullptr;
}

// The fallback serves a scene that was opened without EnterStage. It gives none when several
// stages share that scene.
Ref<StageConfig> StageStateManager::EditorGetCurrentStage() const {
  return currentStage ? currentStage : GetStageFromCurrentScene(false);
}

// Flags pair with the stage's achievements by position: {false, true} clears only the second. They
// are set before Victory, which hands the achievements to the profile, and the state is reset
// first so that a stage already ended can be won again.
void StageStateManager::DebugVictory(const List<bool>& achCleared) {
  DebugSetGameStateToNormal();
  const auto achievements = currentStage->GetAchievements();
  for (int i = 0; i < achievements.count(); ++i) {
    const std::string& id = achievements[i]->id;
    if (achCleared.ElementAtSafe(i) && !id.empty() && id != "no_achievement") {
      StageDataManager::Instance()->SetAchievementCleared(id);
    }
  }
  Victory(true);
}

// Starting from Normal, the reason can only be SquadLost or Script, never BaseDestroyed.
void StageStateManager::DebugGameOver() {
  DebugSetGameStateToNormal();
  GameOver(true);
}

void StageStateManager::DebugSetGameStateToNormal() { StageDataManager::Instance()->SetGameState(GameState::Normal); }

}  // namespace tide
