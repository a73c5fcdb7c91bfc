/*
 * Forwards the public drawing calls to the run's FrameRenderer and MeshDrawer, which hold the
 * events and the statistics.
 */
#include "engine/render/graphics.h"

#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/mesh_drawer.h"

namespace tide {

Event<>& Graphics::Overlay() { return RunState<FrameRenderer>().Overlay; }

Event<Camera&>& Graphics::CameraDrawn() { return RunState<FrameRenderer>().CameraDrawn; }

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                    int pass) {
  if (!Gl::available()) return;
  // A material without a shader counts as none, and the plain copy stands in; `pass` then picks a
  // pass of that one.
  const Ref<Material> used =
      material && material->shader() ? material : Assets::Load<Material>("render/materials/copy");
  destination->BindAsTarget();
  RunState<MeshDrawer>().FillTarget(*source, *used, pass);
}

FrameStats Graphics::lastFrame() { return RunState<MeshDrawer>().stats; }

}  // namespace tide
