/*
 * Shields heroes near an equipped lamp from temperature and wears the lamp down with game time.
 * `warmed_` pairs each hero with the stats that got the buff, so that every buff given is taken
 * back once, whether the hero leaves the aura or the lamp is unequipped.
 */
#include "game/combat/weapons/lamp.h"

#include "game/data/combat/weapon_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/areas/effect_aura.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(Lamp) {}

void Lamp::OnWake() {
  Super::OnWake();
  aura_ = GetComponentInChildren<EffectAura>(true);
  aura_->EntityEnterAura.Add(this, [this](const EffectAura::EntityAuraEventArgs& args) { Warm(args.entity); });
  aura_->EntityExitAura.Add(this, [this](const EffectAura::EntityAuraEventArgs& args) { StopWarming(args.entity); });
}

void Lamp::InitWeapon() {
  Super::InitWeapon();
  // Without these parameters the aura keeps the radius it has.
  if (const auto params = weaponConfig->GetParameters<WeaponConfig::TorchParams>()) {
    aura_->SetRadius(static_cast<float>(params->radius));
  }
}

void Lamp::OnEquipped() {
  Super::OnEquipped();
  aura_->object()->SetActive(true);
  SurvivalTimeManager::Instance()->GameTimeTickedOneSecond.AddOnce(this, &Lamp::BurnDown);
}

void Lamp::OnUnequipped() {
  Super::OnUnequipped();
  aura_->object()->SetActive(false);
  // A lamp that has burnt out is gone before its aura can report anyone leaving.
  for (const Handle<Entity>& hero : warmed_.Keys()) StopWarming(hero);
  SurvivalTimeManager::Instance()->GameTimeTickedOneSecond.RemoveAll(this);
}

void Lamp::Warm(Handle<Entity> visitor) {
  // TryAdd fails for a hero who is warmed already, which keeps a repeated entry from adding a
  // second buff.
  if (visitor->IsHero() && warmed_.TryAdd(visitor, visitor->statModifiers)) {
    visitor->statModifiers->unaffectedByTemperature.AddBuff();
  }
}

void Lamp::StopWarming(Handle<Entity> visitor) {
  // The stats come from the map, so the visitor itself is not needed any more. They are fetched
  // before Remove drops the entry, and a visitor who was never warmed loses nothing.
  const Ref<EntityStatModifierCollection> stats = warmed_.Get(visitor);
  if (warmed_.Remove(visitor)) stats->unaffectedByTemperature.RemoveBuff();
}

void Lamp::BurnDown() {
  const Handle<SurvivalActorBehaviour> actor = unit()->survivalActor;
  const Ref<SurvivalWeaponData> held = actor ? actor->equippedWeapon() : nullptr;
  // Wears only while the actor holds a weapon of this lamp's config.
  if (held && held->weaponConfigId == weaponConfig->id) actor->DecreaseWeaponDurability(1);
}

}  // namespace tide
