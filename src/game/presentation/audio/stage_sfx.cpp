/*
 * Plays "UpkeepRunningLow" when the upkeep reports it, if there is such a setup.
 */
#include "game/presentation/audio/stage_sfx.h"

#include "game/survival/clock/survival_upkeep.h"

namespace tide {

REFLECT(StageSFX) {}

void StageSFX::OnWake() {
  Super::OnWake();
  SurvivalUpkeep::Instance()->UpkeepRunningLow.Add(this, [this] { Play("UpkeepRunningLow", true); });
}

}  // namespace tide
