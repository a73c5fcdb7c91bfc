/*
 * Plain records for the state of production facilities, campfires, resources and the packed camp
 * car. They have no logic beyond setting their id. For the first three, the facility synchronizers
 * move the values to and from the live components.
 */
#pragma once

#include "game/world/records/component_data.h"

namespace tide {

class EntityData;
class Timer;

class ProductionFacilityData : public IComponentData {
  REFLECTED(ProductionFacilityData, IComponentData)

 public:
  ProductionFacilityData() : IComponentData("ProductionFacility") {}

  float progress = 0;
  /// Recipe ids.
  List<std::string> productionQueue;
};

class CampfireData : public IComponentData {
  REFLECTED(CampfireData, IComponentData)

 public:
  CampfireData() : IComponentData("Campfire") {}

  float temperature = 0;
};

class SurivalResourceData : public IComponentData {
  REFLECTED(SurivalResourceData, IComponentData)

 public:
  SurivalResourceData() : IComponentData("Resource") {}

  // What is left now; the maximum is not kept here, since it comes from the row.
  int quantity = 0;
  Ref<Timer> replenishTimer;
};

class MainCampCarData : public IComponentData {
  REFLECTED(MainCampCarData, IComponentData)

 public:
  MainCampCarData() : IComponentData("MainCampCar") {}

  /// The packed base station and its facilities, by row id.
  Map<std::string, Ref<EntityData>> facilitiesDataDict;
};

}  // namespace tide
