/*
 * Manages the weapons a unit carries and which one is active. AddWeapon builds a weapon from its
 * config and enables or disables it; SetActiveWeapon then swaps the active one, moving event
 * handlers, modifiers, model and sounds from the old to the new. GetPreferredWeapon chooses among
 * the default weapons by the unit's selection mode. The default weapons and their longest range
 * are worked out on demand and kept until ForgetDefaultWeapons clears them.
 */
#include "engine/render/mesh_renderer.h"
#include "game/combat/attack_target_selector.h"
#include "game/combat/attacker_component.h"
#include "game/combat/weapon_modifier.h"
#include "game/core/extensions.h"
#include "game/core/global_var.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/stages/stage_config.h"
#include "game/presentation/audio/weapon_sfx.h"
#include "game/stage/stage_state_manager.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/entity_scanner.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/records/unit_synchronizers.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

using Weapon = Handle<AttackerComponent>;

// Added to the object's name by Equip and removed by Unequip, so both must use the same text.
constexpr std::string_view kActiveMark = "(Active)";
/// Ranks a weapon that does not reach behind every one that does.
constexpr float kOutOfReach = 9999;

// The member pointer selects the idle or the walk clip, so one function serves both. A missing
// weapon and one without special parameters give the same result and so count as equal when
// compared.
std::string SpecialAnimation(Weapon weapon, std::string WeaponConfig::SpecialAnimParams::* clip) {
  if (!weapon) return {};
  const auto parameters = weapon->weaponConfig->GetParameters<WeaponConfig::SpecialAnimParams>();
  return parameters ? (*parameters).*clip : std::string();
}

}  // namespace

// The order matters. Unequip runs while activeWeapon_ is still the old weapon and Equip after it
// has become the new one, because HandleWeaponModifiers works on activeWeapon_ and not on an
// argument. The target selector comes later still, as it reads the new range. Setting the same
// weapon again does nothing; null leaves the unit unarmed.
void Unit::SetActiveWeapon(Weapon weapon) {
  if (weapon.get() == activeWeapon_.get()) return;
  const Weapon previous = activeWeapon_;
  if (previous) Unequip(*previous);
  UpdateWeaponSpecificAnimation(previous, weapon);
  activeWeapon_ = weapon;
  if (weapon) Equip(*weapon);
  UpdateAttackTargetSelector();
  UnitWeaponChanged.SafeInvoke(*this, {weapon, true});
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging(this, "activeWeapon", previous, weapon);
}

// Expects the weapon to be the active one, since the modifiers are taken off whatever
// activeWeapon_ holds.
void Unit::Unequip(AttackerComponent& weapon) {
  weapon.AttackLaunched.Remove(this, &Unit::OnAttackLaunched);
  weapon.AttackStopped.Remove(this, &Unit::OnAttackStopped);
  weapon.AttackHit.Remove(this, &Unit::OnAttackHit);
  // The buffs come off first: putting the weapon away gives it a fresh set of stats, and an undo on the old set
  // would leave the weapon's range and cooldown as the buff made them.
  HandleWeaponModifiers(false);
  weapon.OnUnequipped();
  weapon.object()->SetName(Replace(weapon.name(), kActiveMark, ""));
  SetWeaponComponentActive(weapon, false);
}

// Mirrors Unequip, so a handler added here needs its removal there. The modifiers go on last,
// after OnEquipped has run, just as they come off before OnUnequipped.
void Unit::Equip(AttackerComponent& weapon) {
  weapon.AttackLaunched.Add(this, &Unit::OnAttackLaunched);
  weapon.AttackStopped.Add(this, &Unit::OnAttackStopped);
  weapon.AttackHit.Add(this, &Unit::OnAttackHit);
  weapon.OnEquipped();
  weapon.object()->SetName(weapon.name() + std::string(kActiveMark));
  SetWeaponComponentActive(weapon, true);
  HandleWeaponModifiers(true);
}

// Model and sounds are both optional, so a weapon with neither passes through unchanged.
void Unit::SetWeaponComponentActive(AttackerComponent& weapon, bool active) {
  if (weapon.model) weapon.model->SetActive(active);
  if (const auto sounds = weapon.GetComponent<WeaponSFX>())
    active ? sounds->SetupUnitEvent(this) : sounds->RemoveUnitEvent(this);
}

// Runs over a copy so that an action may add or remove modifiers meanwhile. The predicate is asked
// again when the weapon is put away, so it must give the same answer as on equipping, or the
// effect is not undone.
void Unit::HandleWeaponModifiers(bool equip) {
  for (const Ref<WeaponModifier>& modifier : weaponModifiers_.Copy()) {
    if (!activeWeapon_ || !modifier->predicate(*activeWeapon_)) continue;
    (equip ? modifier->modifierApplyAction : modifier->modifierExitAction)(*this, *activeWeapon_);
  }
}

// Takes effect at once if it suits the active weapon. Other weapons receive it when they are
// equipped.
void Unit::AddWeaponModifier(const Ref<WeaponModifier>& modifier) {
  weaponModifiers_.Add(modifier);
  if (activeWeapon_ && modifier->predicate(*activeWeapon_)) modifier->modifierApplyAction(*this, *activeWeapon_);
}

// Undoes the effect on the active weapon only; the others had theirs removed when they were put
// away.
void Unit::RemoveWeaponModifier(const Ref<WeaponModifier>& modifier) {
  weaponModifiers_.Remove(modifier);
  if (activeWeapon_ && modifier->predicate(*activeWeapon_)) modifier->modifierExitAction(*this, *activeWeapon_);
}

// Only Idle and Move have weapon-specific clips here, so other states return early. The flag is
// raised only when the clips differ, so a swap between weapons sharing a clip does not restart the
// animation, and it is never lowered here.
void Unit::UpdateWeaponSpecificAnimation(Weapon from, Weapon to) {
  const bool idle = entityState() == EntityFsmStateName::Idle;
  if (!idle && entityState() != EntityFsmStateName::Move) return;
  const auto clip = idle ? &WeaponConfig::SpecialAnimParams::idle : &WeaponConfig::SpecialAnimParams::walk;
  if (SpecialAnimation(from, clip) != SpecialAnimation(to, clip)) shouldUpdateAnimation = true;
}

// Keeps the scanner's range in step with the active weapon; with no weapon it becomes 0.
void Unit::UpdateAttackTargetSelector() {
  const Handle<EntityScanner> scanner = attackTargetSelector ? attackTargetSelector->scanner() : nullptr;
  if (!scanner) return;
  scanner->weaponEngageRange = AttackRange();
  scanner->scanLayerMask = GlobalVar::LayerMasks::allyLayer() | GlobalVar::LayerMasks::enemyLayer();
}

// Skills launch attacks too but must not wear down the equipped item. The survivalActor test also
// protects WearWeapon, which does not make it itself.
void Unit::OnAttackLaunched() {
  if (survivalActor && activeWeapon_ && !activeWeapon_->isSkill) WearWeapon();
}

// In Range mode the best weapon depends on distance, so the choice is made anew after an attack.
// The switch can remove this very handler from AttackStopped while that event is being raised.
void Unit::OnAttackStopped() {
  if (selectWeaponMode == SelectPreferredWeaponMode::Range) SetActiveWeapon(GetPreferredWeapon());
}

void Unit::OnAttackHit(AttackerComponent& weapon, const AttackHitEventArgs& args) { AttackHit.Invoke(weapon, args); }

// Filtered once from weapons and then reused, so a reference taken from here must not be kept
// across ForgetDefaultWeapons.
const List<Weapon>& Unit::defaultWeapons() const {
  if (!defaultWeapons_) defaultWeapons_ = weapons.Where([](Weapon weapon) { return weapon->weaponConfig->isDefault; });
  return *defaultWeapons_;
}

// Having no default weapons is stored as 0, so that case is not searched again either.
float Unit::defaultWeaponMaxRange() const {
  if (!defaultWeaponMaxRange_) {
    const Weapon longest = MaxByOrDefault(defaultWeapons(), [](Weapon weapon) { return weapon->range; });
    defaultWeaponMaxRange_ = longest ? longest->range : 0;
  }
  return *defaultWeaponMaxRange_;
}

void Unit::ForgetDefaultWeapons() {
  defaultWeapons_.reset();
  defaultWeaponMaxRange_.reset();
}

// Returns null for a config without a template. The config is attached before ApplyWeaponData,
// which reads it from the weapon, and the model before the enabling step, which shows or hides it.
// With enable false the weapon exists but is not in weapons.
Weapon Unit::AddWeapon(const Ref<WeaponConfig>& config, bool applyWeaponData, bool enable) {
  if (config->weaponTemplate.empty()) return nullptr;
  const Weapon weapon = EntityFactory::Default()
                            ->InstantiateComponent(object(), config->weaponTemplate)
                            ->GetComponent<AttackerComponent>();
  weapon->weaponConfig = config;
  if (!config->weaponModel.empty()) AttachWeaponModel(*weapon, config->weaponModel);
  if (applyWeaponData) {
    ApplyWeaponData(*weapon);
    weapon->InitWeapon();
  }
  enable ? EnableWeapon(weapon) : DisableWeapon(weapon);
  return weapon;
}

// The weapon's model field holds the pivot rather than the mesh object, which hangs below it, so
// later showing, hiding and destroying are aimed at the pivot. On the recruit island the first
// mesh renderer found casts no shadow.
void Unit::AttachWeaponModel(AttackerComponent& weapon, const std::string& templatePath) {
  const Handle<SceneObject> weaponModel = EntityFactory::Default()->InstantiateComponent(object(), templatePath);
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  if (stage && stage->type == StageType::RecruitIsland) {
    if (const auto renderer = weaponModel->GetComponentInChildren<MeshRenderer>()) renderer->castShadows = false;
  }
  weapon.model = SceneObject::Create("WeaponPivot", object());
  weaponModel->SetParent(weapon.model, false);
}

// Reuses a synchronizer that is already there, so applying the data again does not add a second
// one.
void Unit::ApplyWeaponData(AttackerComponent& weapon) {
  weapon.AddOrGetComponent<WeaponDataSynchronizer>()->ApplyWeaponConfig(weapon.weaponConfig);
}

// Enabling twice has no effect, so weapons holds no duplicates. New ones go to the end, which
// matters because SetDefaultWeaponAsActive takes the first.
void Unit::EnableWeapon(Weapon weapon) {
  if (!weapon || weapons.Contains(weapon)) return;
  weapons.Add(weapon);
  SetWeaponComponentActive(*weapon, true);
}

// The weapon object survives and can be enabled again. The cached defaults are dropped because
// they may still contain it.
void Unit::DisableWeapon(Weapon weapon) {
  if (!weapon) return;
  weapons.Remove(weapon);
  SetWeaponComponentActive(*weapon, false);
  ForgetDefaultWeapons();
}

// The weapon leaves the list before a replacement is sought, otherwise SetDefaultWeaponAsActive
// could pick the one being destroyed. Its sounds are detached while the component still exists.
void Unit::DestroyWeapon(Weapon weapon) {
  if (!weapon) return;
  if (const auto sounds = weapon->GetComponent<WeaponSFX>()) sounds->RemoveUnitEvent(this);
  weapons.Remove(weapon);
  Destroy(weapon->model);
  Destroy(weapon->object());
  if (weapon == activeWeapon_) SetDefaultWeaponAsActive();
  ForgetDefaultWeapons();
}

// Goes by position in weapons, not by the isDefault setting.
void Unit::SetDefaultWeaponAsActive() { SetActiveWeapon(weapons.ElementAtSafe(0)); }

Weapon Unit::GetPreferredWeapon(Handle<Entity> target) const {
  using enum SelectPreferredWeaponMode;
  // The unit's own weapons before the target's state: most units have one, and then the target need not be read.
  if (PrefersActiveWeapon() || !RTSExtensions::IsValid(target)) return activeWeapon_;
  // Only default weapons that can hit the target compete; a weapon that is not a default is
  // returned only by the early exit above.
  const List<Weapon> candidates =
      defaultWeapons().Where([target](Weapon weapon) { return weapon->CanTargetEntity(target); });
  if (selectWeaponMode == Cooldown) return MinByOrDefault(candidates, [](Weapon weapon) { return weapon->cooldown(); });
  if (selectWeaponMode == Priority)
    return MaxByOrDefault(candidates, [](Weapon weapon) { return weapon->weaponConfig->priority; });
  const float distance = Distance(target->object()->position(), object()->position());
  // Prefers the weapon whose range exceeds the distance by least. At distance 6, ranges 5, 8 and
  // 12 score 9999, 2 and 6, so the one with range 8 wins. A range equal to the distance scores 0,
  // the best possible.
  return MinByOrDefault(candidates, [distance](Weapon weapon) {
    return weapon->range >= distance ? weapon->range - distance : kOutOfReach;
  });
}

// With at most one default weapon there is nothing to choose between, so the selection mode is not
// consulted.
bool Unit::PrefersActiveWeapon() const {
  return selectWeaponMode == SelectPreferredWeaponMode::None || defaultWeapons().count() <= 1;
}

// An attack that may never be interrupted blocks the switch whatever the command says. Otherwise
// the current command decides, and a unit without one is free to switch.
bool Unit::CanSwitchWeapon() const {
  if (entityStateProperty().isUninterruptableAttackingState && activeWeapon_ &&
      activeWeapon_->weaponConfig->attackInterruptType == AttackInterruptType::Never) {
    return false;
  }
  return !currentCommand() || currentCommand()->CanSwitchWeapon();
}

bool Unit::CanAffectEntity(Handle<Entity> entity) const {
  return activeWeapon_ && activeWeapon_->CanAffectEntity(entity);
}

// Asks the weapon that would be chosen for this entity, so a unit can accept a target its active
// weapon cannot hit. CanAffectEntity, in contrast, looks at the active weapon alone.
bool Unit::CanTargetEntity(Handle<Entity> entity) const {
  const Weapon weapon = GetPreferredWeapon(entity);
  return weapon && weapon->CanTargetEntity(entity);
}

}  // namespace tide
