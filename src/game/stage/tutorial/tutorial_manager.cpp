#include "game/stage/tutorial/tutorial_manager.h"

#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/stages/game_settings.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/tutorial/tutorial_config.h"

namespace tide {
namespace {

bool WaitsForScene(const TutorialConditionConfig& condition, const std::string& sceneName) {
  const auto params = condition.GetParameters<TutorialConditionSceneParams>();
  return params && params->sceneName == sceneName;
}

bool ClosesStage(const TutorialConfig& step) {
  return step.conditions.Any([](const TutorialConditionConfig& condition) {
    return condition.conditionType == TutorialConditionType::StageEnd;
  });
}

}  // namespace

REFLECT(TutorialManager) {}

const List<Ref<TutorialConfig>>& TutorialManager::tutorials() {
  if (!tutorials_) {
    const auto settings = Assets::Load<GameSettings>(tutorialConfigPath);
    tutorials_ = settings ? settings->tutorials : List<Ref<TutorialConfig>>();
  }
  return *tutorials_;
}

bool TutorialManager::TutorialPassed() const { return PlayerSaveManager::Instance()->TutorialPassed(); }

std::string TutorialManager::currentTutorialCheckpointId() const {
  return PlayerSaveManager::Instance()->playerSave()->currentTutorialCheckpointId;
}

void TutorialManager::SetCurrentTutorialCheckpointId(const std::string& id) {
  PlayerSaveManager::Instance()->playerSave()->currentTutorialCheckpointId = id;
  PlayerSaveManager::Instance()->Save();
}

std::string TutorialManager::GetStageCheckPointId(const std::string& stageId) {
  for (const Ref<TutorialConfig>& step : tutorials()) {
    const TutorialConditionConfig firstScene = step->conditions.Find([](const TutorialConditionConfig& condition) {
      return condition.parameters.Is<TutorialConditionSceneParams>();
    });
    if (WaitsForScene(firstScene, stageId)) return step->id;
  }
  return {};
}

void TutorialManager::StartTutorial() {
  currentTutorialIndex = -1;
  if (TutorialPassed()) return;
  ResetToCheckpoint();
  tutorialInitialized_ = true;
}

void TutorialManager::ResetToCheckpoint() {
  const std::string checkpoint = currentTutorialCheckpointId();
  currentTutorialIndex =
      std::max(0, tutorials().FindIndex([&](const Ref<TutorialConfig>& step) { return step->id == checkpoint; }));
}

void TutorialManager::ResetTutorial(bool resetToWhereStageStart, std::optional<std::string> stageId, bool) {
  if (TutorialPassed()) return;
  if (!stageId) stageId = StageDataManager::Instance()->enterStageArgs()->stageId;
  if (resetToWhereStageStart) SetCurrentTutorialCheckpointId(GetStageCheckPointId(*stageId));
  ResetToCheckpoint();
}

int TutorialManager::GetCurrentTutorialStageStartIdx() {
  const Handle<Scene> scene = SceneLoadingManager::Instance()->currentScene();
  if (!scene) return -1;
  return tutorials().FindIndex([&](const Ref<TutorialConfig>& step) {
    return step->conditions.Any(
        [&](const TutorialConditionConfig& condition) { return WaitsForScene(condition, scene->name()); });
  });
}

void TutorialManager::SkipStageTutorials() {
  int index = GetCurrentTutorialStageStartIdx();
  if (index < 0) return;
  while (tutorials().HasIndex(index) && !ClosesStage(*tutorials()[index])) ++index;
  currentTutorialIndex = index;
}

void TutorialManager::HideTutorialUI() {
  if (tutorialUI_) tutorialUI_->SetActive(false);
}

void TutorialManager::TutorialEnded() {
  Log::Info("Tutorial ended");
  SetCurrentTutorialCheckpointId({});
  Destroy(std::exchange(tutorialUI_, nullptr));
  OnTutorialEnded.SafeInvoke(*this);
  if (!TutorialPassed()) {
    OstrelUtils::LogAttributionEvent("Completed Tutorial");
    OstrelUtils::LogEvent("Completed Tutorial");
  }
  PlayerSaveManager::Instance()->SetTutorialPassed(true);
}

}  // namespace tide
