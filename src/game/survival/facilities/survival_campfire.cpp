/*
 * Treats a campfire's hit points as fuel that game time uses up. Every health change decides
 * whether the fire is lit, and a change of that state switches the aura, the indicator and the fog
 * radius together. Heroes who cross the aura gain or lose a warmth count, and the fire remembers
 * what it gave so that it can take it back when it disappears.
 */
#include "game/survival/facilities/survival_campfire.h"

#include "engine/fog/fog_of_war_unit.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_formula.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"

namespace tide {

namespace {
void ChangeWarmth(Handle<Entity> hero, int change) {
  // The handle may have gone empty while the hero was on a fire's list. The count is changed by a
  // step, not set, so that several fires can warm one hero.
  if (hero) hero->SetCampfireAuraCount(hero->campfireAuraCount() + change);
}
}  // namespace

REFLECT(SurvivalCampfire) {
  FIELD(activateIndicator);
  FIELD(effectAura);
}

void SurvivalCampfire::OnEntityCreated() {
  HitPoint& fuel = *entity()->hitPoint();
  activated_ = fuel.value() > minHP;
  effectAura->SetRadius(entity()->entityConfig()->vision);
  effectAura->EntityEnterAura.AddOnce(this, &SurvivalCampfire::OnAuraCrossed);
  effectAura->EntityExitAura.AddOnce(this, &SurvivalCampfire::OnAuraCrossed);
  SurvivalTimeManager::Instance()->GameTimeTicked.AddOnce(this, &SurvivalCampfire::BurnDown);
  fuel.OnChangedHealth.AddOnce(this, &SurvivalCampfire::OnHealthChanged);
  // Called directly because activated_ was assigned above without SetActivated. The listeners are
  // already in place when the aura is switched on.
  UpdateVisibleState();
}

void SurvivalCampfire::OnEntityDisappearing() {
  // The list is emptied before the counts change, so a later exit event finds no entry and cannot
  // take a count twice.
  for (const Handle<Entity>& hero : std::exchange(warmedHeroes_, {})) ChangeWarmth(hero, -1);
  effectAura->EntityEnterAura.RemoveAll(this);
  effectAura->EntityExitAura.RemoveAll(this);
  SurvivalTimeManager::Instance()->GameTimeTicked.RemoveAll(this);
  entity()->hitPoint()->OnChangedHealth.RemoveAll(this);
}

void SurvivalCampfire::SetActivated(bool activated) {
  if (std::exchange(activated_, activated) != activated) UpdateVisibleState();
}

void SurvivalCampfire::OnHealthChanged() { SetActivated(entity()->hitPoint()->value() > minHP); }

void SurvivalCampfire::UpdateVisibleState() {
  effectAura->object()->SetActive(activated_);
  if (activateIndicator) activateIndicator->SetActive(activated_);
  if (const Handle<FogOfWarUnit> vision = entity()->fogUnit()) {
    vision->radius = GameFormula::GetFogOfWarUnitRadius(*entity());
  }
}

void SurvivalCampfire::BurnDown(const SurvivalTimeEventArgs& tick) {
  const auto parameters = entity()->entityConfig()->GetParameters<EntityConfig::CampfireParams>();
  if (!parameters) return;
  HitPoint& fuel = *entity()->hitPoint();
  // Clamps the loss so that fuel stops at minHP. With fuel 5, minHP 1, a rate of 2 and 3 units of
  // time, the loss is 5 - max(1, -1) = 4. Fuel already at or below minHP gives no positive loss
  // and is left alone.
  const float loss = fuel.value() - std::max(minHP, fuel.value() - parameters->hpDecreaseRate * tick.deltaGameTime);
  if (loss > 0) fuel.Subtract(loss, entity()->entityConfigId());
}

void SurvivalCampfire::OnAuraCrossed(const EffectAura::EntityAuraEventArgs& args) {
  if (!args.entity || !args.entity->IsHero()) return;
  // One handler serves both events. An exit gives back a count only if an entry for that hero was
  // still listed.
  if (args.enter) {
    warmedHeroes_.Add(args.entity);
    ChangeWarmth(args.entity, 1);
  } else if (warmedHeroes_.Remove(args.entity)) {
    ChangeWarmth(args.entity, -1);
  }
}

}  // namespace tide
