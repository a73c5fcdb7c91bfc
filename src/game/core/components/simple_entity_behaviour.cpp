/*
 * Raises a flag when the entity is created and lowers it on the entity's disappearing event.
 * `SimpleMove` moves its object only in frames between the two.
 */
#include "game/core/components/simple_entity_behaviour.h"

#include "game/world/entity/entity.h"

namespace tide {

REFLECT(SimpleEntityBehaviour) {}

void SimpleEntityBehaviour::OnEntityCreated() {
  execute_ = true;
  if (entity()) entity()->EntityWillDisappear.AddOnce(this, &SimpleEntityBehaviour::OnEntityWillDisappear);
}

REFLECT(SimpleMove) { FIELD(speed); }

void SimpleMove::OnFrame() {
  if (execute()) object()->SetPosition(position() + speed * Time::delta());
}

}  // namespace tide
