/*
 * Connects the clock to the pause flags, which are read and written through StageDataManager. Two
 * separate flags stop the game, one under each name below, and either is enough. ListenToPauses
 * subscribes to both, and OnPauseChanging joins the announced value with the other flag before it
 * calls ApplyPause.
 */
#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"

namespace tide {
namespace {

constexpr const char* kScriptPause = "GamePaused";
constexpr const char* kInterfacePause = "RuntimeGamePaused";

}  // namespace

bool SurvivalTimeManager::GamePaused() const {
  // The interface also pauses before a stage's record has been read.
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  // The record is tested first, so without one the answer is false and the flag is not read.
  return stage->GetStageData() && stage->GamePaused();
}

void SurvivalTimeManager::SetGamePaused(bool paused) { StageDataManager::Instance()->SetGamePaused(paused); }
bool SurvivalTimeManager::RuntimeGamePaused() const { return StageDataManager::Instance()->RuntimeGamePaused(); }
bool SurvivalTimeManager::GameTimePaused() const { return StageDataManager::Instance()->GameTimePaused(); }
void SurvivalTimeManager::SetGameTimePaused(bool paused) { StageDataManager::Instance()->SetGameTimePaused(paused); }
bool SurvivalTimeManager::DayTimePaused() const { return StageDataManager::Instance()->DayTimePaused(); }
void SurvivalTimeManager::SetDayTimePaused(bool paused) { StageDataManager::Instance()->SetDayTimePaused(paused); }

void SurvivalTimeManager::SetUIGamePauseCount(int count) {
  // A count of -1 is stored as 0 and clears the interface pause.
  uiGamePauseCount_ = std::max(0, count);
  if (const Handle<StageDataManager> stage = StageDataManager::Instance())
    stage->SetRuntimeGamePaused(uiGamePauseCount_ > 0);
}

void SurvivalTimeManager::SetDefaultTimeScale(float scale) {
  defaultTimeScale_ = scale;
  ApplyPause(GamePaused() || RuntimeGamePaused());
}

void SurvivalTimeManager::ListenToPauses() {
  for (const char* flag : {kScriptPause, kInterfacePause}) {
    PropertyChangingNotifier::Instance()->ListenToProperty<bool>(StageDataManager::Instance(), flag,
                                                                 {this, &SurvivalTimeManager::OnPauseChanging});
  }
}

void SurvivalTimeManager::OnPauseChanging(const PropertyChangingExtendedEventArgs<bool>& change) {
  // The flag that is announced has not been stored yet.
  const bool otherPause = change.propertyName == kScriptPause ? RuntimeGamePaused() : GamePaused();
  // If the script pause goes from true to false while the interface pause is set, this gives false
  // || true and the game stays paused.
  ApplyPause(change.newValue || otherPause);
}

}  // namespace tide
