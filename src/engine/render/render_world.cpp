/*
 * Keeps the enabled renderers in a list and asks those in view for draw items. Each renderer
 * stores its place in the list, so it is removed without a search, and a repeated `Add` or
 * `Remove` does nothing.
 */
#include "engine/render/render_world.h"

namespace tide {

void RenderWorld::Add(Renderer& renderer) {
  if (renderer.worldIndex_ >= 0) return;
  renderer.worldIndex_ = renderers_.count();
  renderers_.Add(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
  if (renderer.worldIndex_ < 0) return;
  Renderer* last = renderers_.back();
  renderers_[renderer.worldIndex_] = last;
  last->worldIndex_ = renderer.worldIndex_;
  renderers_.pop_back();
  // Comes last: if the renderer was itself the last one, the lines above have just given it its
  // old place again.
  renderer.worldIndex_ = -1;
}

void RenderWorld::Collect(DrawList& list, LayerMask layers, const CasterTest& casters) const {
  for (Renderer* renderer : renderers_) {
    if (casters && !renderer->castShadows) continue;
    if (!layers.Contains(renderer->object()->layer())) continue;
    Guarded([&] {
      const Bounds bounds = renderer->bounds();
      if (!list.viewpoint().Sees(bounds) || (casters && !casters(*renderer, bounds))) return;
      renderer->lastSeenFrame_ = Time::frameCount();
      list.BeginGroup(bounds.center, renderer->sortingOrder);
      renderer->Collect(list);
    });
  }
}

}  // namespace tide
