/*
 * Heals an entity that has hit points at the survival clock's one-second tick. OnEntityCreated
 * subscribes Recover and OnEntityDisappearing takes it off again; in between, Recover adds hit
 * points when the stage, the upkeep and the time since the last damage all allow it.
 */
#include "game/combat/auto_recover_hp.h"

#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/stages/stage_config.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/stats/entity_stat_modifier_collection.h"

namespace tide {

REFLECT(AutoRecoverHp) {}

// The limit itself does not count: after damage at 100, healing begins once the clock is past 105.
bool AutoRecoverHp::HasRestedSince(double time) {
  constexpr double kRestSeconds = 5;
  return SurvivalTimeManager::Instance()->ElapsedRealTime() - time > kRestSeconds;
}

void AutoRecoverHp::OnEntityCreated() {
  if (!entity()->hitPoint()) return;
  recoverAmount = GameFormula::generalConfig().autoHpRecovery;
  SurvivalTimeManager::Instance()->GameTimeTickedOneSecond.AddOnce(this, &AutoRecoverHp::Recover);
}

void AutoRecoverHp::OnEntityDisappearing() { SurvivalTimeManager::Instance()->GameTimeTickedOneSecond.RemoveAll(this); }

void AutoRecoverHp::Recover() {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  if (stage && !stage->enableHpRecovery) return;
  const Entity& owner = *entity();
  if (!SurvivalUpkeep::Instance()->canRecoverHP() || !HasRestedSince(owner.lastDamageReceivedTime())) return;
  const float multiplier = owner.statModifiers->hpRecoveryMultiplier;
  // Needs no check for hit points, since OnEntityCreated does not subscribe an entity without
  // them.
  owner.hitPoint()->Add(recoverAmount * multiplier, kSource);
}

}  // namespace tide
