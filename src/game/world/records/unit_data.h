#pragma once

#include "game/world/records/component_data.h"
#include "game/world/records/savable_object.h"

namespace tide {

class BossPhaseConfig;
class UnitCommandArgs;

class BossPhaseData : public Record {
  REFLECTED(BossPhaseData, Record)

 public:
  Ref<BossPhaseConfig> bossPhaseConfig() const;

  int index = 0;
  std::string configId;
  int attackedByCounter = 0;
};

/// How far a boss has come through its phases.
class BossData : public Record {
  REFLECTED(BossData, Record)

 public:
  /// Throws while there is no phase.
  const Ref<BossPhaseData>& currentPhase() const { return phaseData[currentPhaseIndex]; }

  List<Ref<BossPhaseData>> phaseData;
  /// Negative for no phase.
  int currentPhaseIndex = 0;
};

/// The state of a unit, which uses this very record as its live state.
class UnitData : public IComponentData {
  REFLECTED(UnitData, IComponentData)

 public:
  UnitData() : IComponentData("Unit") {}

  /// The entity id of the habitat that the unit lives in.
  std::string habitatId;
  /// These three are refreshed at each extraction.
  Ref<UnitCommandArgs> commandArgs;
  SavableEntity targetEntity;
  Vec3 targetPosition = Vec3::infinity;
  double lastScanTime = -1;
  Ref<BossData> bossData;
  SavableEntity leader;
  float pushbackSpeed = 0;
  float pushbackDistance = 0;
  bool paused = false;
  Vec3 flockingPosition;
};

}  // namespace tide
