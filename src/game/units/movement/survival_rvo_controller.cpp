/*
 * Locks the avoidance agent in place when it hardly moves or has nearly arrived, and draws it as a
 * cylinder for debugging. The lock is judged anew with each target given to a simulated agent.
 */
#include "game/units/movement/survival_rvo_controller.h"

#include "engine/render/debug_draw.h"

namespace tide {
namespace {

constexpr Color kDebugColor{0.9411765f, 0.8352941f, 0.11764706f, 1};

void DrawCylinder(Vec3 base, float radius, float height, Color color) {
  constexpr int kSides = 16;
  // Corners are 22.5 degrees apart, and corner 16 falls on corner 0, which closes the ring.
  const auto corner = [&](int i) { return base + Quat::Euler(0, 360.0f * i / kSides, 0) * Vec3(radius, 0, 0); };
  const Vec3 up = Vec3::up * height;
  for (int i = 0; i < kSides; ++i) {
    DebugDraw::Line(corner(i), corner(i + 1), color);
    DebugDraw::Line(corner(i) + up, corner(i + 1) + up, color);
    DebugDraw::Line(corner(i), corner(i) + up, color);
  }
}

}  // namespace

REFLECT(SurvivalRVOController) {
  FIELD(stationarySpeedThreshold);
  FIELD(stationaryDistanceThreshold);
}

void SurvivalRVOController::SetTarget(Vec3 point, float speed, float maxSpeed) {
  if (!isSimulated()) return;
  Super::SetTarget(point, speed, maxSpeed);
  UpdateLockState(speed, (simulatedPosition() - point.xz()).sqrMagnitude());
}

void SurvivalRVOController::UpdateLockState(float speed, float distanceToTarget) {
  // Either condition is enough. Against a squared distance, the default 0.01 locks the agent
  // within 0.1 of its target, whatever its speed.
  if (lockWhenNotMoving) locked = speed < stationarySpeedThreshold || distanceToTarget < stationaryDistanceThreshold;
}

void SurvivalRVOController::OnLateFrame() {
  if (debug)
    DrawCylinder(position() + Vec3::up * (center - height / 2), radius, height, kDebugColor * (locked ? 0.5f : 1));
}

}  // namespace tide
