#pragma once

#include "game/core/timing/interval_action.h"
#include "game/survival/items/survival_item_data.h"
#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"
#include "game/world/records/survival_records.h"

namespace tide {

class ActiveSkill;
class AttackerComponent;
class Construction;
class ProductionConfig;
class SurvivalActorBehaviour;
class SurvivalActorInventory;
class SurvivalCollectingBehaviour;
class SurvivalConstructBehaviour;
class SurvivalConsumptionBehaviour;
class SurvivalCookingBehaviour;
class SurvivalCraftingBehaviour;
class SurvivalDeployBehaviour;
class SurvivalItemStorage;
class SurvivalProductionFacility;
class SurvivalResource;
class SurvivalSpecialActionBehaviour;
enum class WeaponModelPosition : int;

/// The value and the percentage are those of the healing effect's row.
struct HealingItemUsedEventArgs {
  Handle<SurvivalActorBehaviour> source;
  Ref<SurvivalConsumableData> item;
  float value = 0;
  float percentage = 0;
};

/// The working side of a unit: owns its "Actor" record, holds its weapons and tools, uses its items, and starts
/// the work that the sibling behaviours carry out.
class SurvivalActorBehaviour : public RTSEntityBehavior,
                               public IEntityCreatedListener,
                               public IEntityDisappearingListener {
  REFLECTED(SurvivalActorBehaviour, RTSEntityBehavior)

 public:
  using Items = List<Ref<SurvivalItemData>>;

  Event<SurvivalActorBehaviour&, const HealingItemUsedEventArgs&> HealingItemUsed;
  Event<SurvivalActorBehaviour&> WeaponEquipped;

  /// Leaves a record that was applied earlier as it is.
  virtual void InitializeActorData();
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;
  /// The pooled unit is about to stand for another actor.
  void ForgetFormerLife();

  /// None for an actor that is no character.
  Ref<SurvivalActorProfile> actorProfile() const { return actorData ? actorData->actorProfile : nullptr; }
  CharacterReviveState reviveState() const { return actorData->characterStageData->reviveState; }
  /// Stores "reviveState", then announces it.
  void SetReviveState(CharacterReviveState state);
  bool IsIngredientsEnough(const ProductionConfig& recipe) const;

  // Speech: `key` is localized and formatted with `target`.

  void CreateActorMessage(const std::string& key, const std::string& target = {});
  /// Does nothing if the same line was said within `logTextAntiSpamInterval`.
  void CreateActorMessageNonSpam(const std::string& key, const std::string& target = {});

  // Routines: each answers the action that times the work, or none if it cannot start.

  Ref<TimerIntervalAction> CollectResourceRoutine(Handle<SurvivalResource> collectable);
  Ref<TimerIntervalAction> BringBackResourceRoutine();
  Ref<TimerIntervalAction> ExchangeResourceRoutine(Handle<SurvivalItemStorage> target, Items itemTransferAway,
                                                   Items itemTransferInto);
  Ref<TimerIntervalAction> CraftRoutine(Handle<SurvivalProductionFacility> facility);
  Ref<TimerIntervalAction> CookRoutine(Handle<SurvivalProductionFacility> facility);
  Ref<TimerIntervalAction> SpecialAction(Handle<SurvivalProductionFacility> facility);
  Ref<TimerIntervalAction> RepairRoutine(Handle<SurvivalProductionFacility> facility) { return CraftRoutine(facility); }
  Ref<TimerIntervalAction> TakeResourceForCraftingRoutine(Handle<SurvivalProductionFacility> facility);
  Ref<TimerIntervalAction> TakeFoodForJuiceRoutine(Handle<SurvivalProductionFacility> facility) {
    return TakeResourceForCraftingRoutine(facility);
  }
  Ref<TimerIntervalAction> DeployRoutine(const Ref<SurvivalItemConfig>& itemConfig);
  Ref<TimerIntervalAction> ConstructRoutine(Handle<Construction> construction);
  Ref<TimerIntervalAction> GetToolFromMainCampRoutine(Handle<SurvivalResource> resource);

  // Weapons, armour and tools.

  Ref<SurvivalWeaponData> equippedWeapon() const { return actorData ? actorData->equippedWeapon() : nullptr; }
  bool autoEquipWeapon() const;
  /// Without `updateLastWeaponId` the item is a tool for one job, after which the former weapon comes back.
  void EquipWeapon(Ref<SurvivalWeaponData> weapon, bool updateLastWeaponId, bool forceEquip);
  void UnequipWeapon(bool updateLastWeaponId, bool destroyWeapon, bool updateWeaponId);
  void EquipPreviousWeapon(bool forceEquip);
  bool CanEquipWeapon(const Ref<SurvivalWeaponData>& weapon, bool checkInventory) const;
  bool CanEquipWeapon(const SurvivalItemConfig& itemConfig) const;
  static bool CanWeaponCollectResource(const Ref<SurvivalWeaponData>& weapon, const SurvivalResource& resource);
  /// Ends a collect command that this change of item makes impossible.
  void StopCollectCommand(const Ref<SurvivalWeaponData>& oldWeapon, const Ref<SurvivalWeaponData>& newWeapon);
  /// An item that breaks is replaced by the first of the same weapon type.
  void DecreaseWeaponDurability(float amount);
  Handle<AttackerComponent> GetWeaponComponent(const Ref<SurvivalWeaponData>& weapon) const;
  /// Hangs the weapon's model in the hand or on its rack, as the unit's routine asks.
  void ChangeWeaponTransform(Handle<AttackerComponent> weaponComponent);
  /// The hand; the unit itself if its model has none.
  Handle<SceneObject> itemTransform() const;
  Handle<SceneObject> weaponSideTransform() const;
  Handle<SceneObject> weaponBackTransform() const;

  // Items.

  /// Equips or takes off, deploys or consumes, by the item's type.
  void UseItem(Ref<SurvivalItemData> item);
  /// False if the unit refuses the command.
  bool DeployItem(const SurvivalItemData& item);
  void ConsumeItem(Ref<SurvivalItemData> item);
  /// False if the caller must not use the item up.
  bool ExecuteConsumableItemEffect(const Ref<SurvivalConsumableData>& item);
  /// Food goes to the squad's stock by cooking; carrying it does nothing.
  void ExecuteFoodItemEffect(const Ref<SurvivalFoodData>&) {}
  /// For debugging: puts the stack in that slot into a box on the ground.
  void DropItemOnFloor(int slot);

  Ref<SurvivalActorData> actorData;
  /// Seconds.
  int logTextAntiSpamInterval = 10;

  // On the same object; none when absent.

  Handle<SurvivalCollectingBehaviour> collect;
  Handle<SurvivalCraftingBehaviour> craft;
  Handle<SurvivalCookingBehaviour> cook;
  Handle<SurvivalSpecialActionBehaviour> special;
  Handle<SurvivalDeployBehaviour> deploy;
  Handle<SurvivalConstructBehaviour> construct;
  Handle<SurvivalActorInventory> inventory;
  Handle<SurvivalConsumptionBehaviour> consumption;
  Handle<ActiveSkill> activeSkill;

 protected:
  void OnWake() override;
  static Ref<SurvivalActorData> NewActorData(Ref<SurvivalActorProfile> profile);

 private:
  void StopListeningToUnit();
  void OnRoutineChanged(Handle<Entity> collectTarget);
  bool CanUseWeaponType(const WeaponConfig& row) const;
  List<std::string> characterWeaponTypes() const;
  void BreakEquippedWeapon();
  Handle<SceneObject> FindMount(Handle<SceneObject>& cache, std::string_view name) const;
  Handle<SceneObject> MountFor(WeaponModelPosition place) const;

  void UseEquipment(const Ref<SurvivalWeaponData>& weapon);
  void ExplainRefusedEquipment();
  void UseConsumable(const Ref<SurvivalConsumableData>& item);
  void ApplyStatusEffectOf(const Ref<SurvivalConsumableData>& item);
  bool UseSavePointItem(const Ref<SurvivalConsumableData>& item);

  Map<Ref<SurvivalWeaponData>, Handle<AttackerComponent>> weaponComponentLookup_;
  Map<std::string, float> logTextTime_;
  mutable Handle<SceneObject> itemTransform_;
  mutable Handle<SceneObject> weaponSideTransform_;
  mutable Handle<SceneObject> weaponBackTransform_;
};

}  // namespace tide
