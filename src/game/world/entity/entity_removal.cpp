/*
 * Takes an entity from a hit to its departure from the stage. A death raises its events and then
 * goes through the state machine, or straight to Disappear when there is none; DisappearDirectly
 * bypasses the machine. Disappear does its work once, plays the effect and ends in LeaveStage,
 * which releases the object to the pool or parks it for a revival. Morph uses the same departure,
 * but creates a successor that takes over the old id.
 */
#include "engine/anim/clip_player.h"
#include "game/combat/attack_damage_info.h"
#include "game/core/timing/timer.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/debug/tools/profiler_util.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/materials/fade_material.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/records/component_records.h"
#include "game/world/records/data_synchronizer_group.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {

/// The label in the damage records for what game code and cheats take.
constexpr char kDirectDamageSource[] = "Editor";
constexpr float kDisappearCrossFade = 0.3f;

}  // namespace

// Damage.

void Entity::OnBeingAttacked(Object& sender, const DamageEventArgs& args) {
  // Stored before the event, so listeners see the value for this hit. RememberAttack uses it to
  // alert the player only to hits out of view; without a camera control every hit counts as out of
  // view.
  IsInViewFrustumWhenBeingAttacked =
      CameraGestureControl::Exists() && CameraGestureControl::Instance()->IsTargetInViewFrustum(object());
  EntityBeingAttacked.Invoke(sender, args);
}

void Entity::RememberAttack(const DamageEventArgs& args) {
  SetLastHitBy(args.damageInfo.source);
  SetLastHitTime(SurvivalTimeManager::Instance()->ElapsedRealTime());
  const std::string& message = entityConfig()->beingAttackedMsg;
  if (!IsPlayerTeam() || message.empty() || IsInViewFrustumWhenBeingAttacked) return;
  if (const Handle<AlertInfoUI> alerts = AlertInfoUI::instance()) {
    alerts->ShowMessage(message, "being_attacked_" + id(), 0, AlertInfoUI::AlertInfoBoxButtonType::BeingAttacked, this);
  }
}

void Entity::OnHealthChanged(float value) { EntityHpModified.Invoke(*this, {value, object()}); }

void Entity::RecordHealthChange(const StatChangeEventArgs& change) {
  // Amounts are summed with their sign: a loss of 30 and a gain of 10 from one source leave -20.
  // Changes without a source are not recorded.
  if (!change.source.empty()) StageDataManager::Instance()->DamageRecords()[change.source] += change.amount;
  if (change.amount < 0) SetLastDamageReceivedTime(SurvivalTimeManager::Instance()->ElapsedRealTime());
}

void Entity::KillIt() {
  if (hitPoint_) {
    // Takes exactly what is left, such as 35 from 35, so the death comes about through the hit
    // points. Without them the handler is called directly.
    hitPoint_->Subtract(hitPoint_->value(), kDirectDamageSource);
  } else {
    OnHitPointReachedZero({});
  }
}

void Entity::Damage() { hitPoint_->Subtract(1, kDirectDamageSource); }

// Death and disappearance.

void Entity::OnHitPointReachedZero(const StatChangeEventArgs&) {
  // The flag is set before any event is raised, so a listener that deals more damage cannot start
  // the death again.
  if (isDead()) return;
  SetIsDead(true);
  shouldIncrementDeathCount = true;
  countAsDeath = true;
  const EntityDeathEventArgs death{this};
  EntityHitPointReachedZero.SafeInvoke(*this, death);
  EntityWillDisappear.SafeInvoke(*this, death);
  // References let go of the entity at this event, so listeners of the two events before it can
  // still reach it through them.
  EntityDeath.SafeInvoke(*this, death);
  PrepareDisappear();
}

void Entity::PrepareDisappear() {
  if (entityStateFsm()) {
    FsmSendEvent(EntityFsm::StateNameToEventName(EntityFsmStateName::Death));
  } else {
    Disappear();
  }
}

void Entity::DisappearDirectly(bool countsAsDeath) {
  SetIsDead(true);
  shouldIncrementDeathCount = false;
  countAsDeath = countsAsDeath;
  const EntityDeathEventArgs death{this};
  EntityHitPointReachedZero.SafeInvoke(*this, death);
  EntityWillDisappear.SafeInvoke(*this, death);
  // Without this event an EntityRef keeps its hold, which Morph relies on: the reference has to be
  // there still when EntityMorphed points it to the successor.
  if (countsAsDeath) EntityDeath.SafeInvoke(*this, death);
  Disappear();
}

void Entity::Disappear() {
  // A second release would make the pool destroy the object. An entity that was kept to be revived and has since been
  // given up for good, such as a fallen hero of a cut-scene, still has to leave what kept it.
  if (std::exchange(disappeared_, true)) {
    if (keptForRevival_ && !CanBeRevived()) GiveUpKeptEntity();
    return;
  }
  // Noted now because the answer can change later; a second call compares the two to notice an
  // entity that was kept but has been given up.
  keptForRevival_ = CanBeRevived();
  RaiseEntityDisappearEvent();
  HandleDisappearEffect({this, &Entity::LeaveStage});
  // The event is emptied before its listeners run, so they are told once and do not carry over to
  // the object's next use. With a fade or animation this comes while the effect is still running.
  std::exchange(EntityDisappeared, {}).SafeInvoke(*this, {this});
}

void Entity::RaiseEntityDisappearEvent() { EntityDisappearing.SafeInvoke(*this, {this}); }

// None runs `finish` at once, Fade hands it to the fade, and Animation does so after the clip.
// Default does not run it.
void Entity::HandleDisappearEffect(Action<> finish) {
  fadeMaterial()->StopFading(true);
  switch (disappearEffect()) {
    case EntityDisappearEffect::None: finish(); break;
    case EntityDisappearEffect::Fade: fadeMaterial()->StartFading(false, finish); break;
    case EntityDisappearEffect::Animation: FadeOutAfterAnimation(finish); break;
    case EntityDisappearEffect::Default: break;
  }
}

void Entity::FadeOutAfterAnimation(Action<> finish) {
  const auto parameters = entityConfig()->GetParameters<EntityConfig::DisappearEffectParams>();
  const std::string clipName = parameters ? parameters->disappearAnimName : std::string();
  PlayAnimationDirectly(clipName, false, kDisappearCrossFade);
  const Ref<AnimationState> clip = modelAnimation ? modelAnimation->GetState(clipName) : nullptr;
  // The fade waits for the length of the clip, so a clip of 1.2 seconds delays it by 1.2. Without
  // a model animation or a matching clip the delay is 0.
  disappearTimer_ = Timer::StartSimpleTimer({this, [this, finish] { fadeMaterial()->StartFading(false, finish); }},
                                            clip ? clip->length() : 0);
}

void Entity::LeaveStage() {
  // Asked again because the effect takes time, and the entity may have been given up meanwhile.
  // The flag tells GiveUpKeptEntity whether the object still has to be released.
  parkedForRevival_ = CanBeRevived();
  if (!parkedForRevival_) ObjectPoolManager::Instance()->ReleaseObject(object());
  object()->SetActive(false);
}

void Entity::GiveUpKeptEntity() {
  keptForRevival_ = false;
  // OnEntityDisappearing leaves this subscription in place for an entity that can be revived, so
  // it ends here.
  dataSynchronizerGroup()->SetSubscribed(false);
  EntityManager::Instance()->ForgetKeptEntity(this);
  // Still fading out, it goes to the pool when the fade ends.
  if (std::exchange(parkedForRevival_, false)) ObjectPoolManager::Instance()->ReleaseObject(object());
}

void Entity::NotifyEntityDisappearingListeners() {
  for (const Handle<IEntityDisappearingListener>& listener : GetComponentsInChildren<IEntityDisappearingListener>()) {
    const Object* component = listener.As<Object>().get();
    if (!component) continue;
    ProfilerUtil::ProfilerBeginSample(component->className());
    // Caught for each listener, so that one that throws neither keeps the rest from being told nor
    // leaves the profiler sample open.
    try {
      listener->OnEntityDisappearing();
    } catch (const std::exception& error) {
      Log::Error("OnDeath error: {} from {} stacktrace: {}", error.what(), component->ToString(), StackTraceOf(error));
    }
    ProfilerUtil::ProfilerEndSample();
  }
}

// Clears what would otherwise pass to the next user of a pooled object. EntityMorphed is left
// alone, since Morph raises it after the departure and references still need it.
void Entity::OnEntityDisappearing() {
  StageSaveManager::Instance()->RemoveSaveRestoreRoutine({this, &Entity::OnSaveRestore});
  // `EntityDisappeared` has yet to be raised, and drops its listeners then.
  EntityBeingAttacked.Clear();
  EntityHpModified.Clear();
  EntityHitPointReachedZero.Clear();
  EntityDeath.Clear();
  EntityWillDisappear.Clear();
  EntityDisappearing.Clear();
  EntityStatModifierChanged.Clear();
  EntityStateChanged.Clear();
  SetLastHitBy(nullptr);
  SetFocusing(false);
  if (!CanBeRevived()) dataSynchronizerGroup()->SetSubscribed(false);

  // A morph leaves the sub-entities on the stage. Otherwise they go too, raising their own
  // EntityDeath only if this departure counts as a death.
  if (isMorphing || !entityData->subEntities) return;
  for (const Handle<Entity>& subEntity : entityData->subEntities->value()) subEntity->DisappearDirectly(countAsDeath);
}

// Morphing.

void Entity::Morph(const std::string& entityId, bool keepBasicData) {
  const Ref<EntityConfig> config = GameConfigManager::Instance()->entityConfig[entityId];
  if (!config) return;
  isMorphing = true;
  // Made while the entity is still on the stage, since it copies the present team, place and
  // health.
  const Ref<EntityData> record = MakeMorphRecord(*config, keepBasicData);

  // The pool may hand this very object out again as the successor.
  const std::string oldId = id();
  const Vec3 place = object()->position();
  const float oldHp = hitPoint_ ? hitPoint_->value() : 0;
  const float oldMaxHp = hitPoint_ ? hitPoint_->maxValue() : 0;

  SelectionManager::Instance()->CaptureSelectedEntities();
  DisappearDirectly(false);
  if (const Handle<SceneObject> created = EntityFactory::Default()->CreateEntity(record, true)) {
    created->SetPosition(place);
    const Handle<Entity> successor = created->GetComponent<Entity>();
    // The saved id is passed because id() may already be the successor's if the pool reused this
    // object.
    HandOverId(successor, oldId);
    const Handle<HitPoint> newHp = successor->hitPoint();
    // Keeps the share of health: 30 of 120 becomes 50 when the new maximum is 200. This uses the
    // successor's actual maximum, whereas the record was scaled by the configured one.
    if (newHp && oldMaxHp > 0) newHp->SetValue(newHp->maxValue() * oldHp / oldMaxHp);
  }
  isMorphing = false;
  SelectionManager::Instance()->ResumeSelectedEntities();
}

Ref<EntityData> Entity::MakeMorphRecord(const EntityConfig& config, bool keepBasicData) const {
  const Ref<EntityData> record = EntityData::NewObjectData(config.id);
  // A clone, so that the changes to team and appear effect below do not reach this entity's own
  // data.
  const Ref<EntityBasicData> basic = keepBasicData ? GameUtils::CloneData(entityData) : MakeRef<EntityBasicData>();
  basic->team = team();
  basic->appearEffect = EntityAppearEffect::None;
  record->componentData.Add(basic);

  const Ref<TransformData> transform = record->Add<TransformData>();
  transform->position = object()->position();
  transform->rotation = object()->eulerAngles();

  if (hitPoint_ && hitPoint_->maxValue() > 0 && config.hp > 0) {
    record->Add<AttackableData>()->hp = hitPoint_->value() / hitPoint_->maxValue() * config.hp;
  }
  return record;
}

void Entity::MorphAssignNewId(Handle<Entity> newEntity) { HandOverId(newEntity, id()); }

void Entity::HandOverId(Handle<Entity> newEntity, const std::string& id) {
  // The id must be assigned before the event: EntityRef compares the successor's id with its own
  // and then looks it up in the registry.
  EntityManager::Instance()->AssignNewEntityId(newEntity, id);
  EntityMorphed.Invoke(*this, {this, newEntity});
}

void Entity::MorphGetNewId() {
  EntityManager::Instance()->AssignNewEntityId(this, std::to_string(StageDataManager::Instance()->NewEntityId()));
  // With no successor named, references that hold this entity under its old id let go of it.
  EntityMorphed.Invoke(*this, {this, nullptr});
}

}  // namespace tide
