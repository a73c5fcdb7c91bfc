/*
 * Shows, colours and resizes the child object named "Highlight"; without such a child the calls do
 * nothing.
 */
#include "game/world/entity/highlight_helper.h"

#include "engine/render/sprite_renderer.h"

namespace tide {

REFLECT(HighlightHelper) {}
REFLECT(Grounded) {}

Handle<SceneObject> HighlightHelper::HighlightGO() {
  // Looked up again on each call until it is found, then remembered.
  if (!highlight_) highlight_ = object()->Find("Highlight");
  return highlight_;
}

void HighlightHelper::Highlight(bool isActive) {
  if (HighlightGO()) highlight_->SetActive(isActive);
}

void HighlightHelper::SetHighlightColor(Color color) {
  if (!HighlightGO()) return;
  for (const Handle<SpriteRenderer>& sprite : highlight_->GetComponentsInChildren<SpriteRenderer>(true))
    sprite->color = color;
}

void HighlightHelper::SetSize(Vec2 size) {
  if (!HighlightGO()) return;
  for (const Handle<SceneObject>& corner : highlight_->children()) {
    const Vec3 place = corner->localPosition();
    // The sign keeps each corner in its quadrant: size (2, 1) moves one at (-0.5, 0.5) to (-2, 1).
    corner->SetLocalPosition({size.x * Sign(place.x), size.y * Sign(place.y), place.z});
  }
}

}  // namespace tide
