#pragma once

#include "game/world/entity/entity_ref.h"

namespace tide {

/// What a unit or a weapon acts on: an entity, a point or nothing. An entity that dies drops out by itself.
/// A copy has the same value but not the death handler.
class ActionTarget {
 public:
  MEMBER_ENUM(TargetType, None, Entity, Position);

  ActionTarget() = default;
  explicit ActionTarget(Handle<Entity> entity) { SetValue(entity); }
  explicit ActionTarget(Vec3 point) { SetValue(point); }
  /// `deathHandler` runs whenever an entity that this target holds dies.
  explicit ActionTarget(const Action<Entity&, const EntityDeathEventArgs&>& deathHandler);
  static ActionTarget NoTarget();

  bool isEntity() const { return type == TargetType::Entity; }
  bool isPosition() const { return type == TargetType::Position; }
  Handle<Entity> entityValue() const { return isEntity() ? entityRef.entity() : nullptr; }
  Vec3 positionValue() const { return isPosition() ? position : Vec3::infinity; }
  /// A living entity or a finite point.
  bool isValid() const;
  /// Infinite without an entity or a point.
  Vec3 targetPosition() const;

  void SetValue(Handle<Entity> entity);
  /// Leaves the entity reference as it was.
  void SetValue(Vec3 point);
  void CopyValue(const ActionTarget& from);

  TargetType type = TargetType::Entity;
  EntityRef entityRef;
  Vec3 position;
};

}  // namespace tide
