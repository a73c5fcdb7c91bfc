/*
 * Moves or turns objects every frame, after another object, to a fixed rotation or along a line.
 */
#include "game/core/components/followers.h"

#include "engine/render/line_renderer.h"

namespace tide {

REFLECT(TransformFollow) { FIELD(target); }

void TransformFollow::OnLateFrame() {
  if (!target || !target->hasChanged()) return;
  object()->SetPosition(target->position());
  object()->SetRotation(target->rotation());
  // Without this the target would count as moved in every later frame.
  target->ClearHasChanged();
}

REFLECT(LockTransform) {
  FIELD(LockPosition);
  FIELD(LockRotation);
  FIELD(LockScale);
  FIELD(postion);
  FIELD(rotation);
  FIELD(scale);
}

void LockTransform::OnLateFrame() {
  if (LockRotation) object()->SetEulerAngles(rotation);
}

REFLECT(LineRendererFollow) {
  FIELD(speed);
  FIELD(lineRenderer);
}

void LineRendererFollow::OnWake() {
  // Starting with its own position as destination keeps the object still if the line has no
  // points.
  destination_ = refPos_ = position();
  NextDestination();
}

void LineRendererFollow::OnFrame() {
  const float step = Time::delta() * speed;
  const float remaining = Distance(position(), destination_);
  object()->SetPosition(MoveTowards(position(), destination_, step));
  if (step >= remaining) NextDestination();
}

void LineRendererFollow::NextDestination() {
  const List<Vec3>& points = lineRenderer->positions;
  if (points.empty()) return;
  // The index moves on before it is used, so three points are visited as 1, 2, 0, 1.
  index_ = (index_ + 1) % points.count();
  destination_ = refPos_ + points[index_];
}

}  // namespace tide
