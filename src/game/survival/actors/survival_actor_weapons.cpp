/*
 * Decides which weapons an actor may use, equips them, wears them down and places their models on
 * the body. EquipWeapon and UnequipWeapon keep the weapon recorded in actorData, the unit's active
 * weapon and the movement speed buff in step. Weapon components are made on first use and kept in
 * weaponComponentLookup_ for the next time, until the weapon is destroyed. The id in lastWeaponId
 * is a separate memory of what to return to after a tool was held for a while.
 */
#include "game/combat/attacker_component.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_type_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

bool NeedsWeaponInHand(Unit::RoutineType routine) {
  using enum Unit::RoutineType;
  return routine == Attack || routine == AttackIdle || routine == CollectResource;
}

/// Puts the weapon's storing point on the mount, or without one its grip.
void AlignOnMount(SceneObject& model, Handle<SceneObject> storingPoint) {
  model.SetLocalPosition(Vec3::zero);
  model.SetLocalRotation(storingPoint ? storingPoint->localRotation().inverse() : Quat::identity);
  if (model.childCount() == 0) return;
  // With a storing point at (0, 0.5, 0), measured from this child, the child goes to (0, -0.5, 0);
  // the offsets cancel and the point lands on the mount's origin. Without one the child returns to
  // zero, which also clears the offset left by an earlier mount.
  model.GetChild(0)->SetLocalPosition(storingPoint ? -storingPoint->localPosition() : Vec3::zero);
  model.GetChild(0)->SetLocalRotation(Quat::identity);
}

}  // namespace

bool SurvivalActorBehaviour::autoEquipWeapon() const { return GameFormula::generalConfig().autoEquipWeapon; }

List<std::string> SurvivalActorBehaviour::characterWeaponTypes() const {
  const Ref<SurvivalActorProfile> profile = actorProfile();
  const Ref<CharacterConfig> character =
      profile ? GameConfigManager::Instance()->characterConfig[profile->characterId] : nullptr;
  // With no profile or no config the list is empty, which leaves a hero only untyped and wild card
  // weapons.
  return character ? character->weaponType : List<std::string>();
}

bool SurvivalActorBehaviour::CanUseWeaponType(const WeaponConfig& row) const {
  if (row.weaponType.empty()) return true;
  const Ref<WeaponTypeConfig> type = GameConfigManager::Instance()->weaponTypeConfig.GetDict().Get(row.weaponType);
  if (type && type->isWildCard) return true;
  // Only heroes are bound to the weapon types of their character; other entities pass with any
  // type.
  return !entity()->IsHero() || characterWeaponTypes().Contains(row.weaponType);
}

bool SurvivalActorBehaviour::CanEquipWeapon(const Ref<SurvivalWeaponData>& weapon, bool checkInventory) const {
  if (!weapon || (checkInventory && !inventory->ContainsItem(weapon))) return false;
  const Ref<WeaponConfig> row = weapon->weaponConfig();
  return row && CanUseWeaponType(*row);
}

// Judges a kind of item rather than a particular one, so the inventory plays no part. For
// equipable items metadataId is the key into the weapon table.
bool SurvivalActorBehaviour::CanEquipWeapon(const SurvivalItemConfig& itemConfig) const {
  if (!IsATypeOf(itemConfig.itemType, SurvivalItemType::Equipable)) return false;
  const Ref<WeaponConfig> row = GameConfigManager::Instance()->weaponConfig[itemConfig.metadataId];
  return row && CanUseWeaponType(*row);
}

bool SurvivalActorBehaviour::CanWeaponCollectResource(const Ref<SurvivalWeaponData>& weapon,
                                                      const SurvivalResource& resource) {
  // A null weapon never fits, even if the resource requires nothing; EquipCorrectTool settles the
  // case of bare hands.
  return weapon && resource.requireEquipmentIds().Contains(weapon->weaponConfigId);
}

Handle<AttackerComponent> SurvivalActorBehaviour::GetWeaponComponent(const Ref<SurvivalWeaponData>& weapon) const {
  return weaponComponentLookup_.Get(weapon);
}

void SurvivalActorBehaviour::EquipWeapon(Ref<SurvivalWeaponData> weapon, bool updateLastWeaponId, bool forceEquip) {
  // A refused weapon returns before anything is unequipped, so the present one stays in hand.
  // Forcing skips the inventory and type checks, but not the null check.
  if (!weapon || !(forceEquip || CanEquipWeapon(weapon, true))) return;
  // Must come before SetEquippedWeapon, since UnequipWeapon finds the speed buff to remove through
  // the weapon still recorded. It also keeps the buff from stacking when the same weapon is
  // equipped again.
  UnequipWeapon(updateLastWeaponId, false, true);
  actorData->SetEquippedWeapon(weapon);

  const Ref<WeaponConfig> row = weapon->weaponConfig();
  if (!GetWeaponComponent(weapon)) weaponComponentLookup_[weapon] = unit()->AddWeapon(row, true, true);
  unit()->SetActiveWeapon(GetWeaponComponent(weapon));
  unit()->statModifiers->weaponMovementSpeedMultiplier.AddBuff(row->speedMultiplier);
  // Collecting passes false here. With a sword remembered and an axe equipped as a tool, the id
  // still names the sword, and EquipPreviousWeapon can bring it back.
  if (updateLastWeaponId) actorData->lastWeaponId = weapon->id;
  WeaponEquipped.SafeInvoke(*this);
}

// The speed buff goes in any case, while the flags choose the rest. Without destroyWeapon the
// component stays in the lookup for reuse and the unit falls back on its default weapon; without
// updateWeaponId actorData still names the weapon.
void SurvivalActorBehaviour::UnequipWeapon(bool updateLastWeaponId, bool destroyWeapon, bool updateWeaponId) {
  const Ref<SurvivalWeaponData> weapon = equippedWeapon();
  if (!weapon) return;
  unit()->statModifiers->weaponMovementSpeedMultiplier.RemoveBuff(weapon->weaponConfig()->speedMultiplier);
  if (const Handle<AttackerComponent> component = GetWeaponComponent(weapon)) {
    if (destroyWeapon) {
      unit()->DestroyWeapon(component);
      weaponComponentLookup_.Remove(weapon);
    } else {
      unit()->SetDefaultWeaponAsActive();
    }
  }
  if (updateWeaponId) actorData->SetEquippedWeapon(nullptr);
  if (updateLastWeaponId) actorData->lastWeaponId.reset();
}

void SurvivalActorBehaviour::EquipPreviousWeapon(bool forceEquip) {
  const std::string itemId = actorData->lastWeaponId.value_or("");
  // An empty id stands for bare hands, so the present weapon is put away. If an id no longer
  // yields a weapon, EquipWeapon does nothing and the one in hand stays.
  if (itemId.empty()) {
    UnequipWeapon(true, false, true);
  } else {
    EquipWeapon(SurvivalItemManager::Instance()->GetItem(itemId).As<SurvivalWeaponData>(), true, forceEquip);
  }
}

void SurvivalActorBehaviour::StopCollectCommand(const Ref<SurvivalWeaponData>& oldWeapon,
                                                const Ref<SurvivalWeaponData>& newWeapon) {
  const Ref<CollectCommandArgs> command = unit()->currentCommand().As<CollectCommandArgs>();
  const Handle<SurvivalResource> resource = command ? command->target.Value().As<SurvivalResource>() : nullptr;
  // Ends the command only if the change loses the tool. Swapping one suitable axe for another goes
  // on collecting, while swapping it for an unsuitable sword, or for null, finishes.
  if (resource && CanWeaponCollectResource(oldWeapon, *resource) && !CanWeaponCollectResource(newWeapon, *resource)) {
    unit()->commandReceiver->FinishCommand(UnitCommandFinishReason::CollectToolUnequipped);
  }
}

void SurvivalActorBehaviour::DecreaseWeaponDurability(float amount) {
  const Ref<SurvivalWeaponData> weapon = equippedWeapon();
  if (unit()->statModifiers->noDurabilityConsumption || !weapon || weapon->isUnbreakable()) return;
  const Handle<AttackerComponent> active = unit()->activeWeapon();
  // The exchange clears the flag, so it spares the weapon one decrease. It comes after the checks
  // above so that an unbreakable weapon does not use it up.
  if (active && std::exchange(active->skipNextDurabilityConsumption, false)) return;
  weapon->SetDurability(weapon->durability() - amount);
  if (weapon->durability() <= 0) BreakEquippedWeapon();
}

void SurvivalActorBehaviour::BreakEquippedWeapon() {
  Log::Info("Weapon durability reach 0");
  const Ref<SurvivalWeaponData> broken = equippedWeapon();
  // Clears the remembered id too, so EquipPreviousWeapon will not ask for the discarded item.
  UnequipWeapon(true, true, true);
  inventory->RemoveItem(broken);
  SurvivalItemManager::Instance()->DiscardItem(broken);

  // Searched after the removal, or the broken weapon could be found as its own spare. The local
  // reference keeps it alive for the comparison of types.
  const Ref<SurvivalItemData> spare = inventory->GetItemData().Find([&](const Ref<SurvivalItemData>& item) {
    const Ref<SurvivalWeaponData> weapon = item.As<SurvivalWeaponData>();
    return weapon && weapon->weaponConfig()->weaponType == broken->weaponConfig()->weaponType;
  });
  // With no spare this passes null and the actor is left without an equipped weapon.
  EquipWeapon(spare.As<SurvivalWeaponData>(), true, false);
}

Handle<SceneObject> SurvivalActorBehaviour::FindMount(Handle<SceneObject>& cache, std::string_view name) const {
  // A miss is not cached, so while the mount is missing each call searches the hierarchy again.
  if (!cache) cache = entity()->object()->FindRecursive(name);
  return cache;
}

Handle<SceneObject> SurvivalActorBehaviour::itemTransform() const {
  // Falls back on the entity's own object and caches that, which lets ChangeWeaponTransform use
  // this mount when another is missing.
  if (!FindMount(itemTransform_, "items")) itemTransform_ = entity()->object();
  return itemTransform_;
}

Handle<SceneObject> SurvivalActorBehaviour::weaponSideTransform() const {
  return FindMount(weaponSideTransform_, "side_weapon_rack");
}

Handle<SceneObject> SurvivalActorBehaviour::weaponBackTransform() const {
  return FindMount(weaponBackTransform_, "back_weapon_rack");
}

Handle<SceneObject> SurvivalActorBehaviour::MountFor(WeaponModelPosition place) const {
  switch (place) {
    case WeaponModelPosition::Side: return weaponSideTransform();
    case WeaponModelPosition::Back: return weaponBackTransform();
    case WeaponModelPosition::None:
    case WeaponModelPosition::InUse: return itemTransform();
  }
  return nullptr;
}

void SurvivalActorBehaviour::ChangeWeaponTransform(Handle<AttackerComponent> weaponComponent) {
  if (!weaponComponent || !weaponComponent->model) return;
  // Fighting and collecting override the resting place from the config, so a weapon stored on the
  // back moves to the hand for them.
  const WeaponModelPosition place = NeedsWeaponInHand(unit()->CurrentRoutine())
                                        ? WeaponModelPosition::InUse
                                        : weaponComponent->weaponConfig->modelPos;
  Handle<SceneObject> mount = MountFor(place);
  if (!mount) {
    Log::Warning("weapon target transform is null: {}", GetName(place));
    mount = itemTransform();
  }
  SceneObject& model = *weaponComponent->model;
  if (model.parent() != mount) model.SetParent(mount, false);
  // None shares the items mount with InUse, but only InUse ignores the storing point and lays the
  // model on the mount by its grip.
  AlignOnMount(model, place == WeaponModelPosition::InUse ? nullptr : weaponComponent->storingPointTransform());
}

}  // namespace tide
