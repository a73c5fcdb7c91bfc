#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace tide {

/// Every enabled renderer, light and camera of the run; reach it as `RunState<RenderWorld>()`.
class RenderWorld {
 public:
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  const List<Renderer*>& renderers() const { return renderers_; }

  /// Whether a shadow caster with these bounds is worth drawing into a shadow map.
  using CasterTest = std::function<bool(const Renderer&, const Bounds&)>;

  /// Asks those on `layers` that the list's viewpoint sees for their items; given `casters`, only those that cast
  /// shadows and pass it.
  void Collect(DrawList& list, LayerMask layers, const CasterTest& casters = nullptr) const;

  List<Light*> lights;
  List<Handle<Camera>> cameras;
  Color ambient{0.6f, 0.64f, 0.74f, 1};

 private:
  List<Renderer*> renderers_;
};

}  // namespace tide
