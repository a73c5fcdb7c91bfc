/*
 * Registers marker types for reflection and draws the one that has a shape, a wire sphere around
 * its object's position.
 */
#include "game/core/components/markers.h"

#include "engine/render/debug_draw.h"

namespace tide {

REFLECT(GizmosSphere) { FIELD(radius); }

void GizmosSphere::DrawGizmos() const { DebugDraw::WireSphere(position(), radius); }

REFLECT(ModelAttachment) {}

REFLECT(ModelAttachmentData) {
  FIELD(attachment);
  FIELD(targetTransformName);
  FIELD(offset);
}

REFLECT(TransformPositionPairing) {}

}  // namespace tide
