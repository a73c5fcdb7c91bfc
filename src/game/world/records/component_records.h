#pragma once

#include "game/world/records/component_data.h"

namespace tide {

class WeaponConfig;

class TransformData : public IComponentData {
  REFLECTED(TransformData, IComponentData)

 public:
  TransformData() : IComponentData("Transform") {}

  Vec3 position;
  /// Euler angles.
  Vec3 rotation;
  /// Zero keeps the template's.
  Vec3 scale;
};

class AttackableData : public IComponentData {
  REFLECTED(AttackableData, IComponentData)

 public:
  AttackableData() : IComponentData("Attackable") {}

  float hp = 0;
  bool invincible = false;
  bool attackable = true;
};

class MovementData : public IComponentData {
  REFLECTED(MovementData, IComponentData)

 public:
  MovementData() : IComponentData("Movement") {}
};

class PlayerCharData : public IComponentData {
  REFLECTED(PlayerCharData, IComponentData)

 public:
  PlayerCharData() : IComponentData("PlayerChar") {}
};

/// Read and ignored: no synchronizer has its id.
class BehaviourTreeData : public IComponentData {
  REFLECTED(BehaviourTreeData, IComponentData)

 public:
  BehaviourTreeData() : IComponentData("BT") {}
};

/// Its id is that of the weapon's row.
class WeaponData : public IComponentData {
  REFLECTED(WeaponData, IComponentData)

 public:
  Ref<WeaponConfig> weaponConfig() const;

  std::string weaponConfigId;
  /// Seconds left.
  float cooldown = 0;
};

}  // namespace tide
