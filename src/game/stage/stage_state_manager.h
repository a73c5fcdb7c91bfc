#pragma once

#include "game/core/singleton.h"
#include "game/stage/enter_stage_args.h"
#include "game/stage/stage_loss_reason.h"

namespace tide {

class StageCompletionData;

struct CompleteStageArgs {
  Ref<StageCompletionData> completionData;
  /// The result is to be shown at once.
  bool instant = false;
  StageLossReason lossReason = StageLossReason::None;
};

/// Moves the game between stages: enters one, ends it as won or lost exactly once, restarts it or leaves for the hub.
class StageStateManager : public PlainSingleton<StageStateManager> {
 public:
  static constexpr const char* kRecruitIslandStageId = "recruitIslandScene";

  Event<StageStateManager&, const CompleteStageArgs&> OnStageCompleted;

  /// None before the first stage. It changes once the previous scene has been unloaded.
  Ref<StageConfig> currentStage;
  /// The last entry request.
  Ref<EnterStageArgs> enterStageArgs;

  /// Only loads the scene. Menus go through `PlayerSaveManager::EnterStage`, which charges and records the entry.
  void EnterStage(Ref<EnterStageArgs> args);
  void Victory(bool instant);
  void GameOver(bool instant = false);
  void GoToRecruitIslandStage(bool forfeit);

  /// Saves, and reloads the stage from that save.
  void Restart();
  /// Reloads the stage as a new game.
  void RestartAndDelete();
  void CreateSavePoint(int savePoint);
  void LoadSavePoint(int savePoint);
  void DeleteCurrentSave();

  /// The stage whose scene is the active one. Of several, the first or none.
  Ref<StageConfig> GetStageFromCurrentScene(bool returnFirstIfMultiple) const;
  Ref<StageConfig> EditorGetCurrentStage() const;

  /// Clears the stage's achievements whose flag is set, and wins.
  void DebugVictory(const List<bool>& achCleared);
  void DebugGameOver();
  void DebugSetGameStateToNormal();

 private:
  void OnPreviousSceneUnloaded();
  void OnSceneLoaded();
  void Win(bool instant);
  void Complete(bool instant, StageLossReason lossReason = StageLossReason::None);
};

}  // namespace tide
