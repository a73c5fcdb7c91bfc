/*
 * Finds the owning entity by searching upwards on first use, and keeps it and its unit form for
 * later calls.
 */
#include "game/world/entity/rts_entity_behavior.h"

#include "game/world/units/unit.h"

namespace tide {

REFLECT(RTSEntityBehavior) {}

Handle<Entity> RTSEntityBehavior::FindEntity() const { return entity_ = GetComponentInParent<Entity>(); }

Handle<Unit> RTSEntityBehavior::FindUnit() const { return unit_ = entity().As<Unit>(); }

void RTSEntityBehavior::OnParentChanged() {
  // Nothing is cached yet, so the next entity() will search from the new place anyway.
  if (!entity_) return;
  if (const Handle<Entity> above = GetComponentInParent<Entity>()) {
    entity_ = above;
    // Cleared so that the next unit() derives it from the new entity.
    unit_ = nullptr;
  }
}

}  // namespace tide
