/*
 * Checks the owner's state each frame, but touches the marker only when the answer changes.
 */
#include "game/presentation/overlays/move_telegraph.h"

#include "game/world/entity/entity.h"

namespace tide {

REFLECT(MoveTelegraph) {
  FIELD(states);
  FIELD(marker);
}

void MoveTelegraph::OnFrame() {
  const Handle<Entity> owner = entity();
  const bool show = owner && !owner->isDead() && states.Contains(owner->entityState());
  // The flag starts as false, so a marker has to start hidden: nothing hides it before its first
  // showing.
  if (show == showing_ || !marker) return;
  showing_ = show;
  marker->SetActive(show);
}

}  // namespace tide
