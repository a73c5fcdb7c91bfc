#include "game/survival/clock/survival_time_manager.h"

#include "game/stage/stage_data_manager.h"

namespace tide {

REFLECT(SurvivalTimeManager) {}

float SurvivalTimeManager::ElapsedRealTime() const { return StageDataManager::Instance()->ElapsedRealTime(); }

void SurvivalTimeManager::SetDefaultTimeScale(float scale) {
  defaultTimeScale_ = scale;
  Time::SetScale(RuntimeGamePaused() || StageDataManager::Instance()->GamePaused() ? 0 : scale);
}

}  // namespace tide
