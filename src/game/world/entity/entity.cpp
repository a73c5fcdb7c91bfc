/*
 * Joins the parts of one game object into an entity: configuration, flags, hit points, colliders,
 * model, command and state. Flags are kept in `entityData`, and setters that affect how the entity
 * is seen or found go through UpdateProperty, which works out layers, fog and highlight again.
 * Related components are looked up when first needed and then cached. The state is read from a
 * state machine if `useEntityStateFsm` is set, and from `entityData` otherwise. Other code hears
 * of changes through the entity's events and the PropertyChangingNotifier.
 */
#include "game/world/entity/entity.h"

#include "engine/anim/clip_player.h"
#include "engine/fog/fog_notifier.h"
#include "engine/fog/fog_of_war_unit.h"
#include "engine/fsm/state_machine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/combat/attackable_component.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/global_var.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/presentation/effects/status_effect_vfx_player.h"
#include "game/presentation/materials/fade_material.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/ui/stage/minimap/minimap_icon.h"
#include "game/units/animation/animation_state_handler.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/highlight_helper.h"
#include "game/world/entity/hit_point.h"
#include "game/world/records/data_synchronizer_group.h"

namespace tide {

namespace {

constexpr std::string_view kStateMachineName = "1StateFSM";

/// A lookup that found nothing is tried again, since components arrive after the entity has woken.
template <class T, class Find>
Handle<T> Cached(Handle<T>& cache, Find find) {
  if (!cache) cache = find();
  return cache;
}

/// The same for a component of the entity's own object, which is looked for again only once the object's
/// components have changed since it was missed: most entities have no status effects or fog, and their saves ask.
template <class T>
Handle<T> CachedOwn(const SceneObject& object, Handle<T>& cache, uint64_t& missedAt) {
  // `missedAt` is the components' version at the last failed search. After a miss at version 7,
  // calls return null without searching until the version is no longer 7.
  if (cache || missedAt == object.componentsVersion()) return cache;
  cache = object.GetComponent<T>();
  if (!cache) missedAt = object.componentsVersion();
  return cache;
}

template <class T>
void StoreAndAnnounce(Entity& entity, const std::string& name, T& field, T value) {
  // Setting the value it already has is silent, so listeners hear only of real changes.
  if (field == value) return;
  const T oldValue = std::exchange(field, value);
  // The field is already changed at this point, so without a notifier only the announcement is
  // lost.
  if (const Handle<PropertyChangingNotifier> notifier = PropertyChangingNotifier::Instance()) {
    notifier->NotifyPropertyChanging<T>(&entity, name, oldValue, value);
  }
}

int LayerOf(const Entity& entity) {
  using namespace GlobalVar::Layers;
  // Buildings are tested before units, so an entity that counts as both gets a facility layer.
  // Each team other than the player's is given the enemy layer, and what is neither building nor
  // unit gets the resource layer whatever its team.
  if (entity.IsBuilding()) return entity.IsPlayerTeam() ? allyFacilityLayer() : enemyFacilityLayer();
  if (entity.isUnit()) return entity.IsPlayerTeam() ? allyUnitLayer() : enemyUnitLayer();
  return resourcesLayer();
}

Color HighlightColorOf(const Entity& entity) {
  if (entity.IsResource()) return GlobalVar::SelectionColor::Resource;
  return entity.IsPlayerTeam() ? GlobalVar::SelectionColor::Player : GlobalVar::SelectionColor::Enemy;
}

}  // namespace

REFLECT(Entity) {
  FIELD(objectData);
  FIELD(entityData);
  FIELD(enableFSM);
  FIELD(debug_place_directly_in_scene);
  FIELD(targetingPosition);
  FIELD(collectRangeModifier);
  FIELD(minimapIcon);
  FIELD(overridedMaxHp);
  FIELD(model);
  FIELD(entityCollider_);
  METHOD(KillIt);
  METHOD(Damage);
}

// A null entity is allowed and gives a null `obj`.
EntityEventArgs::EntityEventArgs(Handle<Entity> entity) : entity(entity), obj(entity ? entity->object() : nullptr) {}

std::string Entity::ToString() const { return name() + " " + entityConfigId(); }

void Entity::RaiseEntityDeathEvent() { EntityDeath.SafeInvoke(*this, {this}); }

void Entity::RaiseEntityStatModifierChangedEvent() { EntityStatModifierChanged.SafeInvoke(*this, {this}); }

void Entity::ExtractComponentData() { dataSynchronizerGroup()->ExtractComponentData(); }

// Team and flags.

void Entity::SetTeam(int team) {
  entityData->team = team;
  // The layer, the collider's group, the fog vision and the highlight colour all depend on the
  // team.
  UpdateProperty();
}

bool Entity::IsPlayerTeam() const { return team() == GlobalVar::Team::PlayerTeam; }
bool Entity::IsEnemyTeam() const { return team() == GlobalVar::Team::EnemyTeam; }

void Entity::SetIsDead(bool dead) {
  entityData->isDead = dead;
  // A dead entity must no longer be found through its collider. Passing false switches the
  // collider on again.
  if (const Handle<Collider> collider = entityCollider()) collider->SetEnabled(!dead);
}

void Entity::SetSelected(bool selected) {
  if (selected != Selected()) {
    // Announced before the flag is stored, the reverse of StoreAndAnnounce: code that reads
    // Selected() during this call still gets the old value.
    PropertyChangingNotifier::Instance()->NotifyPropertyChanging<bool>(this, "Selected", Selected(), selected);
  }
  entityData->selected = selected;
}

void Entity::SetNotOccupySpace(bool value) {
  entityData->notOccupySpace = value;
  UpdateProperty();
}

void Entity::SetMovementEnabled(bool value) {
  if (value == movementEnabled()) return;
  entityData->movementAIEnabled = value;
  if (!value) UpdateProperty();
}

void Entity::SetUpkeep(float upkeep) { StoreAndAnnounce(*this, "upkeep", upkeep_, upkeep); }
void Entity::SetCampfireAuraCount(int count) {
  StoreAndAnnounce(*this, "campfireAuraCount", campfireAuraCount_, count);
}
void Entity::SetFocusing(bool focusing) { StoreAndAnnounce(*this, "focusing", focusing_, focusing); }

void Entity::UpdateProperty() {
  // Only the switching off is done here. An entity that does occupy space keeps its cut as it is.
  if (notOccupySpace()) {
    if (const Handle<NavMeshColliderCut> cut = GetComponent<NavMeshColliderCut>()) cut->SetEnabled(false);
  }
  UpdateLayers();
  UpdateFogUnit();
  if (const Handle<HighlightHelper> highlight = highlightHelper())
    highlight->SetHighlightColor(HighlightColorOf(*this));
}

void Entity::UpdateLayers() {
  const int layer = LayerOf(*this);
  object()->SetLayer(layer);
  if (const Handle<Collider> collider = entityCollider()) {
    // The collider may sit on a child object, which has a layer of its own.
    collider->object()->SetLayer(layer);
    // The collider carries the side of the entity that a scan finds through it, so that a scan for a unit that turns
    // its own side away passes over it; a collider that a scan would take for another entity's carries none.
    collider->SetGroup(collider->GetComponentInParent<Entity>().get() == this ? team() : Collider::kNoGroup);
  }
  if (!model) return;
  model->SetLayer(layer);
  // Renderers may sit on objects below the model, so each of their objects is given the layer too.
  for (const Handle<Renderer>& renderer : model->GetComponentsInChildren<Renderer>())
    renderer->object()->SetLayer(layer);
}

void Entity::UpdateFogUnit() {
  const Handle<FogOfWarUnit> vision = fogUnit();
  if (!vision) return;
  const float radius = GameFormula::GetFogOfWarUnitRadius(*this);
  // Only the player's entities with a positive radius see through the fog. A player's entity with
  // radius 0 goes on below like an enemy's, where the fog hides its canvas.
  vision->SetEnabled(IsPlayerTeam() && radius > 0);
  if (vision->enabled()) {
    vision->radius = radius;
    return;
  }
  hudCanvas = GetComponentInChildren<Canvas>(true);
  if (!hudCanvas) return;
  const Handle<FogNotifier> notifier = AddOrGetComponent<FogNotifier>();
  // UpdateProperty can come through here many times, at each change of team for example, hence
  // AddOnce and not Add.
  notifier->FogEntered.AddOnce(this, &Entity::OnEnterFog);
  notifier->FogExited.AddOnce(this, &Entity::OnExitFog);
}

void Entity::OnEnterFog() {
  // UpdateFogUnit looks the canvas up afresh and may find none while the subscription from an
  // earlier call still stands.
  if (hudCanvas) hudCanvas->SetEnabled(false);
}

void Entity::OnExitFog() {
  if (hudCanvas) hudCanvas->SetEnabled(true);
}

// Kinds.

bool Entity::HasProperty(EntityPropertyFlag flags) const { return HasAnyFlag(entityConfig()->property, flags); }
bool Entity::isUnit() const { return entityConfig()->IsUnit(); }
bool Entity::IsSurvival() const { return entityConfig()->IsSurvival(); }
bool Entity::IsHero() const { return entityConfig()->IsHero(); }
// The team counts as well as the configuration: an enemy's unit of a controllable kind answers
// false.
bool Entity::IsPlayerControllable() const { return entityConfig()->IsPlayerControllable() && IsPlayerTeam(); }
bool Entity::IsBuilding() const { return entityConfig()->IsBuilding(); }
bool Entity::IsResource() const { return entityConfig()->IsResource(); }
bool Entity::IsBaseStation() const { return HasProperty(EntityPropertyFlag::BaseStation); }
bool Entity::IsMainCamp() const { return HasProperty(EntityPropertyFlag::MainCamp); }
bool Entity::IsCraftingFacility() const { return HasProperty(EntityPropertyFlag::CraftingFacility); }
bool Entity::IsCookingFacility() const { return HasProperty(EntityPropertyFlag::CookingFacility); }
bool Entity::IsTransformFacility() const { return HasProperty(EntityPropertyFlag::TransformationFacility); }
// Goes by these flags alone, so a building that has none of them is not a facility.
bool Entity::IsFacility() const {
  return IsMainCamp() || IsCraftingFacility() || IsCookingFacility() || IsTransformFacility();
}
bool Entity::IsMainCampCar() const { return HasProperty(EntityPropertyFlag::MainCampCar); }
bool Entity::IsCampfire() const { return HasProperty(EntityPropertyFlag::Campfire); }
bool Entity::IsItemStorage() const { return HasProperty(EntityPropertyFlag::ItemStorage); }
bool Entity::IsConstruction() const { return entityConfig()->IsConstruction(); }
// Judged by the configured top speed only; `movementEnabled` plays no part.
bool Entity::CanMove() const { return entityConfig()->maxSpeed > 0; }

// An entity whose configuration has no facility parameters is at level 0.
int Entity::level() const {
  const auto parameters = entityConfig()->GetParameters<EntityConfig::FacilityParams>();
  return parameters ? parameters->level : 0;
}

std::string Entity::transformationId() const {
  const auto parameters = entityConfig()->GetParameters<EntityConfig::TransformationParams>();
  return parameters ? parameters->transformationId : std::string();
}

// Hit points and geometry.

float Entity::maxHp() const { return overridedMaxHp > 0 ? overridedMaxHp : entityConfig()->hp; }

void Entity::SetHitPoint(Handle<HitPoint> hitPoint) {
  // The old component is let go first, so that its health and death no longer reach this entity.
  // That order also keeps a single subscription when the same component is set twice. Passing null
  // only detaches.
  if (hitPoint_) {
    hitPoint_->OnChangedHealth.Remove(this, &Entity::OnHealthChanged);
    hitPoint_->OnDeath.Remove(this, &Entity::OnHitPointReachedZero);
  }
  hitPoint_ = hitPoint;
  if (hitPoint_) {
    hitPoint_->OnChangedHealth.Add(this, &Entity::OnHealthChanged);
    hitPoint_->OnDeath.Add(this, &Entity::OnHitPointReachedZero);
  }
}

void Entity::SetAttackable(Handle<AttackableComponent> attackable) {
  if (attackable_) attackable_->BeingAttacked.Remove(this, &Entity::OnBeingAttacked);
  attackable_ = attackable;
  if (attackable_) attackable_->BeingAttacked.Add(this, &Entity::OnBeingAttacked);
}

Handle<Collider> Entity::entityCollider() const {
  // The field is also filled from authored data, and a collider given there goes before the search
  // through the children.
  return Cached(entityCollider_, [&] { return GetComponentInChildren<Collider>(); });
}

void Entity::SetEntityCollider(Handle<Collider> collider) {
  // The replaced collider gives up its group, or a scan would go on taking it for this entity's
  // side. The new one takes over the layer here, while its group comes from UpdateLayers.
  if (entityCollider_ && entityCollider_ != collider) entityCollider_->SetGroup(Collider::kNoGroup);
  entityCollider_ = collider;
  if (collider) collider->object()->SetLayer(object()->layer());
}

float Entity::Radius() const { return GetShortestRadius(entityCollider()); }

Vec3 Entity::center() const { return object()->TransformPoint(GetCenter(entityCollider())); }

// Not the origin of the object: an authored targeting point goes first, and the collider's centre
// is used without one.
Vec3 Entity::position() const { return targetingPosition ? targetingPosition->position() : center(); }

// Sibling components.

Handle<DataSynchronizerGroup> Entity::dataSynchronizerGroup() const {
  return CachedOwn(*object(), dataSynchronizerGroup_, dataSynchronizerGroupMissedAt_);
}

Handle<StatusEffectHandler> Entity::effectHandler() const {
  return CachedOwn(*object(), effectHandler_, effectHandlerMissedAt_);
}

Handle<StatusEffectVFXPlayer> Entity::effectVFXPlayer() const {
  // Asking for it adds the component if it is missing, whereas `effectHandler` only looks for one.
  return Cached(effectVFXPlayer_, [&] { return AddOrGetComponent<StatusEffectVFXPlayer>(); });
}

Handle<FadeMaterial> Entity::fadeMaterial() const {
  return Cached(fadeMaterial_, [&] { return AddOrGetComponent<FadeMaterial>(); });
}

Handle<HighlightHelper> Entity::highlightHelper() const {
  // A miss is not remembered, so an entity without a helper searches its children at each call.
  // The version that CachedOwn compares covers only the entity's own object, and would not tell of
  // a component added to a child.
  return Cached(highlightHelper_, [&] { return GetComponentInChildren<HighlightHelper>(); });
}

Handle<HitPointBar> Entity::hitPointBar() const {
  return Cached(hitPointBar_, [&] { return GetComponentInChildren<HitPointBar>(true); });
}

Handle<FogOfWarUnit> Entity::fogUnit() const { return CachedOwn(*object(), fogUnit_, fogUnitMissedAt_); }

// The model.

void Entity::SetModel(Handle<SceneObject> newModel) {
  model = newModel;
  // The handler is sought on the new model straight away, so `newModel` must not be null.
  animationStateHandler = model->AddOrGetComponent<AnimationStateHandler>();
}

void Entity::PlayAnimationDirectly(const std::string& animName, bool loop, float fadeTime) {
  if (!modelAnimation) return;
  modelAnimation->cullingType = AnimationCullingType::AlwaysAnimate;
  const Ref<AnimationState> state = modelAnimation->GetState(animName);
  // A missing clip is logged and whatever is playing goes on.
  if (!state) {
    Log::Error("Animation not found:{} Entity:{}", animName, name());
    return;
  }
  // The mode is stored in the state and outlasts this call, so it is set each time and not only
  // for loops.
  state->wrapMode = loop ? WrapMode::Loop : WrapMode::ClampForever;
  modelAnimation->CrossFadeQueued(animName, fadeTime, QueueMode::PlayNow);
}

void Entity::SetModelMaterial(Ref<Material> material, bool useOriginalTexture) {
  if (!model) return;
  // The originals go back first. Otherwise a second call would record the first replacement as the
  // original, and a later reset would bring back the wrong material.
  ResetModelMaterial();
  const auto replace = [&](const Ref<Material>& original) {
    // Either all slots share the given material, or each gets a copy of it with the texture of the
    // material it replaces. The given material itself is not changed.
    if (!useOriginalTexture) return material;
    const Ref<Material> copy = material->Copy();
    copy->SetMainTexture(original->mainTexture());
    return copy;
  };
  for (const Handle<Renderer>& renderer : model->GetComponentsInChildren<Renderer>()) {
    // Particle systems keep their materials, and as they are not recorded, a reset does not touch
    // them either.
    if (renderer.Is<ParticleSystem>()) continue;
    // Recorded before the swap, with one entry per slot: a renderer with three materials gets
    // three replacements and later its own three back.
    modelMaterials[renderer] = renderer->sharedMaterials();
    renderer->SetSharedMaterials(renderer->sharedMaterials().Select(replace));
  }
}

void Entity::ResetModelMaterial() {
  for (const auto& [renderer, materials] : modelMaterials) {
    // Passes over renderers that are gone or no longer under the present model, as happens once
    // SetModel has put another in its place.
    if (renderer && renderer->object()->IsChildOf(model)) renderer->SetSharedMaterials(materials);
  }
}

// Commands.

Ref<UnitCommandArgs> Entity::currentCommand() const {
  // An entity without a receiver answers as if it had no command, so callers need not test for the
  // receiver.
  return commandReceiver ? commandReceiver->currentCommand : nullptr;
}

Handle<Entity> Entity::commandTargetEntity() const {
  return commandReceiver ? commandReceiver->currentCommandTargetEntity.entity() : nullptr;
}

Vec3 Entity::commandTargetPosition() const {
  // Infinity is what ActionTarget takes for no point. FsmSendMove hands this value to the
  // behaviour target, which is then not valid.
  return commandReceiver ? commandReceiver->currentCommandTargetPosition : Vec3::infinity;
}

Ref<List<Ref<CommandButtonConfig>>> Entity::availableCommands() const {
  const List<std::string>& ids = entityConfig()->commands;
  // A hero's list exists in any case, since its skill button is added to it.
  if (!availableCommands_ && (!ids.empty() || IsHero())) {
    // Built once and kept. Callers get this very list and not a copy, so a button added to it
    // stays for this entity and leaves the configured ids alone.
    availableCommands_ = MakeRef<List<Ref<CommandButtonConfig>>>(
        ids.Select([](const std::string& id) { return GameConfigManager::Instance()->commandConfig[id]; }));
  }
  return availableCommands_;
}

bool Entity::CanReceiveCommand(const Ref<UnitCommandArgs>& args) {
  const bool onlyInstant = entityStateProperty().commandEligibility == EntityCommandEligibility::Disable;
  // Without a command the question is a general one: would the present state take a command that
  // is not instant?
  if (!args) return !onlyInstant;
  if (onlyInstant && !args->IsInstant()) return false;
  // Decides for each command that gets this far during an upgrade, so ShowFacilityPopup is then
  // accepted without a look at its target.
  if (entityState() == EntityFsmStateName::Upgrading) return args->commandType != UnitCommandType::TransformToCar;
  if (args->commandType != UnitCommandType::ShowFacilityPopup) return true;
  const Ref<UnitTargetingCommandArgs> targeting = args.As<UnitTargetingCommandArgs>();
  // The popup is about a certain facility, so the command must be of the targeting kind and still
  // have its target.
  return targeting && targeting->target.Value();
}

// State.

Handle<StateMachine> Entity::entityStateFsm() const {
  // If several machines bear the name, the first one found is used.
  return Cached(entityStateFsm_, [&] { return StateMachine::FindAll(*object(), kStateMachineName).ElementAtSafe(0); });
}

const std::string& Entity::entityState() const {
  // Static because a reference is returned, and a local string would be gone by the time the
  // caller reads it.
  static const std::string kNoState;
  if (!useEntityStateFsm) return entityData->entityState;
  // Reads the cached handle and does not call entityStateFsm(), so asking for the state never
  // starts a search. The name is empty until a lookup has found the machine.
  return entityStateFsm_ ? entityStateFsm_->activeStateName() : kNoState;
}

void Entity::SetEntityState(const std::string& state) {
  if (useEntityStateFsm) {
    // The machine works with events and not with state names, so the name is translated first. No
    // announcement is made on this path.
    FsmSendEventDirectly(EntityFsm::StateNameToEventName(state));
  } else {
    entityData->entityState = state;
    AnnounceState(state);
  }
}

void Entity::AnnounceState(const std::string& state) {
  const EntityStateChangedEventArgs change{previousEntityState, state};
  EntityStateChanged.SafeInvoke(*this, change);
  // Updated after the listeners have run, so during the event it still names the state being left.
  // Going from A to B to C announces A to B, then B to C.
  previousEntityState = change.to;
}

const EntityFsmStateProperty& Entity::entityStateProperty() const {
  const std::string& state = entityState();
  // Comparing the name is much cheaper than hashing it, and states change far less often than they are asked about.
  if (!stateProperty_ || stateProperty_->stateName != state) stateProperty_ = &EntityFsm::GetStateProperty(state);
  return *stateProperty_;
}

bool Entity::FsmSendEvent(const std::string& eventName) {
  // Sent without asking whether the present state may be left, so the answer is true whatever the
  // machine makes of the event.
  FsmSendEventDirectly(eventName);
  return true;
}

void Entity::FsmSendEventDirectly(const std::string& eventName) {
  // Stored before the event is sent, so `entityData` names the requested state even for an entity
  // without a machine.
  entityData->entityState = EntityFsm::EventNameToStateName(eventName);
  // The lookup also fills the cache that entityState() reads.
  if (const Handle<StateMachine> machine = entityStateFsm()) machine->SendEvent(eventName);
}

}  // namespace tide
