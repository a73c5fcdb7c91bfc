/*
 * Flattens the trees of the root canvases into one list of graphics, sorted from back to front.
 * Collect takes the inherited state by value, so what Enter and ApplyMask change reaches the
 * objects below but not the siblings. Roots join through AddRoot, and FitCanvases weeds out those
 * that are gone or nested.
 */
#include "engine/ui/canvas_system.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/masks.h"

namespace tide {
namespace {

template <class T>
T* IfEnabled(const Handle<T>& component) {
  return component && component->enabled() ? component.get() : nullptr;
}

void ApplyMask(RectMask& mask, Graphic* graphic, CanvasItem& inherited) {
  const RectTransform& rect = *mask.rectTransform();
  // Padding is in the object's units and has to be brought to those of the world rectangle. The
  // absolute value keeps it positive on a mirrored object.
  const float scale = std::abs(rect.object()->lossyScale().x);
  const Padding& padding = mask.padding;
  const Rect area =
      Padding{padding.left * scale, padding.right * scale, padding.top * scale, padding.bottom * scale}.Shrink(
          rect.worldRect());
  // Nested masks narrow each other. The first one has no clip to meet, so its area is intersected
  // with itself.
  inherited.clip = Intersection(area, inherited.clip.value_or(area));
  if (graphic && dynamic_cast<ImageMask*>(&mask)) inherited.shape = dynamic_cast<Image*>(graphic);
}

/// Adds the object's own graphic. False if nothing at or below it is on show.
bool Enter(const RectTransform::Roles& roles, CanvasItem& inherited, List<CanvasItem>& items) {
  if (const Canvas* canvas = roles.canvas.get()) {
    // A disabled canvas hides everything below it, while a disabled group or mask is merely
    // ignored.
    if (!canvas->enabled()) return false;
    // A canvas with its own order also escapes the masks above it, but still inherits alpha and
    // blocking.
    if (canvas->overrideSorting) {
      inherited.order = canvas->sortingOrder;
      inherited.clip.reset();
      inherited.shape = nullptr;
    }
  }
  if (const CanvasGroup* group = IfEnabled(roles.group)) {
    // Groups multiply: 0.5 within 0.5 leaves 0.25. Once a group lets touches through, none below
    // it can block them again.
    inherited.alpha *= Clamp01(group->alpha);
    inherited.blocksRaycasts &= group->blocksRaycasts;
  }
  RectMask* mask = IfEnabled(roles.mask);
  Graphic* graphic = IfEnabled(roles.graphic);
  if (graphic && !graphic->isHole) {
    const auto* imageMask = dynamic_cast<ImageMask*>(mask);
    items.Add(inherited);
    items.back().graphic = graphic;
    items.back().drawn = !imageMask || imageMask->showMaskGraphic;
  }
  // Comes after the graphic is added, so a mask limits what is below its object but not its own
  // graphic.
  if (mask) ApplyMask(*mask, graphic, inherited);
  return true;
}

void Collect(const SceneObject& object, CanvasItem inherited, List<CanvasItem>& items) {
  if (!object.activeInHierarchy()) return;
  const RectTransform* rect = RectTransform::Of(object);
  if (rect && !Enter(rect->roles, inherited, items)) return;
  for (const SceneObject* child : object.rawChildren()) Collect(*child, inherited, items);
}

}  // namespace

Rect Intersection(Rect a, Rect b) {
  // The maximum is held at or above the minimum: spans 0 to 10 and 20 to 30 give 20 to 20, a width
  // of 0 and not a negative one.
  const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  return Rect::MinMax(
      min, {std::max(min.x, std::min(a.max().x, b.max().x)), std::max(min.y, std::min(a.max().y, b.max().y))});
}

RUNTIME_SYSTEM(CanvasSystem);

void CanvasSystem::OnPhase(Phase phase) {
  if (phase == Phase::Layout) Layout::UpdateCanvases();
}

void CanvasSystem::AddRoot(Canvas& canvas) {
  if (!roots_.Contains(&canvas)) roots_.Add(&canvas);
}

void CanvasSystem::FitCanvases() {
  roots_.RemoveAll([](const Handle<Canvas>& canvas) { return !canvas || !canvas->root_; });
  // Goes through a copy, so the list of roots may change while canvases are fitted.
  for (const Handle<Canvas>& canvas : roots_.Copy()) {
    if (canvas) canvas->FitToScreen();
  }
}

bool CanvasSystem::HasCanvasFor(const Camera& camera) const {
  return roots_.Any([&](const Handle<Canvas>& canvas) { return canvas && canvas->worldCamera == &camera; });
}

List<CanvasItem> CanvasSystem::CollectItems() const {
  List<CanvasItem> items;
  for (const Handle<Canvas>& canvas : roots_) {
    if (canvas && canvas->root_)
      Collect(*canvas->object(), {.root = canvas.get(), .order = canvas->sortingOrder}, items);
  }
  // False sorts before true, so World canvases come first and lie behind the rest. Equal keys rely
  // on the sort to keep the order of the hierarchy.
  items.SortBy(
      [](const CanvasItem& item) { return std::pair(item.root->renderMode != CanvasRenderMode::World, item.order); });
  return items;
}

}  // namespace tide
