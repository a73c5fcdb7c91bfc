#pragma once

#include "game/combat/attacker_component.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/world/records/component_data_synchronizer.h"
#include "game/world/records/component_records.h"
#include "game/world/records/unit_data.h"
#include "game/world/units/player_char.h"
#include "game/world/units/unit.h"

namespace tide {

/// Makes the "Unit" record the unit's live state, and sets its engage range and hostility from the row.
class UnitDataSynchronizer : public ComponentDataSynchronizer<UnitData, Unit> {
  REFLECTED(UnitDataSynchronizer, ComponentDataSynchronizer<UnitData, Unit>)

 public:
  void ApplyConfig(const EntityConfig& config) override;
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<UnitData>& record) override;
};

/// Sets speed and acceleration from the row.
class MovementDataSynchronizer : public ComponentDataSynchronizer<MovementData, SurvivalMovementController> {
  REFLECTED(MovementDataSynchronizer, ComponentDataSynchronizer<MovementData, SurvivalMovementController>)

 public:
  void ApplyConfig(const EntityConfig& config) override;

 protected:
  void ApplyData(const Ref<MovementData>&) override {}
};

/// Marks a player's character in the save point.
class PlayerCharDataSynchronizer : public ComponentDataSynchronizer<PlayerCharData, PlayerChar> {
  REFLECTED(PlayerCharDataSynchronizer, ComponentDataSynchronizer<PlayerCharData, PlayerChar>)

 public:
  void ApplyConfig(const EntityConfig&) override {}

 protected:
  void ApplyData(const Ref<PlayerCharData>&) override {}
};

/// Gives a weapon its row, and saves its cooldown.
class WeaponDataSynchronizer : public ComponentDataSynchronizer<WeaponData, AttackerComponent> {
  REFLECTED(WeaponDataSynchronizer, ComponentDataSynchronizer<WeaponData, AttackerComponent>)

 public:
  const std::string& id() override { return data()->weaponConfigId; }
  void ApplyConfig(const EntityConfig& config) override;
  /// Also for a weapon that is added to a unit later.
  void ApplyWeaponConfig(const Ref<WeaponConfig>& weaponConfig);
  Ref<IComponentData> ExtractData() override;

  /// The weapon's place among those of the unit's row; none for one that was added later.
  std::optional<int> weaponIndex;

 protected:
  void ApplyData(const Ref<WeaponData>& record) override;
};

}  // namespace tide
