#pragma once

#include "game/core/object_pool_manager.h"
#include "game/world/entity/action_target.h"
#include "game/world/entity/entity_listeners.h"
#include "game/world/records/entity_basic_data.h"
#include "game/world/records/entity_data.h"

namespace tide {

class AnimationStateHandler;
class AttackableComponent;
class Canvas;
class ClipPlayer;
class Collider;
class CommandButtonConfig;
class CommandReceiver;
class DataSynchronizerGroup;
class EntityConfig;
class EntityStatModifierCollection;
class FadeMaterial;
class FogOfWarUnit;
class HighlightHelper;
class HitPoint;
class HitPointBar;
class Material;
class MinimapIcon;
class Renderer;
class StateMachine;
class StatusEffectHandler;
class StatusEffectVFXPlayer;
class Timer;
class UnitCommandArgs;
class VFXPlayer;
struct DamageEventArgs;
struct EntityFsmStateProperty;
struct StageEventArgs;
struct StatChangeEventArgs;

/// The root component of everything that lives in a stage. It carries the identity and the basic saved state,
/// finds the sibling components, and takes the object from creation through death back to its pool.
class Entity : public Component,
               public IEntityCreatedListener,
               public IEntityDisappearingListener,
               public IPoolableObject {
  REFLECTED(Entity, Component)

 public:
  MEMBER_ENUM(EntityInitializeState, NotInitialized, Initializing, Initialized);

  // Events. Disappearing drops the listeners of all but `EntityMorphed`.

  /// The sender is the attackable component.
  Event<Object&, const DamageEventArgs&> EntityBeingAttacked;
  Event<Entity&, const HpModifiedEventArgs&> EntityHpModified;
  Event<Entity&, const EntityDeathEventArgs&> EntityHitPointReachedZero;
  Event<Entity&, const EntityDeathEventArgs&> EntityDeath;
  Event<Entity&, const EntityDeathEventArgs&> EntityWillDisappear;
  Event<Entity&, const EntityDisappearEventArgs&> EntityDisappearing;
  /// When the disappear effect has started, not when it ends.
  Event<Entity&, const EntityDisappearEventArgs&> EntityDisappeared;
  Event<Entity&, const EntityMorphEventArgs&> EntityMorphed;
  Event<Entity&, const EntityStatModifierChangedEventArgs&> EntityStatModifierChanged;
  Event<Entity&, const EntityStateChangedEventArgs&> EntityStateChanged;

  void RaiseEntityDeathEvent();
  void RaiseEntityStatModifierChangedEvent();

  // Identity and saved data. The two records are the very objects that a save point writes.

  Ref<EntityData> objectData = MakeRef<EntityData>();
  Ref<EntityBasicData> entityData = MakeRef<EntityBasicData>();

  const std::string& id() const { return objectData->id(); }
  const std::string& entityConfigId() const { return objectData->entityConfigId; }
  const Ref<EntityConfig>& entityConfig() const { return objectData->entityConfig(); }
  /// True during a first creation or a revival; false during a restore, and afterwards.
  bool newEntity() const { return objectData->newEntity; }
  /// How many entities this pooled object has been handed out for.
  int useCount() const { return useCount_; }
  Handle<DataSynchronizerGroup> dataSynchronizerGroup() const;
  /// Brings the records of `objectData` up to date.
  void ExtractComponentData();
  std::string ToString() const override;

  // Team and flags.

  virtual int team() const { return entityData->team; }
  virtual void SetTeam(int team);
  bool IsPlayerTeam() const;
  bool IsEnemyTeam() const;
  bool isDead() const { return entityData->isDead; }
  /// Also switches the collider.
  void SetIsDead(bool dead);
  bool Selected() const { return entityData->selected; }
  void SetSelected(bool selected);
  bool isSelectable() const { return entityData->isSelectable; }
  void SetIsSelectable(bool selectable) { entityData->isSelectable = selectable; }
  bool notOccupySpace() const { return entityData->notOccupySpace; }
  void SetNotOccupySpace(bool value);
  /// Such an entity stays registered, saved and out of its pool when it disappears.
  bool CanBeRevived() const { return entityData->canBeRevived; }
  void SetCanBeRevived(bool value) { entityData->canBeRevived = value; }
  bool movementEnabled() const { return entityData->movementAIEnabled; }
  void SetMovementEnabled(bool value);
  virtual bool behaviourEnabled() const { return entityData->behaviourEnabled; }
  virtual void SetBehaviourEnabled(bool value) { entityData->behaviourEnabled = value; }
  EntityAppearEffect appearEffect() const { return entityData->appearEffect; }
  void SetAppearEffect(EntityAppearEffect effect) { entityData->appearEffect = effect; }
  EntityDisappearEffect disappearEffect() const { return entityData->disappearEffect; }
  void SetDisappearEffect(EntityDisappearEffect effect) { entityData->disappearEffect = effect; }
  double lastHitTime() const { return entityData->lastHitTime; }
  void SetLastHitTime(double time) { entityData->lastHitTime = time; }
  double lastDamageReceivedTime() const { return entityData->lastDamageReceivedTime; }
  void SetLastDamageReceivedTime(double time) { entityData->lastDamageReceivedTime = time; }
  float upkeep() const { return upkeep_; }
  void SetUpkeep(float upkeep);
  int campfireAuraCount() const { return campfireAuraCount_; }
  void SetCampfireAuraCount(int count);
  bool focusing() const { return focusing_; }
  void SetFocusing(bool focusing);
  /// Applies team and flags to the layers, the navigation cut, the fog and the highlight.
  virtual void UpdateProperty();

  // What kind of thing the row says it is.

  /// Whether the row has any of `flags`.
  bool HasProperty(EntityPropertyFlag flags) const;
  bool isUnit() const;
  bool IsSurvival() const;
  bool IsHero() const;
  bool IsPlayerControllable() const;
  bool IsBuilding() const;
  bool IsResource() const;
  bool IsBaseStation() const;
  bool IsMainCamp() const;
  bool IsCraftingFacility() const;
  bool IsCookingFacility() const;
  bool IsTransformFacility() const;
  bool IsFacility() const;
  bool IsMainCampCar() const;
  bool IsCampfire() const;
  bool IsItemStorage() const;
  bool IsConstruction() const;
  bool CanMove() const;
  /// 0 and empty for a row without these parameters.
  int level() const;
  std::string transformationId() const;

  // Hit points and geometry.

  float maxHp() const;
  Handle<HitPoint> hitPoint() const { return hitPoint_; }
  void SetHitPoint(Handle<HitPoint> hitPoint);
  Handle<AttackableComponent> attackable() const { return attackable_; }
  void SetAttackable(Handle<AttackableComponent> attackable);
  virtual Handle<Collider> entityCollider() const;
  virtual void SetEntityCollider(Handle<Collider> collider);
  float Radius() const;
  Vec3 center() const;
  /// Where attacks aim: `targetingPosition`, or else `center`. The entity stands at `object()->position()`.
  Vec3 position() const;

  // Sibling components; none when absent.

  Handle<StatusEffectHandler> effectHandler() const;
  /// These two add the component when it is missing.
  Handle<StatusEffectVFXPlayer> effectVFXPlayer() const;
  Handle<FadeMaterial> fadeMaterial() const;
  Handle<HighlightHelper> highlightHelper() const;
  Handle<HitPointBar> hitPointBar() const;
  Handle<FogOfWarUnit> fogUnit() const;

  // The model.

  void SetModel(Handle<SceneObject> model);
  void PlayAnimationDirectly(const std::string& animName, bool loop, float fadeTime);
  void SetModelMaterial(Ref<Material> material, bool useOriginalTexture);
  void ResetModelMaterial();

  // Targets and commands.

  /// These four throw for an entity that is no unit.
  Handle<Entity> currentTargetEntity() const { return currentTarget->entityValue(); }
  void SetCurrentTargetEntity(Handle<Entity> entity) { currentTarget->SetValue(entity); }
  Vec3 currentTargetPosition() const { return currentTarget->positionValue(); }
  void SetCurrentTargetPosition(Vec3 point) { currentTarget->SetValue(point); }
  Handle<Entity> lastHitBy() const { return lastHitByRef.entity(); }
  void SetLastHitBy(Handle<Entity> entity) { lastHitByRef.SetEntity(entity); }
  Ref<UnitCommandArgs> currentCommand() const;
  Handle<Entity> commandTargetEntity() const;
  Vec3 commandTargetPosition() const;
  /// The cached list itself; none for a row without commands.
  Ref<List<Ref<CommandButtonConfig>>> availableCommands() const;
  virtual bool CanReceiveCommand(const Ref<UnitCommandArgs>& args);

  // State: in the machine named "1StateFSM" if there is one, else in the basic record.

  Handle<StateMachine> entityStateFsm() const;
  const std::string& entityState() const;
  void SetEntityState(const std::string& state);
  const EntityFsmStateProperty& entityStateProperty() const;
  virtual bool FsmSendEvent(const std::string& eventName);
  virtual void FsmSendEventDirectly(const std::string& eventName);

  // Sub-entities.

  List<Handle<Entity>> SubEntities() const;
  void AddSubentity(Handle<Entity> entity);
  void HandleSubentities();
  /// Makes it follow the part of this entity that its row names.
  void HandleSubentity(Handle<Entity> entity);

  // Creation, driven by the factory and the registry.

  /// Builds an entity that was placed in a scene by hand.
  void Setup();
  /// The object is about to stand for a new entity: forgets whatever an earlier one left on it.
  void BeginUse();
  void NotifyEntityCreatedListeners();
  void OnEntityCreated() override;
  virtual void PostEntityCreated();
  virtual void HandleAppearEffect();
  virtual void RestoreEntityState();
  void CheckEnterMapLocation();
  void OnEnterPool() override {}
  void OnExitPool() override {}
  void OnPreloaded() override;

  // Damage, death and disappearance.

  virtual void OnBeingAttacked(Object& sender, const DamageEventArgs& args);
  void KillIt();
  /// Takes one hit point.
  void Damage();
  /// Does nothing for an entity that is dead already.
  virtual void OnHitPointReachedZero(const StatChangeEventArgs& args);
  /// Lets the state machine play the death, if there is one.
  void PrepareDisappear();
  /// Runs once in a life.
  void Disappear();
  virtual void DisappearDirectly(bool countAsDeath);
  virtual void RaiseEntityDisappearEvent();
  virtual void HandleDisappearEffect(Action<> finish);
  void NotifyEntityDisappearingListeners();
  void OnEntityDisappearing() override;
  virtual void Revive(float hp);

  // Morphing.

  /// Replaces this entity by one of the row `entityId`, which takes over its id, place and share of hit points.
  void Morph(const std::string& entityId, bool keepBasicData);
  void MorphAssignNewId(Handle<Entity> newEntity);
  void MorphGetNewId();

  // Set in the template.

  bool enableFSM = true;
  bool debug_place_directly_in_scene = false;
  Handle<SceneObject> targetingPosition;
  /// Added to the range from which units collect this entity.
  float collectRangeModifier = 0;
  Handle<MinimapIcon> minimapIcon;
  /// Above 0 it takes the place of the row's `hp`.
  float overridedMaxHp = -1;
  Handle<SceneObject> model;

  // Found or made while the entity is set up.

  Handle<ClipPlayer> modelAnimation;
  Handle<AnimationStateHandler> animationStateHandler;
  Handle<CommandReceiver> commandReceiver;
  Handle<VFXPlayer> vfxPlayer;
  /// Hidden while the entity is in fog.
  Handle<Canvas> hudCanvas;
  /// A new one for each life.
  Ref<EntityStatModifierCollection> statModifiers;
  /// Only units have these two.
  Ref<ActionTarget> behaviourTarget;
  Ref<ActionTarget> currentTarget;
  std::string entityGOName;

  EntityInitializeState initializeState = EntityInitializeState::NotInitialized;
  bool componentInstantiated = false;
  bool useEntityStateFsm = false;
  bool isMorphing = false;
  bool shouldIncrementDeathCount = true;
  bool countAsDeath = true;
  bool IsInViewFrustumWhenBeingAttacked = false;
  std::optional<std::string> previousEntityState;
  EntityRef lastHitByRef;
  Vec3 currentTargetPositionOffset;
  /// Kept by the registry.
  List<int> locationIds;
  /// What the renderers showed before `SetModelMaterial`.
  Map<Handle<Renderer>, List<Ref<Material>>> modelMaterials;

 protected:
  void OnWake() override;
  virtual void OnEnterFog();
  virtual void OnExitFog();

  mutable Ref<List<Ref<CommandButtonConfig>>> availableCommands_;

 private:
  void AdoptCollider();
  void UpdateLayers();
  void UpdateFogUnit();
  void AnnounceState(const std::string& state);

  void OnPlacedEntityRestore(const StageEventArgs& args);
  void ForgetFormerLife();
  void OnSaveRestore();
  void ApplyRowDefaults();
  void CreateSubentities();
  void SetUpPresentation();
  void SetUpState();
  void SetUpDamageRecords();

  void RememberAttack(const DamageEventArgs& args);
  void OnHealthChanged(float value);
  void RecordHealthChange(const StatChangeEventArgs& change);
  void FadeOutAfterAnimation(Action<> finish);
  void LeaveStage();
  void GiveUpKeptEntity();
  Ref<EntityData> MakeMorphRecord(const EntityConfig& config, bool keepBasicData) const;
  void HandOverId(Handle<Entity> newEntity, const std::string& id);

  float upkeep_ = 0;
  int campfireAuraCount_ = 0;
  bool focusing_ = false;
  bool disappeared_ = false;
  /// It could be revived when it went, so the tables and the save point kept it.
  bool keptForRevival_ = false;
  /// Its object is switched off and waits for a revival rather than in the pool.
  bool parkedForRevival_ = false;
  int useCount_ = 0;
  /// The basic record and the maximum as they were when the object was first handed out.
  Ref<EntityBasicData> pristineData_;
  float pristineMaxHp_ = -1;
  Ref<Timer> disappearTimer_;

  Handle<HitPoint> hitPoint_;
  Handle<AttackableComponent> attackable_;
  mutable Handle<DataSynchronizerGroup> dataSynchronizerGroup_;
  mutable Handle<StateMachine> entityStateFsm_;
  /// The row of the state last asked about; it holds while its name is the entity's state.
  mutable const EntityFsmStateProperty* stateProperty_ = nullptr;
  mutable Handle<Collider> entityCollider_;
  mutable Handle<StatusEffectHandler> effectHandler_;
  mutable Handle<StatusEffectVFXPlayer> effectVFXPlayer_;
  mutable Handle<FadeMaterial> fadeMaterial_;
  mutable Handle<HighlightHelper> highlightHelper_;
  mutable Handle<HitPointBar> hitPointBar_;
  mutable Handle<FogOfWarUnit> fogUnit_;
  /// The version of the object's components when each lookup above last found nothing.
  mutable uint64_t dataSynchronizerGroupMissedAt_ = 0;
  mutable uint64_t effectHandlerMissedAt_ = 0;
  mutable uint64_t fogUnitMissedAt_ = 0;
};

}  // namespace tide
