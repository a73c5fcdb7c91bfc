/*
 * Moves values between entity rows, records and live components: ApplyConfig pushes the row in,
 * ApplyData the record, and ExtractData brings live state back. The factory applies the row first,
 * so that a record lands on a configured component. A unit adopts its record whole, while a weapon
 * takes only its cooldown.
 */
#include "game/world/records/unit_synchronizers.h"

#include "game/core/geometry/collider_extensions.h"
#include "game/core/geometry/math_util.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/world/entity/entity_scanner.h"

namespace tide {

REFLECT(UnitDataSynchronizer) {}

void UnitDataSynchronizer::ApplyConfig(const EntityConfig& config) {
  Unit& unit = *component();
  // Without weapons the scanner is left alone. Otherwise the unit's own radius widens the range: 5
  // with a radius of 0.5 gives 5.5.
  if (const Handle<EntityScanner> scanner =
          config.weaponIds.empty() ? nullptr : GetComponentInChildren<EntityScanner>()) {
    scanner->baseEngageRange = config.engageRange + GetRadius(unit.entityCollider());
  }
  unit.hostileType = config.hostileType;
}

void UnitDataSynchronizer::ApplyData(const Ref<UnitData>& record) { component()->unitData = record; }

Ref<IComponentData> UnitDataSynchronizer::ExtractData() {
  const Unit& unit = *component();
  // Must come first, since the lines below write through data().
  SetData(unit.unitData);
  data()->targetEntity = unit.currentTargetEntity();
  data()->targetPosition = unit.currentTargetPosition();
  if (unit.commandReceiver) data()->commandArgs = unit.currentCommand();
  return data();
}

REFLECT(MovementDataSynchronizer) {}

void MovementDataSynchronizer::ApplyConfig(const EntityConfig& config) {
  component()->maxSpeed = config.maxSpeed;
  component()->acceleration = config.acceleration;
}

REFLECT(PlayerCharDataSynchronizer) {}

REFLECT(WeaponDataSynchronizer) { FIELD(weaponIndex); }

void WeaponDataSynchronizer::ApplyConfig(const EntityConfig& config) {
  if (weaponIndex) ApplyWeaponConfig(config.weaponConfigs()[*weaponIndex]);
}

void WeaponDataSynchronizer::ApplyWeaponConfig(const Ref<WeaponConfig>& weaponConfig) {
  // id() answers weaponConfigId, so this must run before records are applied, or a saved weapon
  // record finds no taker.
  data()->id = data()->weaponConfigId = weaponConfig->id;
  component()->ApplyWeaponConfig(weaponConfig);
}

void WeaponDataSynchronizer::ApplyData(const Ref<WeaponData>& record) { component()->SetCooldown(record->cooldown); }

Ref<IComponentData> WeaponDataSynchronizer::ExtractData() {
  constexpr float kSavedStep = 0.1f;
  data()->cooldown = MathUtil::RoundToNearest(component()->cooldown(), kSavedStep);
  return data();
}

}  // namespace tide
