/*
 * Gives its target the stage camera's forward direction whenever the target's transform has
 * changed.
 */
#include "game/ui/stage/hud/face_camera.h"

#include "engine/render/camera.h"
#include "game/core/quality/stage_shared_objects.h"

namespace tide {

REFLECT(FaceCamera) { FIELD(targetTransform); }

void FaceCamera::OnFirstFrame() {
  if (!targetTransform) targetTransform = object();
  if (const Handle<StageSharedObjects> shared = StageSharedObjects::instance()) cam_ = shared->mainCam;
}

void FaceCamera::OnLateFrame() {
  if (!cam_ || !targetTransform->hasChanged()) return;
  targetTransform->SetForward(cam_->object()->forward());
  // Cleared after the turn, so that the turn itself does not count as a new change.
  targetTransform->ClearHasChanged();
}

}  // namespace tide
