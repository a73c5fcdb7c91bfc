/*
 * Lists enabled cameras in the run's `RenderWorld` and converts points between the world, the
 * viewport and screen pixels. Viewport points run from 0 to 1 across the picture, and the screen
 * forms only scale them by the pixel size. `HalfViewAt` gives half the width and height seen at a
 * distance, and conversions both ways rest on it, so they stay each other's inverse.
 */
#include "engine/render/camera.h"

#include "engine/render/gl/camera_pass.h"
#include "engine/render/render_world.h"

namespace tide {

// `replacementShader` and `commandBuffers` are not listed, so reading, writing and copying by
// reflection pass them over.
REFLECT(Camera) {
  FIELD(orthographic);
  FIELD(fieldOfView);
  FIELD(orthographicSize);
  FIELD(nearClipPlane);
  FIELD(farClipPlane);
  FIELD(depth);
  FIELD(cullingMask);
  FIELD(clear);
  FIELD(backgroundColor);
  FIELD(shadowDistance);
  FIELD(targetTexture);
  FIELD(forceIntoRenderTexture);
  FIELD(depthTexture);
}

Handle<Camera> Camera::main() {
  return RunState<RenderWorld>().cameras.Find(
      [](Handle<Camera> camera) { return camera->object()->tag == "MainCamera"; });
}

void Camera::OnEnable() { RunState<RenderWorld>().cameras.Add(this); }

void Camera::OnDisable() { RunState<RenderWorld>().cameras.Remove(this); }

Vec2Int Camera::pixelSize() const { return targetTexture ? targetTexture->size() : Screen::size(); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / std::max(pixelHeight(), 1); }

Vec2 Camera::HalfViewAt(float distance) const {
  // An orthographic view is equally large at every distance. In perspective, 90 degrees at
  // distance 10 gives 10 * tan(45) = 10.
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {halfHeight * aspect(), halfHeight};
}

Mat4 Camera::projection() const {
  if (!orthographic) return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  const Vec2 half = HalfViewAt(0);
  return Mat4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Mat4 Camera::viewProjection() const { return Viewpoint(position(), object()->rotation(), projection()).viewProjection; }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = object()->InverseTransformDirection(world - position());
  const Vec2 half = HalfViewAt(local.z);
  // In perspective the view shrinks to nothing at distance 0, and this avoids dividing by it.
  // Behind the camera z is negative, and x and y come out mirrored, so callers need to look at z
  // first.
  if (half.y == 0) return {};
  return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(pixelWidth(), pixelHeight(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec2 across = (viewport.xy() * 2 - Vec2::one) * HalfViewAt(viewport.z);
  return position() + object()->TransformDirection({across.x, across.y, viewport.z});
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  // Half the view at distance 1 is how far a perspective ray leans sideways for each unit ahead;
  // orthographic rays all run parallel.
  const Vec2 slope = orthographic ? Vec2::zero : (viewport * 2 - Vec2::one) * HalfViewAt(1);
  return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}),
          object()->TransformDirection(Vec3(slope.x, slope.y, 1).normalized())};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight()});
}

void Camera::Render() {
  if (targetTexture && Gl::available()) CameraPass(*this).Draw(targetTexture, targetTexture->size());
}

}  // namespace tide
