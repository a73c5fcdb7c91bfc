/*
 * Draws from the camera's view-projection matrix, so the object must have a Camera when called.
 */
#include "game/debug/tools/camera_frustum_gizmo.h"

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"

namespace tide {

REFLECT(CameraFrustumGizmo) {}

void CameraFrustumGizmo::DrawGizmos() const { DebugDraw::Frustum(GetComponent<Camera>()->viewProjection()); }

}  // namespace tide
