#include "game/survival/clock/survival_time_manager.h"

#include "game/stage/stage_data_manager.h"

namespace tide {

REFLECT(SurvivalTimeManager) {}

float SurvivalTimeManager::ElapsedRealTime() const { return StageDataManager::Instance()->ElapsedRealTime(); }

}  // namespace tide
