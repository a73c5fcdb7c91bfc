#include "game/ui/stage/hud/entity_hud_control.h"

#include "game/world/entity/entity.h"

namespace tide {

REFLECT(EntityHudControl) {}

void EntityHudControl::OnEntityCreated() {
  Reset();
  entity_ = GetComponentInParent<Entity>();
}

void EntityHudControl::Reset() { entity_ = nullptr; }

}  // namespace tide
