#pragma once

#include <array>

#include "game/world/entity/entity.h"
#include "game/world/records/unit_data.h"

namespace tide {

class AttackTargetSelector;
class AttackerComponent;
class BehaviorTree;
class IIntervalAction;
class MovementAI;
class PlayerChar;
class SurvivalActorBehaviour;
class SurvivalCampfire;
class SurvivalMovementController;
class SurvivalProductionFacility;
class SurvivalRepairable;
class WeaponConfig;
struct AttackHitEventArgs;
struct WeaponModifier;

/// An entity that moves, fights and takes commands. Its state machines decide what it does; it guards their
/// changes of state, holds its weapons and targets, and hands each kind of work to the component that knows it.
class Unit : public Entity {
  REFLECTED(Unit, Entity)

 public:
  MEMBER_ENUM(SelectPreferredWeaponMode, None, Priority, Range, Cooldown);
  MEMBER_ENUM(RoutineType, Idle, Attack, AttackIdle, CollectResource, BringBackResource, ExchangeResource, Craft,
              TakeResourceForCraft, Cook, TakeFoodForJuice, Repair, Move, Follow, Special, Construct);

  struct UnitRoutineEventArgs {
    Ref<IIntervalAction> interval;
    RoutineType type = RoutineType::Idle;
    /// Only when collecting.
    Handle<Entity> target;
  };
  struct UnitWeaponChangedEventArgs {
    /// None when the unit was disarmed.
    Handle<AttackerComponent> weapon;
    bool isActive = false;
  };

  Event<Unit&, const UnitRoutineEventArgs&> UnitRoutineChanged;
  Event<Unit&, const UnitRoutineEventArgs&> UnitRoutineIntervalChanged;
  Event<Unit&, const UnitWeaponChangedEventArgs&> UnitWeaponChanged;
  /// The hits of whichever weapon is active.
  Event<AttackerComponent&, const AttackHitEventArgs&> AttackHit;

  // Saved state.

  Ref<UnitData> unitData = MakeRef<UnitData>();
  Handle<Entity> leader() const { return unitData->leader.Value(); }
  void SetLeader(Handle<Entity> leader) { unitData->leader = leader; }
  double lastScanTime() const { return unitData->lastScanTime; }
  void SetLastScanTime(double time) { unitData->lastScanTime = time; }
  /// A change also finishes the current command.
  void SetBehaviourEnabled(bool value) override;

  // Targets and ranges.

  float AttackRange() const;
  float MaxAttackRange() const;
  float CollectRange() const;
  float InterfactWithFacilityRange() const;
  /// Throws while the current command casts no skill.
  float CastSkillRange() const;
  /// Measured on the ground, between the two colliders' bounds. Never for a target in the fog.
  bool IsTargetWithinRange(const ActionTarget& target, float range);
  /// Makes the behaviour tree's target the one that is acted on.
  void UpdateCurrentTarget();

  // State, commands and motion.

  /// The machine named "2CommandFSM". Throws unless there is exactly one.
  Handle<StateMachine> commandFsm() const;
  /// Whether the template has the command machine, without the error of a missing one.
  bool hasCommandFsm() const;
  /// Asks for a state, subject to the states' priorities. True if the state changed.
  bool FsmSendEvent(const std::string& eventName) override;
  void FsmSendEventDirectly(const std::string& eventName) override;
  bool CanReceiveCommand(const Ref<UnitCommandArgs>& args) override;
  void Pushback();
  /// To the nearest free spot.
  void Teleport(Vec3 destination);

  /// Where held items go; none without a survival actor.
  Handle<SceneObject> itemTransform() const;
  bool CanReceiveNewItem(int numOfNew) const;

  // Weapons.

  Handle<AttackerComponent> activeWeapon() const { return activeWeapon_; }
  void SetActiveWeapon(Handle<AttackerComponent> weapon);
  /// These two are kept until a weapon is disabled or destroyed.
  const List<Handle<AttackerComponent>>& defaultWeapons() const;
  float defaultWeaponMaxRange() const;
  /// None for a row without a template.
  Handle<AttackerComponent> AddWeapon(const Ref<WeaponConfig>& config, bool applyWeaponData, bool enable);
  void EnableWeapon(Handle<AttackerComponent> weapon);
  void DisableWeapon(Handle<AttackerComponent> weapon);
  void DestroyWeapon(Handle<AttackerComponent> weapon);
  void SetDefaultWeaponAsActive();
  Handle<AttackerComponent> GetPreferredWeapon() const { return GetPreferredWeapon(currentTargetEntity()); }
  /// None if there is a choice of weapons and none of them can target the entity.
  Handle<AttackerComponent> GetPreferredWeapon(Handle<Entity> target) const;
  /// The preferred weapon is the active one, whatever the target.
  bool PrefersActiveWeapon() const;
  bool CanSwitchWeapon() const;
  /// The modifier follows the active weapon for as long as it is installed.
  void AddWeaponModifier(const Ref<WeaponModifier>& modifier);
  void RemoveWeaponModifier(const Ref<WeaponModifier>& modifier);
  bool CanAffectEntity(Handle<Entity> entity) const;
  bool CanTargetEntity(Handle<Entity> entity) const;

  // Routines: each starts the work of one state and answers the action that times it, or none.

  RoutineType CurrentRoutine() const { return currentRoutine_; }
  const Ref<IIntervalAction>& CurrentInterval() const { return currentInterval_; }
  void SetCurrentInterval(Ref<IIntervalAction> interval);
  Ref<IIntervalAction> IdleRoutine();
  Ref<IIntervalAction> MoveRoutine();
  Ref<IIntervalAction> FollowRoutine();
  Ref<IIntervalAction> AttackIdleRoutine();
  Ref<IIntervalAction> AttackRoutine();
  Ref<IIntervalAction> CollectResourceRoutine();
  Ref<IIntervalAction> BringBackResourceRoutine();
  Ref<IIntervalAction> ExchangeResourceRoutine();
  Ref<IIntervalAction> InteractWithFacility();
  Ref<IIntervalAction> CraftRoutine(Handle<SurvivalProductionFacility> facility);
  Ref<IIntervalAction> CookingRoutine(Handle<SurvivalProductionFacility> facility);
  Ref<IIntervalAction> CampfireRoutine(Handle<SurvivalCampfire>) { return nullptr; }
  Ref<IIntervalAction> MainCampCarRoutine(Handle<SurvivalProductionFacility> facility);
  Ref<IIntervalAction> RepairRoutine(Handle<SurvivalRepairable> repairable);
  Ref<IIntervalAction> DeployRoutine();
  Ref<IIntervalAction> ConstructRoutine();
  Ref<IIntervalAction> TakeResourceForCraftingRoutine(Handle<SceneObject> facilityObj);
  Ref<IIntervalAction> GetToolFromMainCampRoutine(Handle<Entity> resourceObj);
  /// Asking takes a facility over from whoever works there.
  bool CanInteractWithFacility(Handle<Entity> target);

  // Life cycle.

  void OnEntityCreated() override;
  void PostEntityCreated() override;
  void RestoreEntityState() override;
  void UpdateProperty() override;
  void OnBeingAttacked(Object& sender, const DamageEventArgs& args) override;
  void OnHitPointReachedZero(const StatChangeEventArgs& args) override;
  void DisappearDirectly(bool countAsDeath) override;
  void OnEntityDisappearing() override;
  void OnPreloaded() override;
  void Revive(float hp) override;

  // Set in the template.

  Handle<SceneObject> summoningPosition;
  SelectPreferredWeaponMode selectWeaponMode = SelectPreferredWeaponMode::None;
  /// Clips by their weights.
  Map<std::string, float> overridedIdleAnimations;
  bool warmProjectileWeapon = true;

  // Found when the entity is created; none when absent.

  Handle<SurvivalMovementController> movementController;
  Handle<MovementAI> movementAI;
  Handle<SurvivalActorBehaviour> survivalActor;
  Handle<PlayerChar> playerChar;
  Handle<AttackTargetSelector> attackTargetSelector;
  /// The enabled ones, in the order in which they were enabled.
  List<Handle<AttackerComponent>> weapons;
  List<Handle<BehaviorTree>> behaviorTrees;

  // Shared with the state machines' actions.

  HostileType hostileType = HostileType::Hostile;
  bool shouldReturnToIdleWhenTargetDied = false;
  bool shouldUpdateAnimation = false;
  bool willPauseAnimation = false;
  bool movementFsmActionFinished = false;
  float collectingAnimationSpeed = 1;

 protected:
  void OnWake() override;

 private:
  void OnCurrentTargetDied();
  void CallAlliesForHelp();
  void SetUpSurvivalActor();
  void AddSkillCommand();
  void PrepareHeroRevival();
  bool MayEnterState(const EntityFsmStateProperty& requested);
  bool CanReceiveSurvivalCommand(const Ref<UnitCommandArgs>& args);
  bool CanWorkAt(const Ref<UnitCommandArgs>& args);

  void Unequip(AttackerComponent& weapon);
  void Equip(AttackerComponent& weapon);
  void ApplyWeaponData(AttackerComponent& weapon);
  void AttachWeaponModel(AttackerComponent& weapon, const std::string& templatePath);
  void SetWeaponComponentActive(AttackerComponent& weapon, bool active);
  void HandleWeaponModifiers(bool equip);
  void UpdateWeaponSpecificAnimation(Handle<AttackerComponent> from, Handle<AttackerComponent> to);
  void UpdateAttackTargetSelector();
  void ForgetDefaultWeapons();
  void OnAttackLaunched();
  void OnAttackStopped();
  void OnAttackHit(AttackerComponent& weapon, const AttackHitEventArgs& args);
  void WearWeapon();
  void WearArmor();

  Ref<IIntervalAction> RecordRoutine(RoutineType type, Ref<IIntervalAction> interval, Handle<Entity> target = nullptr);
  Ref<IIntervalAction> RecordUntimedRoutine(RoutineType type, Ref<IIntervalAction> interval = nullptr);

  Handle<AttackerComponent> activeWeapon_;
  mutable std::optional<List<Handle<AttackerComponent>>> defaultWeapons_;
  mutable std::optional<float> defaultWeaponMaxRange_;
  List<Ref<WeaponModifier>> weaponModifiers_;
  mutable Handle<StateMachine> commandFsm_;
  /// The rows of the two states last asked for, the latest first; each holds while an event names its state.
  std::array<const EntityFsmStateProperty*, 2> requestedProperties_{};
  RoutineType currentRoutine_ = RoutineType::Idle;
  Ref<IIntervalAction> currentInterval_;
};

}  // namespace tide
