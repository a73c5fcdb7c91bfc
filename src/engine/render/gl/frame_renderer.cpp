/*
 * Draws every camera and then the overlay, into the window in the render phase or into a texture
 * on request. DrawFrame first lets each camera render by itself, in order of depth, then draws
 * those without a target texture onto the screen.
 */
#include "engine/render/gl/frame_renderer.h"

#include "engine/render/display.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/gl/target_pool.h"
#include "engine/render/render_world.h"
#include "engine/render/window.h"

namespace tide {

RUNTIME_SYSTEM(FrameRenderer);

namespace {

/// The window's own surface, as a destination for cameras and image effects.
class WindowSurface final : public RenderTexture {
 public:
  WindowSurface() { size_ = Screen::size(); }
  // In OpenGL, 0 names the window's default framebuffer.
  unsigned framebuffer() override { return 0; }
};

List<Handle<Camera>> CamerasInOrder() {
  List<Handle<Camera>> cameras = RunState<RenderWorld>().cameras;
  cameras.SortBy([](Handle<Camera> camera) { return camera->depth; });
  return cameras;
}

}  // namespace

void FrameRenderer::OnStart() {
  // Drops the pooled targets, whose sizes were chosen for the old screen.
  Screen::Changed().Add(this, [] { RunState<TargetPool>().Clear(); });
}

void FrameRenderer::OnPhase(Phase phase) {
  if (phase != Phase::Render || !RunState<Window>().native()) return;
  DrawFrame(MakeRef<WindowSurface>());
  RunState<Window>().Present();
}

Ref<RenderTexture> FrameRenderer::DrawOffscreen() {
  if (!offscreen_ || offscreen_->size() != Screen::size()) offscreen_ = RenderTexture::Create(Screen::size());
  DrawFrame(offscreen_);
  return offscreen_;
}

void FrameRenderer::CatchUp(const RenderTexture& texture) {
  // With a window, DrawFrame already renders the cameras in every frame.
  if (RunState<Window>().native()) return;
  for (Handle<Camera> camera : CamerasInOrder()) {
    if (camera->targetTexture == &texture) camera->Render();
  }
}

void FrameRenderer::DrawFrame(const Ref<RenderTexture>& screen) {
  RunState<MeshDrawer>().stats = {};
  const List<Handle<Camera>> cameras = CamerasInOrder();
  for (Handle<Camera> camera : cameras) Guarded([&] { camera->Render(); });
  screen->BindAsTarget();
  MeshDrawer::Clear(Color::black);
  for (Handle<Camera> camera : cameras) {
    // The handle is tested again, since a camera can be gone by now through what ran after the
    // list was made.
    if (camera && !camera->targetTexture) Guarded([&] { CameraPass(*camera).Draw(screen, Display::resolution()); });
  }
  // Drawing a camera can leave another target bound, and the overlay belongs on the screen.
  screen->BindAsTarget();
  MeshDrawer::ResetState();
  Overlay.SafeInvoke();
}

}  // namespace tide
