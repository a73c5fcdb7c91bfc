/*
 * Turns the packed car back into a base where it stands. The ground is tested first, for entities
 * inside the aura's box and for nav mesh along its edge. Then the car disappears, the base and its
 * facilities are created from the carried records, and the base takes over the car's identity and
 * selection. Without records a default base for the car's level is built. The records also pass
 * through the component's saved data, so a car can be saved while packed.
 */
#include "game/survival/facilities/survival_main_camp_car.h"

#include "engine/physics/collider.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/geometry/physics_util.h"
#include "game/core/global_var.h"
#include "game/data/entities/entity_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_base_station.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/selection_manager.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/areas/effect_aura.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/records/component_records.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// Raising this tests the edge more finely, at the cost of one more nav mesh query per side for
// each step.
constexpr int kProbesPerSide = 6;
constexpr int kPendingTries = 6;
/// How far beyond the footprint a hero is sent.
constexpr float kClearance = 3;

/// For an entity that comes out of the car: no fading, and the base attaches its facilities itself afterwards.
void MarkAsUnfolding(EntityBasicData& basic) {
  basic.isDead = false;
  basic.appearEffect = EntityAppearEffect::None;
  basic.disappearEffect = EntityDisappearEffect::None;
  basic.handleSubentities = false;
  basic.entityState = EntityFsmStateName::Transforming;
}

}  // namespace

REFLECT(SurvivalMainCampCar) {
  FIELD(canTransformColor);
  FIELD(cannotTransformColor);
  FIELD(timer);
}

void SurvivalMainCampCar::OnWake() {
  effectAura = GetComponentInChildren<EffectAura>();
  unit = GetComponentInParent<Unit>();
  // The wrapper is given a function, not a routine, so that each start can make a fresh one.
  pendingTransform_ = MakeRef<RoutineWrapper>(this, [this] { return UnpackWhenThereIsRoom(); });
}

void SurvivalMainCampCar::OnEntityCreated() {
  unit->FsmSendEventDirectly("ToTransform");
  if (unit->newEntity()) StageDataManager::Instance()->SetBaseLevel(unit->level());
}

// The saved record.

void SurvivalMainCampCar::ApplyData(const Ref<MainCampCarData>& record) {
  facilitiesDataDict = record->facilitiesDataDict;
}

Ref<IComponentData> SurvivalMainCampCar::ExtractData() {
  // Brings the saved component up to date with the map, the reverse of ApplyData.
  data()->facilitiesDataDict = facilitiesDataDict;
  return data();
}

void SurvivalMainCampCar::ForgetData() {
  Super::ForgetData();
  // Records left here would make the next use of this object unfold the previous car's camp.
  facilitiesDataDict.clear();
}

// Room.

List<Handle<Entity>> SurvivalMainCampCar::BlockingEntities() const {
  // The car stands in its own aura and must not block itself, nor do entities that take up no
  // space.
  return effectAura->affectingEntities().Where(
      [&](Handle<Entity> entity) { return entity.get() != unit.get() && !entity->notOccupySpace(); });
}

bool SurvivalMainCampCar::CanTransform() const {
  // A single entity is taken to be the car itself, so the blocking list is built only from two
  // upwards.
  if (effectAura->affectingEntities().count() >= 2 && !BlockingEntities().empty()) return false;
  return FootprintIsOnNavmesh();
}

bool SurvivalMainCampCar::FootprintIsOnNavmesh() const {
  // The aura's collider has to be a box. Its corners are walked in order, each side running to the
  // next corner and the last one back to the first.
  const List<Vec3> corners = PhysicsUtil::GetBottomVertices(effectAura->auraCollider().As<BoxCollider>());
  for (int side = 0; side < corners.count(); ++side) {
    for (int step = 0; step < kProbesPerSide; ++step) {
      // Runs from 0 to 5/6; the far corner is left out because the next side starts there. A side
      // 12 long is probed at 0, 2, 4, 6, 8 and 10. Only the edge is tested, not the inside.
      const float share = static_cast<float>(step) / kProbesPerSide;
      if (!GameUtils::IsInNavmesh(Lerp(corners[side], corners[(side + 1) % corners.count()], share))) return false;
    }
  }
  return true;
}

bool SurvivalMainCampCar::OrderPlayerUnitToMoveTheyAreTheOnlyEntityBlocking() {
  if (effectAura->affectingEntities().count() < 2) return false;
  const List<Handle<Entity>> blocking = BlockingEntities();
  // One blocker that is not a hero is enough to send no one, since moving the heroes would not
  // make room.
  if (!blocking.All([](Handle<Entity> entity) { return entity->IsHero(); })) return false;
  for (const Handle<Entity>& hero : blocking) {
    const Vec3 direction = (hero->object()->position() - position()).normalized();
    // The point starts well outside and is pulled back to the box's surface. For a hero along an
    // axis where the box reaches 4 and the radius is 5, it goes from 10 back to 4, and the hero is
    // sent to 7.
    const Vec3 edge = effectAura->auraCollider()->ClosestPoint(position() + direction * effectAura->radius() * 2);
    hero->commandReceiver->IssueMoveCommand(edge + direction * kClearance);
  }
  // Means that the heroes were the only obstacle, not that the ground is free yet; they still have
  // to walk.
  return true;
}

// Unpacking.

void SurvivalMainCampCar::PendingTransformToBaseStation() { pendingTransform_->StartRoutine(); }

Routine SurvivalMainCampCar::UnpackWhenThereIsRoom() {
  // Tests first and then waits a second, up to six times. If room appears after two waits,
  // unpacking starts at once. When the tries run out, TransformToBaseStation tests again and gives
  // up by itself.
  for (int tries = 0; tries < kPendingTries && !CanTransform(); ++tries) co_await WaitSeconds(1);
  TransformToBaseStation();
}

void SurvivalMainCampCar::TransformToBaseStation() {
  if (unit->isDead() || !CanTransform()) return;
  unit->SetAppearEffect(EntityAppearEffect::None);
  unit->SetDisappearEffect(EntityDisappearEffect::None);
  unit->commandReceiver->FinishCommand();
  if (unit->effectHandler()) unit->effectHandler()->RemoveAllStatus(true);
  // Captured while the car still exists, and resumed once the base has its id.
  SelectionManager::Instance()->CaptureSelectedEntities();
  unit->DisappearDirectly(false);

  const Handle<Entity> base = CreateBase();
  base->object()->SetPosition(position());
  // The packed records were given only the car's new position, so its heading is applied here.
  base->object()->SetRotation(object()->rotation());
  base->GetComponent<SurvivalBaseStation>()->PlayOpenAnim();
  unit->MorphAssignNewId(base);
  SelectionManager::Instance()->ResumeSelectedEntities();
  // Comes last because MarkAsUnfolding turned the automatic handling off, and the base needs its
  // list of new facilities first.
  base->HandleSubentities();
}

Handle<Entity> SurvivalMainCampCar::CreateBase() {
  if (facilitiesDataDict.empty()) return CreateDefaultBaseStation()->GetComponent<Entity>();

  List<Handle<Entity>> created;
  for (const std::string& configId : facilitiesDataDict.Keys()) {
    // An id without a usable record yields nothing and is left out of the camp.
    if (const Handle<SceneObject> made = CreateFacilityAndApplyData(configId))
      created.Add(made->GetComponent<Entity>());
  }
  // A filled map must contain the base station's record; SurvivalBaseStation packs it along with
  // the facilities.
  const Handle<Entity> base = created.Find([](Handle<Entity> entity) { return entity->IsBaseStation(); });
  // The packed list still points at the objects that the facilities had before.
  created.Remove(base);
  base->entityData->subEntities = SavableListHelper::ToEntityListRef(created);
  return base;
}

Handle<SceneObject> SurvivalMainCampCar::CreateFacilityAndApplyData(const std::string& facilityConfigId) {
  const Ref<EntityData> record = facilitiesDataDict.Get(facilityConfigId);
  if (!record || !record->entityConfig()) return nullptr;
  MarkAsUnfolding(*record->entityBasicData());
  // Only the base takes the car's hit points, so damage on the road carries over: packed at 80 and
  // hit for 30, it unfolds at 50. Facilities keep the values in their own records.
  if (HasFlag(record->entityConfig()->property, EntityPropertyFlag::BaseStation)) {
    record->Find<AttackableData>()->hp = unit->hitPoint()->value();
  }
  record->transformData()->position = position();
  return EntityFactory::Default()->CreateEntity(record, true);
}

Handle<SceneObject> SurvivalMainCampCar::CreateDefaultBaseStation() {
  const Ref<EntityData> record = EntityData::NewObjectData(GlobalVar::SpecialConfigIds::BaseStation(unit->level()));
  const Ref<EntityBasicData> basic = record->Add<EntityBasicData>();
  basic->team = unit->team();
  MarkAsUnfolding(*basic);
  record->Add<AttackableData>()->hp = unit->hitPoint()->value();
  record->Add<TransformData>()->position = position();
  return EntityFactory::Default()->CreateEntity(record, true);
}

}  // namespace tide
