/*
 * Holds an entity, a point or nothing, with `type` deciding which stored value counts. A setter
 * can leave the value of the other kind in place, so reading goes through entityValue and
 * positionValue, which look at the type first.
 */
#include "game/world/entity/action_target.h"

#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

ActionTarget::ActionTarget(const Action<Entity&, const EntityDeathEventArgs&>& deathHandler) {
  entityRef.EntityDeathEvent.Add(deathHandler);
}

ActionTarget ActionTarget::NoTarget() {
  ActionTarget target;
  target.type = TargetType::None;
  target.position = Vec3::infinity;
  return target;
}

bool ActionTarget::isValid() const {
  // Nothing needs no case of its own: positionValue is then infinite, and so not valid.
  return isEntity() ? RTSExtensions::IsValid(entityRef.entity()) : positionValue().isFinite();
}

Vec3 ActionTarget::targetPosition() const {
  const Handle<Entity> entity = entityValue();
  return entity ? entity->position() : positionValue();
}

void ActionTarget::SetValue(Handle<Entity> entity) {
  entityRef.SetEntity(entity);
  type = entity ? TargetType::Entity : TargetType::None;
}

void ActionTarget::SetValue(Vec3 point) {
  position = point;
  type = TargetType::Position;
}

void ActionTarget::CopyValue(const ActionTarget& from) {
  if (from.isPosition()) {
    SetValue(from.position);
  } else {
    // Covers nothing as well, since entityValue is then null and SetValue turns a null entity into
    // `None`.
    SetValue(from.entityValue());
  }
}

}  // namespace tide
