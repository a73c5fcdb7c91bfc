#pragma once

#include "game/core/routine_helpers.h"
#include "game/world/entity/entity_listeners.h"
#include "game/world/records/component_data_synchronizer.h"
#include "game/world/records/facility_records.h"

namespace tide {

class EffectAura;
class Entity;
class Unit;

/// The packed base: a unit that carries the records of the base station and its facilities, and unfolds into them.
class SurvivalMainCampCar : public ComponentDataSynchronizer<MainCampCarData, SurvivalMainCampCar>,
                            public IEntityCreatedListener {
  REFLECTED(SurvivalMainCampCar, ComponentDataSynchronizer<MainCampCarData, SurvivalMainCampCar>)

 public:
  /// Whether the base fits where the car stands.
  bool CanTransform() const;
  /// Does nothing without room.
  void TransformToBaseStation();
  /// Waits a few seconds for room.
  void PendingTransformToBaseStation();
  /// Sends the heroes out of the footprint, unless something else is in the way too.
  bool OrderPlayerUnitToMoveTheyAreTheOnlyEntityBlocking();
  /// None if the car carries no such record.
  Handle<SceneObject> CreateFacilityAndApplyData(const std::string& facilityConfigId);
  Handle<SceneObject> CreateDefaultBaseStation();

  void OnEntityCreated() override;
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;
  void ForgetData() override;

  Map<std::string, Ref<EntityData>> facilitiesDataDict;
  /// Its box is the ground that the base will cover.
  Handle<EffectAura> effectAura;
  Color canTransformColor;
  Color cannotTransformColor;
  float timer = 0;
  Handle<Unit> unit;

 protected:
  void OnWake() override;
  void ApplyData(const Ref<MainCampCarData>& record) override;

 private:
  Routine UnpackWhenThereIsRoom();
  List<Handle<Entity>> BlockingEntities() const;
  bool FootprintIsOnNavmesh() const;
  Handle<Entity> CreateBase();

  Ref<RoutineWrapper> pendingTransform_;
};

}  // namespace tide
