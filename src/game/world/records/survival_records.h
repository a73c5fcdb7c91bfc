#pragma once

#include "game/world/records/component_data.h"
#include "game/world/records/savable_object.h"

namespace tide {

class ActiveSkillData;
class SurvivalActorProfile;
class SurvivalWeaponData;
class Timer;

/// Travels inside the "Actor" record, like the next.
class SurvivalInventoryData : public IComponentData {
  REFLECTED(SurvivalInventoryData, IComponentData)

 public:
  SurvivalInventoryData() : IComponentData("Inventory") {}

  std::optional<List<SavableSurvivalItem>> storageData;
  Ref<Timer> cooldownTimer;
};

class SurvivalConsumptionData : public IComponentData {
  REFLECTED(SurvivalConsumptionData, IComponentData)

 public:
  SurvivalConsumptionData() : IComponentData("Consumption") {}

  float hunger = 0;
  DateTime lastHungerMaxTime;
};

class SurvivalDeployingData : public IComponentData {
  REFLECTED(SurvivalDeployingData, IComponentData)

 public:
  SurvivalDeployingData() : IComponentData("Deploy") {}

  SavableSurvivalItem deployable;
  /// None unless a deploy is in progress.
  Ref<Timer> deployTimer;
};

ENUM(CharacterReviveState, None, ManualReviveCountdown, AutoReviveCountdown, Dead);

/// Where a fallen hero stands on the way back.
class CharacterStageData : public Record {
  REFLECTED(CharacterStageData, Record)

 public:
  CharacterReviveState reviveState = CharacterReviveState::None;
  Ref<Timer> timer;
};

/// The survival state of a hero or other actor, which uses this very record as its live state.
class SurvivalActorData : public IComponentData {
  REFLECTED(SurvivalActorData, IComponentData)

 public:
  SurvivalActorData() : IComponentData("Actor") {}

  Ref<SurvivalWeaponData> equippedWeapon() const;
  void SetEquippedWeapon(const Ref<SurvivalWeaponData>& weapon);

  Ref<SurvivalActorProfile> actorProfile;
  Ref<ActiveSkillData> activeSkillData;
  Ref<SurvivalInventoryData> inventory;
  Ref<SurvivalConsumptionData> consumptionData;
  Ref<SurvivalDeployingData> deployData;
  /// The item to return to after a job with a tool.
  std::optional<std::string> lastWeaponId;
  Ref<CharacterStageData> characterStageData = MakeRef<CharacterStageData>();

 private:
  SavableSurvivalItem equippedWeaponSavable_;
};

class PlayerCorpseData : public IComponentData {
  REFLECTED(PlayerCorpseData, IComponentData)

 public:
  PlayerCorpseData() : IComponentData("PlayerCorpse") {}

  /// The dead hero's template, whose model the corpse takes.
  std::string unitPath;
  /// Shared with the hero.
  Ref<SurvivalActorData> actorData;
};

class CorpseData : public IComponentData {
  REFLECTED(CorpseData, IComponentData)

 public:
  CorpseData() : IComponentData("Corpse") {}

  std::string unitConfigId;
  Ref<Timer> decayTimer;
};

class SurvivalItemStorageData : public IComponentData {
  REFLECTED(SurvivalItemStorageData, IComponentData)

 public:
  SurvivalItemStorageData() : IComponentData("ItemStorage") {}

  List<SavableSurvivalItem> storageData;
};

}  // namespace tide
