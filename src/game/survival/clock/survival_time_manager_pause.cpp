#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"

namespace tide {

bool SurvivalTimeManager::RuntimeGamePaused() const { return StageDataManager::Instance()->RuntimeGamePaused(); }

void SurvivalTimeManager::SetUIGamePauseCount(int count) {
  uiGamePauseCount_ = std::max(0, count);
  StageDataManager::Instance()->SetRuntimeGamePaused(uiGamePauseCount_ > 0);
}

}  // namespace tide
