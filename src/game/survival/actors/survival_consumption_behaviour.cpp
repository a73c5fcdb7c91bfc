/*
 * Sets a hero's upkeep and changes its health as game time passes. Changes of the clock's mode or
 * of the campfire count work out the upkeep again, while each second of game time makes the hero
 * starve or recover. The cold state is settled along with the upkeep and decides whether the
 * penalty applies.
 */
#include "game/survival/actors/survival_consumption_behaviour.h"

#include "game/combat/auto_recover_hp.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/stages/stage_config.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/records/survival_records.h"
#include "game/world/stats/entity_stat_modifier_collection.h"

namespace tide {

REFLECT(SurvivalConsumptionBehaviour) {}

void SurvivalConsumptionBehaviour::OnEntityCreated() {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  const bool onRecruitIsland = stage && stage->type == StageType::RecruitIsland;
  SetEnabled(SurvivalUpkeep::Exists() && entity()->IsHero() && !onRecruitIsland);
  // Returns before subscribing, so a disabled behaviour gets neither clock nor campfire events.
  if (!enabled()) return;

  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  clock->ModeChanged.AddOnce(this, &SurvivalConsumptionBehaviour::UpdateUpkeep);
  clock->GameTimeTickedOneSecond.AddOnce(this, &SurvivalConsumptionBehaviour::ChangeHP);
  ListenToCampfires(true);
  // The events only report changes, so the first upkeep has to be worked out here.
  UpdateUpkeep();
}

void SurvivalConsumptionBehaviour::OnEntityDisappearing() {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  clock->ModeChanged.RemoveAll(this);
  clock->GameTimeTickedOneSecond.RemoveAll(this);
  ListenToCampfires(false);
}

// Adding and removing share one call, which keeps the entity, property name and callback the same
// for both.
void SurvivalConsumptionBehaviour::ListenToCampfires(bool listen) {
  PropertyChangingNotifier::Instance()->ListenToProperty<int>(
      entity(), "campfireAuraCount", {this, &SurvivalConsumptionBehaviour::UpdateUpkeep}, listen);
}

void SurvivalConsumptionBehaviour::SetCold(bool cold) {
  // Listeners hear only of real changes, which is also why the old value can be given as the
  // opposite of the new one.
  if (cold == cold_) return;
  cold_ = cold;
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<bool>(this, "cold", !cold, cold);
}

void SurvivalConsumptionBehaviour::UpdateUpkeep() {
  if (!enabled()) return;
  Entity& hero = *entity();
  const EntityStatModifierCollection& stats = *hero.statModifiers;
  if (stats.noHunger) return hero.SetUpkeep(0);
  // Must run before the multiplier is chosen, since that reads cold_. One campfire aura is enough
  // to keep the hero warm.
  SetCold(SurvivalTimeManager::Instance()->isNight() && !stats.unaffectedByTemperature &&
          hero.campfireAuraCount() <= 0);
  const float multiplier = cold_ ? GameFormula::generalConfig().coldUpkeepPenaltyMultiplier : 1;
  // The modifier is added before the penalty: with a base of 10, a modifier of -2 and a penalty of
  // 1.5, a cold hero needs 1.5 * (10 - 2) = 12, otherwise 8.
  hero.SetUpkeep(multiplier * (static_cast<float>(hero.entityConfig()->upkeep) + stats.upkeepModifier.GetValue()));
}

void SurvivalConsumptionBehaviour::ChangeHP() {
  Entity& hero = *entity();
  const Handle<HitPoint> hp = hero.hitPoint();
  if (!hp || hero.isDead()) return;
  // Starving rules out recovery, so a tick never does both.
  if (SurvivalUpkeep::Instance()->willLoseHP()) {
    hp->Subtract(GameFormula::GetStarveHpReduction(*hero.statModifiers, hp->maxValue()), "hunger");
  } else if (AutoRecoverHp::HasRestedSince(hero.lastHitTime())) {
    const float multiplier = hero.statModifiers->hpRecoveryMultiplier;
    hp->Add(GameFormula::generalConfig().autoHpRecovery * multiplier, AutoRecoverHp::kSource);
  }
}

}  // namespace tide
