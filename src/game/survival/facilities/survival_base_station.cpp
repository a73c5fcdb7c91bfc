/*
 * Carries the camp base through its two transformations, each a routine that spans many frames.
 * Unfolding marks the base and its facilities as transforming, waits for the opening animation and
 * returns them to idle. Packing waits for the closing animation, gathers the records of the base
 * and its facilities into one car record, then removes the base and creates the car from that
 * record. Both paths share one transform state, which is reset if the base disappears midway.
 */
#include "game/survival/facilities/survival_base_station.h"

#include "engine/anim/clip_player.h"
#include "engine/fsm/state_machine.h"
#include "engine/nav/navigation.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/global_var.h"
#include "game/core/routine_helpers.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/units/control/selection_manager.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/records/component_records.h"
#include "game/world/records/facility_records.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

namespace {
constexpr char kAnimatedObjectVariable[] = "Model";
}

REFLECT(SurvivalBaseStation) {
  FIELD(craftingPivot);
  FIELD(cookingPivot);
  FIELD(resourceBoxPivot);
  FIELD(transformationFacilityPivot);
  FIELD(animFsm);
}

void SurvivalBaseStation::OnWake() {
  // A state machine set in advance wins; the lookup on this object is only the fallback.
  if (!animFsm) animFsm = GetComponent<StateMachine>();
  if (const Handle<ClipPlayer> animation = GetComponentInChildren<ClipPlayer>()) {
    animFsm->variables[kAnimatedObjectVariable] = animation->object();
  }
}

void SurvivalBaseStation::OnEntityCreated() {
  // Only a new entity writes its level to the stage. For one that is not new, the stage's base
  // level stays as it is.
  if (entity()->newEntity()) StageDataManager::Instance()->SetBaseLevel(entity()->level());
}

void SurvivalBaseStation::OnEntityDisappearing() {
  // A base that is destroyed while it packs must not come back as a car.
  StopAllRoutines();
  transformingState_ = TransformingState::None;
  // Pack may have been stopped between its two SetNavmeshEnable calls, which would leave the cut
  // switched off.
  if (const Handle<NavMeshColliderCut> cut = GetComponent<NavMeshColliderCut>()) cut->SetEnabled(true);
}

void SurvivalBaseStation::SetTransformState(TransformingState state) {
  // Both directions give the entities the same Transforming state, so only this field tells
  // opening from packing.
  transformingState_ = state;
  const std::string name =
      state == TransformingState::None ? EntityFsmStateName::Idle : EntityFsmStateName::Transforming;
  entity()->SetEntityState(name);
  for (const Handle<Entity>& facility : entity()->SubEntities()) facility->SetEntityState(name);
}

void SurvivalBaseStation::SetNavmeshEnable(bool enable) {
  const Handle<NavMeshColliderCut> cut = GetComponent<NavMeshColliderCut>();
  if (!cut) return;
  cut->SetEnabled(enable);
  cut->ForceUpdate();
  Navigation::FlushCuts();
}

void SurvivalBaseStation::PlayOpenAnim() { StartRoutine(Open()); }

Routine SurvivalBaseStation::Open() {
  StartOpen.SafeInvoke();
  SetTransformState(TransformingState::TransformingToBase);
  animFsm->SetState("Open");
  // The routine is suspended here. If the base disappears meanwhile, StopAllRoutines ends it and
  // OpenCompleted is not raised.
  co_await WaitForFsmStateFinished(animFsm, "Opened");
  SetTransformState(TransformingState::None);
  OpenCompleted.SafeInvoke();
}

void SurvivalBaseStation::TransformToCar() {
  // A second request during packing is dropped; otherwise two routines would run and each would
  // create a car.
  if (transformingState_ != TransformingState::TransformingToCar) StartRoutine(Pack());
}

Routine SurvivalBaseStation::Pack() {
  Entity& base = *entity();
  StartClose.SafeInvoke();
  SetTransformState(TransformingState::TransformingToCar);
  // Base and car change places on the spot, so neither shows an effect; MakeCarRecord sets the
  // same for the car.
  base.SetAppearEffect(EntityAppearEffect::None);
  base.SetDisappearEffect(EntityDisappearEffect::None);
  if (base.effectHandler()) base.effectHandler()->RemoveAllStatus(true);
  // Stays off through the closing animation; Pack switches it back on once the car's record has
  // been made.
  SetFacilitiesAvailable(false);

  animFsm->SetState("Close");
  co_await WaitForFsmStateFinished(animFsm, "Transformed");
  SetNavmeshEnable(false);
  co_await NextFrame();

  // The selection is captured before the base is deselected, so that the capture can still include
  // it. GiveWayToCar resumes it after the car has taken over.
  SelectionManager::Instance()->CaptureSelectedEntities();
  SelectionManager::Instance()->DeselectEntity(&base);
  SetTransformState(TransformingState::None);
  CloseCompleted.SafeInvoke();
  const Ref<EntityData> record = MakeCarRecord();
  SetNavmeshEnable(true);
  SetFacilitiesAvailable(true);
  GiveWayToCar(record);
}

void SurvivalBaseStation::SetFacilitiesAvailable(bool available) {
  for (const Handle<Entity>& subentity : entity()->SubEntities()) {
    if (const auto facility = subentity->GetComponent<SurvivalProductionFacility>()) facility->available = available;
  }
}

void SurvivalBaseStation::ExtractSubentitiesData(Entity& subentity, Records& dictionary) {
  subentity.ExtractComponentData();
  // The row id is the key, so the map holds one record for each id: a second subentity with the
  // same id would replace the first.
  dictionary[subentity.entityConfigId()] = subentity.objectData;
}

Ref<EntityData> SurvivalBaseStation::MakeCarRecord() {
  Entity& base = *entity();
  const Ref<EntityData> record = EntityData::NewObjectData(base.transformationId());

  const Ref<EntityBasicData> basic = record->Add<EntityBasicData>();
  basic->team = GlobalVar::Team::PlayerTeam;
  basic->appearEffect = EntityAppearEffect::None;
  basic->disappearEffect = EntityDisappearEffect::None;
  // Hit points travel as an absolute value: a base with 80 left becomes a car with 80, and the car
  // hands its own value back when it unfolds.
  record->Add<AttackableData>()->hp = base.hitPoint()->value();
  const Ref<TransformData> transform = record->Add<TransformData>();
  transform->position = object()->position();
  transform->rotation = object()->eulerAngles();

  // Taken this late because production goes on while the base closes.
  Records& packed = record->Add<MainCampCarData>()->facilitiesDataDict;
  // The base is packed beside its facilities because the car looks for it among these records when
  // it unfolds.
  ExtractSubentitiesData(base, packed);
  for (const Handle<Entity>& facility : base.SubEntities()) ExtractSubentitiesData(*facility, packed);
  return record;
}

void SurvivalBaseStation::GiveWayToCar(const Ref<EntityData>& record) {
  Entity& base = *entity();
  // The record must be finished by now, as it was read from the live base. The car is created only
  // after the base has gone, and its subentities are handled last, once the id and the selection
  // have passed over.
  base.DisappearDirectly(false);
  const Handle<Entity> car = EntityFactory::Default()->CreateEntity(record, true)->GetComponent<Entity>();
  base.MorphAssignNewId(car);
  SelectionManager::Instance()->ResumeSelectedEntities();
  car->HandleSubentities();
}

}  // namespace tide
