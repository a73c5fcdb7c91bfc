#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tide {

class CommandBuffer;

/// What a camera wipes before it draws.
ENUM(CameraClear, Color, Depth, Nothing);

/// Looks along its object's forward axis. Enabled cameras draw every frame in the order of their `depth`, those
/// with a target texture first. Screen points are pixels from the bottom left, with z the distance ahead.
class Camera : public Component {
  REFLECTED(Camera, Component)

 public:
  /// The first enabled camera whose object is tagged "MainCamera", or none.
  static Handle<Camera> main();

  /// That of the target texture, or of the screen.
  Vec2Int pixelSize() const;
  int pixelWidth() const { return pixelSize().x; }
  int pixelHeight() const { return pixelSize().y; }
  float aspect() const;
  Mat4 projection() const;
  /// From the world to clip space.
  Mat4 viewProjection() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// The rays start on the near plane.
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  /// Draws into `targetTexture` now, enabled or not.
  void Render();

  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 40;
  /// Half the height of the view.
  float orthographicSize = 5;
  float nearClipPlane = 0.5f;
  float farClipPlane = 300;
  float depth = 0;
  LayerMask cullingMask = LayerMask::all;
  CameraClear clear = CameraClear::Color;
  Color backgroundColor{0.08f, 0.16f, 0.27f, 1};
  /// How far ahead shadows reach at most; 0 for none.
  float shadowDistance = 90;
  Ref<RenderTexture> targetTexture;
  /// Draws by way of a texture even without image effects.
  bool forceIntoRenderTexture = false;
  /// Asks for a depth texture beside the picture; nothing that this renderer draws reads one.
  bool depthTexture = false;
  /// Draws everything with this in place of its own shader.
  Ref<Shader> replacementShader;
  /// Run after the scene is drawn and before the image effects.
  List<Ref<CommandBuffer>> commandBuffers;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfViewAt(float distance) const;
};

}  // namespace tide
