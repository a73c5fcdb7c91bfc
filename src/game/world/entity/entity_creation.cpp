/*
 * Takes an entity from a woken or preloaded object to a live member of the stage, and back to life
 * after death. `BeginUse` first wipes what an earlier life left on a pooled object, then
 * `OnEntityCreated` wires components, row defaults, presentation and state in a fixed order, and
 * `PostEntityCreated` starts the appear effect. Saved state is applied later, by a restore routine
 * that `OnEntityCreated` registers. `Revive` goes through the registry again with the `newEntity`
 * flag raised. The steps share the basic record `entityData` and that flag, which separates fresh
 * defaults from restored values.
 */
#include "engine/anim/clip_player.h"
#include "engine/fsm/state_machine.h"
#include "engine/physics/collider.h"
#include "game/combat/attackable_component.h"
#include "game/core/components/followers.h"
#include "game/core/geometry/transform_extensions.h"
#include "game/core/global_var.h"
#include "game/core/timing/timer.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/entities/entity_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/effects/vfx.h"
#include "game/presentation/effects/vfx_player.h"
#include "game/presentation/materials/fade_material.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location.h"
#include "game/world/records/component_data_synchronizer.h"
#include "game/world/records/component_records.h"
#include "game/world/records/data_synchronizer_group.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/stats/entity_stat_modifier_collection.h"

namespace tide {

void Entity::OnWake() {
  entityGOName = name();
  if (debug_place_directly_in_scene) {
    StageSaveManager::Instance()->AddSaveRestoreRoutine<&Entity::OnPlacedEntityRestore>(
        this, GlobalVar::SaveRestoreExecuteOrder::Entity, true);
  }
  modelAnimation = GetComponentInChildren<ClipPlayer>(true);
  commandReceiver = GetComponentInChildren<CommandReceiver>();
  AdoptCollider();
}

/// Fills in the references that a template may leave out.
void Entity::AdoptCollider() {
  // The child named "Collider" is tried only while no collider is set. `entityCollider()` then has
  // its own chance to find one before the warning.
  if (const Handle<SceneObject> child = entityCollider_ ? nullptr : object()->Find("Collider")) {
    entityCollider_ = child->GetComponent<Collider>();
  }
  if (!entityCollider()) {
    if (!entityConfigId().empty()) Log::Warning("Entity collider not found {}", entityConfigId());
    return;
  }
  // A navigation cut that already has a collider keeps it. Only an unset one borrows the entity's
  // collider, and it is initialised after the assignment so that it has a shape to work with.
  const Handle<NavMeshColliderCut> cut = GetComponent<NavMeshColliderCut>();
  if (!cut || cut->cutCollider) return;
  cut->cutCollider = entityCollider();
  cut->Initialize();
}

void Entity::OnPlacedEntityRestore(const StageEventArgs& args) {
  if (args.isNewSave) {
    Setup();
  } else {
    // Its saved record, if it has survived, makes another in its place.
    object()->SetActive(false);
  }
}

void Entity::Setup() {
  // The list holds the same object as `entityData`, not a copy, so later changes to team or flags
  // are seen through both. It must be filled before the factory receives the record.
  objectData->componentData = {entityData};
  EntityFactory::Default()->SetObjectData(object(), objectData);
  EntityFactory::Default()->RunEntitySetupPipeline(object());
}

void Entity::OnPreloaded() {
  object()->SetActive(false);
  EntityFactory::Default()->InstantiateComponents(this);
}

void Entity::BeginUse() {
  // The count is tested before it is raised: the first use sees 0 and takes the snapshot, the
  // second sees 1 and restores from it. The snapshot therefore holds the template's values, before
  // any life has changed them.
  if (useCount_++ > 0) {
    ForgetFormerLife();
  } else {
    pristineData_ = CloneObject(*entityData).As<EntityBasicData>();
    pristineMaxHp_ = overridedMaxHp;
  }
}

void Entity::ForgetFormerLife() {
  // The snapshot is cloned rather than handed over, or this life would write into it and spoil it
  // for the next.
  entityData = CloneObject(*pristineData_).As<EntityBasicData>();
  SetIsDead(false);
  overridedMaxHp = pristineMaxHp_;
  useEntityStateFsm = false;
  previousEntityState.reset();
  availableCommands_ = nullptr;
  campfireAuraCount_ = 0;
  currentTargetPositionOffset = Vec3::zero;
  // So that the row's effect is started again.
  vfxPlayer = nullptr;
  if (const Handle<TransformFollow> follower = GetComponent<TransformFollow>()) follower->SetTarget(nullptr);
  ResetModelMaterial();
  for (const auto& synchronizer : dataSynchronizerGroup()->componentDataSynchronizerList()) {
    if (synchronizer) synchronizer->ForgetData();
  }
}

void Entity::NotifyEntityCreatedListeners() {
  for (const Handle<IEntityCreatedListener>& listener : GetComponentsInChildren<IEntityCreatedListener>()) {
    try {
      // The handle is tested inside the loop because an earlier listener may have destroyed a
      // later one. An exception is logged for its listener alone, and the rest are still told.
      if (listener) listener->OnEntityCreated();
    } catch (const std::exception& error) {
      Log::Error("OnEntityReady error: {} from {} stacktrace: {}", error.what(),
                 listener ? listener.As<Object>()->ToString() : "", StackTraceOf(error));
    }
  }
}

void Entity::OnEntityCreated() {
  disappeared_ = false;
  keptForRevival_ = false;
  parkedForRevival_ = false;
  // A fade left over from an earlier disappearance must not finish on the entity that is now
  // alive. The member is emptied before the timer is stopped.
  if (const Ref<Timer> pendingFade = std::exchange(disappearTimer_, nullptr)) pendingFade->Stop();

  dataSynchronizerGroup()->SetSubscribed(true);
  SetAttackable(GetComponentInChildren<AttackableComponent>());
  SetHitPoint(GetComponentInChildren<HitPoint>());
  statModifiers = MakeRef<EntityStatModifierCollection>(this);
  // A restored entity skips this and keeps its saved flags. It comes before `SetUpPresentation`,
  // which reads the appear and disappear effects that the row may set here.
  if (newEntity()) ApplyRowDefaults();
  if (IsHero()) SetCanBeRevived(true);
  SetUpPresentation();
  SetUpState();
  SetUpkeep(entityConfig()->upkeep);
  EntityBeingAttacked.AddOnce(this, &Entity::RememberAttack);
  SetUpDamageRecords();
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&Entity::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity + 1, true);
  UpdateProperty();
  object()->SetActive(true);
  CheckEnterMapLocation();
}

void Entity::ApplyRowDefaults() {
  const EntityConfig& config = *entityConfig();
  SetIsSelectable(config.selectable);
  SetNotOccupySpace(config.notOccupySpace);
  // `Default` in the row means no preference, so the effect already in the basic record stays.
  if (config.appearEffect != EntityAppearEffect::Default) SetAppearEffect(config.appearEffect);
  if (config.disappearEffect != EntityDisappearEffect::Default) SetDisappearEffect(config.disappearEffect);
  // A revival also counts as new, but its list exists by then, so no second set of sub-entities is
  // made.
  if (!entityData->subEntities && !config.subEntities.empty()) CreateSubentities();
}

void Entity::CreateSubentities() {
  entityData->subEntities = MakeRef<EntityListRef>();
  for (const std::string& configId : entityConfig()->subEntities) {
    // A row that lists itself would otherwise create itself without end, since each new sub-entity
    // runs through these same defaults.
    if (configId == entityConfigId()) continue;
    const Ref<EntityData> record = EntityData::NewObjectData(configId);
    const Ref<EntityBasicData> basic = record->Add<EntityBasicData>();
    basic->team = team();
    basic->entityState = entityState();
    record->Add<TransformData>()->position = object()->position();
    AddSubentity(RTSExtensions::GetRootEntity(EntityFactory::Default()->CreateEntity(record, true)));
  }
}

void Entity::SetUpPresentation() {
  const bool fades = appearEffect() == EntityAppearEffect::Fade || disappearEffect() == EntityDisappearEffect::Fade;
  if (fades && !fadeMaterial_) fadeMaterial()->SearchRenderers();
  if (isUnit()) effectVFXPlayer();
  if (modelAnimation && !model) SetModel(modelAnimation->object());

  // A player that is already set means the effect was started before, as it can be on a revival.
  // `ForgetFormerLife` empties the field so that a reused object starts its own.
  if (entityConfig()->VFX.empty() || vfxPlayer) return;
  if (const Handle<VFX> effect = AssetBundleManager::Instance()->LoadTemplate<VFX>(entityConfig()->VFX)) {
    vfxPlayer = AddOrGetComponent<VFXPlayer>();
    vfxPlayer->CreateEffect(effect, {.position = object()->position()});
  }
}

void Entity::SetUpState() {
  const Handle<StateMachine> machine = entityStateFsm();
  if (machine) {
    machine->SetEnabled(enableFSM);
    // A reused machine may still carry a handler. Clearing first leaves exactly one, so a state
    // change is announced once.
    machine->StateChanged.Clear();
    machine->StateChanged.Add(this, &Entity::AnnounceState);
    entityData->entityState.clear();
  }
  useEntityStateFsm = static_cast<bool>(machine);
  // Without a machine the state is read from the basic record, so a state saved there is kept and
  // only an empty one becomes idle.
  if (entityState().empty()) SetEntityState(EntityFsmStateName::Idle);
}

void Entity::SetUpDamageRecords() {
  if (!hitPoint_) return;
  for (HitPoint::EngineHealthEvent* event : {&hitPoint_->OnHealthAdded, &hitPoint_->OnHealthSubtracted}) {
    if (IsPlayerTeam()) {
      event->Clear();
      event->Add(this, &Entity::RecordHealthChange);
    } else {
      // The pooled object may have served the player's team before, so the other teams take the
      // handler off.
      event->Remove(this, &Entity::RecordHealthChange);
    }
  }
}

// Reports the entry by hand for each area that the entity already stands in when it is created.
void Entity::CheckEnterMapLocation() {
  if (!entityCollider()) return;
  for (const Handle<Collider>& area : GameUtils::InsideMapLocation(this)) {
    if (const Handle<MapLocation> location = area->GetComponent<MapLocation>()) {
      location->collisionTrigger()->OnTriggerEnter(*entityCollider());
    }
  }
}

void Entity::PostEntityCreated() { HandleAppearEffect(); }

void Entity::HandleAppearEffect() {
  // No effect plays while a save is still being restored, so entities that were already there do
  // not fade in again.
  if (StageSaveManager::Instance()->saveRestoreState() != StageSaveManager::SaveRestoreState::Ended) return;
  if (appearEffect() == EntityAppearEffect::Fade) {
    fadeMaterial()->StartFadingIn();
  } else if (appearEffect() == EntityAppearEffect::None) {
    fadeMaterial()->StopFading(true);
  }
}

void Entity::OnSaveRestore() {
  if (entityData->handleSubentities) HandleSubentities();
  RestoreEntityState();
}

void Entity::RestoreEntityState() {
  SetLastHitBy(entityData->lastHitBy.Value());
  // A transformation is not resumed after a restore: the entity goes back to idle with a fixed
  // rotation. New and revived entities are left alone.
  if (!newEntity() && entityData->entityState == EntityFsmStateName::Transforming) {
    entityData->entityState = EntityFsmStateName::Idle;
    object()->SetEulerAngles(GlobalVar::baseStationTargetRotation);
  }
  // This is a copy because `SetEntityState` may change the record while it runs.
  const std::string savedState = entityData->entityState;
  if (!savedState.empty() && savedState != entityState()) SetEntityState(savedState);
  // Death comes last so that it wins over whatever state was saved.
  if (isDead() && entityStateFsm()) entityStateFsm()->SetState(EntityFsmStateName::Death);
}

void Entity::Revive(float hp) {
  SetIsDead(false);
  // The flag is up only around the registry call, so that the row's defaults apply again. It is
  // lowered afterwards, or later restore steps would take the entity for a new one.
  objectData->newEntity = true;
  if (hitPoint_) hitPoint_->SetValue(hp);
  const Handle<EntityManager> manager = EntityManager::Instance();
  if (!entityData->corpseId.empty()) {
    if (const Handle<Entity> corpse = manager->GetEntity(entityData->corpseId)) corpse->KillIt();
    entityData->corpseId.clear();
  }
  manager->OnEntityCreated(object());
  objectData->newEntity = false;
}

List<Handle<Entity>> Entity::SubEntities() const {
  if (!entityData->subEntities) return {};
  // Dead sub-entities are left out of the result but stay in the stored list.
  return entityData->subEntities->value().Where([](Handle<Entity> entity) { return !entity->isDead(); });
}

void Entity::AddSubentity(Handle<Entity> entity) {
  if (!entityData->subEntities) entityData->subEntities = MakeRef<EntityListRef>();
  entityData->subEntities->Add(entity);
  HandleSubentity(entity);
}

void Entity::HandleSubentities() {
  for (const Handle<Entity>& entity : SubEntities()) HandleSubentity(entity);
}

void Entity::HandleSubentity(Handle<Entity> entity) {
  // No entity, a row without these parameters or an empty parent name all leave the sub-entity
  // where it is, as does a part that cannot be found.
  const auto parameters = entity ? entity->entityConfig()->GetParameters<EntityConfig::SubentityParams>() : nullptr;
  if (!parameters || parameters->parentName.empty()) return;
  if (const Handle<SceneObject> anchor = FindRecursively(object(), parameters->parentName)) {
    // An existing follower is reused, so calling this again, as after a restore, only sets its
    // target anew.
    entity->AddOrGetComponent<TransformFollow>()->SetTarget(anchor);
  }
}

}  // namespace tide
