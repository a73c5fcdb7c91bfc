#pragma once

#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace tide {

/// Draws the cameras and then the interface: every frame into the window, and on request into a texture.
class FrameRenderer : public System {
 public:
  void OnStart() override;
  void OnPhase(Phase phase) override;

  Ref<RenderTexture> DrawOffscreen();
  /// A headless run skips its frames' drawing; this makes up for it on a texture that is about to be read.
  void CatchUp(const RenderTexture& texture);

  Event<> Overlay;
  Event<Camera&> CameraDrawn;

 private:
  void DrawFrame(const Ref<RenderTexture>& screen);

  Ref<RenderTexture> offscreen_;
};

}  // namespace tide
