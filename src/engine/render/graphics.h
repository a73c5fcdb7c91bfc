#pragma once

#include "engine/base/event.h"
#include "engine/render/material.h"

namespace tide {

class Camera;

/// What the last drawn frame cost.
struct FrameStats {
  /// Of all passes, the interface's aside.
  int drawCalls = 0;
  /// Those that cameras drew, and those drawn into shadow maps.
  int triangles = 0;
  int shadowTriangles = 0;
  /// Those of canvases, on the screen and in cameras' pictures.
  int interfaceCalls = 0;
};

/// The drawing of whole frames. A headless run draws only when it is asked for a picture.
namespace Graphics {

/// Raised after all cameras, with the screen bound and the viewport set to `Screen::size`: the interface draws here.
/// Listeners set whatever OpenGL state they need, and may leave it as they like.
Event<>& Overlay();
/// The same after a camera's scene and before its image effects, with its target and depth buffer bound.
Event<Camera&>& CameraDrawn();

/// Fills `destination` with `source`, which the material's pass sees as "_MainTex".
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material = nullptr,
          int pass = 0);

FrameStats lastFrame();

}  // namespace Graphics
}  // namespace tide
