/*
 * Keeps a list of coloured line segments for the run and drops each when its time is up. Every
 * shape is broken into calls to `Line`, which stamps the segment with its end on the unscaled
 * clock.
 */
#include "engine/render/debug_draw.h"

namespace tide {

namespace {

/// Drops the segments whose time is up as a frame begins.
class DebugSegments : public System {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Input) return;
    // A segment given 0 seconds at time 2.0 survives that frame and goes when a later one begins,
    // say at 2.016.
    segments.RemoveAll([](const DebugDraw::Segment& segment) { return segment.until < Time::unscaledNow(); });
  }

  List<DebugDraw::Segment> segments;
};

RUNTIME_SYSTEM(DebugSegments);

/// The twelve edges of a box whose corners, each -1 or 1 on every axis, go through `place`.
void DrawEdges(const std::function<Vec3(Vec3)>& place, Color color, float seconds) {
  for (int axis = 0; axis < 3; ++axis) {
    for (int edge = 0; edge < 4; ++edge) {
      // Four edges run along each axis, and the two bits of `edge` pick their place on the other
      // two. Axis 0 with edge 1 runs from (-1, 1, -1) to (1, 1, -1).
      Vec3 from = -Vec3::one;
      from[(axis + 1) % 3] = edge & 1 ? 1 : -1;
      from[(axis + 2) % 3] = edge & 2 ? 1 : -1;
      Vec3 to = from;
      to[axis] = 1;
      DebugDraw::Line(place(from), place(to), color, seconds);
    }
  }
}

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds) {
  RunState<DebugSegments>().segments.Add({from, to, color, Time::unscaledNow() + seconds});
}

void DebugDraw::WireBox(const Bounds& box, Color color, float seconds, const Mat4& matrix) {
  DrawEdges([&](Vec3 corner) { return matrix.MultiplyPoint(box.center + corner * box.extents()); }, color, seconds);
}

void DebugDraw::WireSphere(Vec3 center, float radius, Color color, float seconds) {
  constexpr int kSteps = 24;
  // Three circles, each about its own axis. A spoke must stand at right angles to its axis, or its
  // circle would be smaller and off centre.
  for (auto [axis, spoke] : {std::pair(Vec3::up, Vec3::right), {Vec3::right, Vec3::up}, {Vec3::forward, Vec3::up}}) {
    const auto point = [&](int step) {
      return center + Quat::AngleAxis(360.0f * step / kSteps, axis) * spoke * radius;
    };
    for (int step = 0; step < kSteps; ++step) Line(point(step), point(step + 1), color, seconds);
  }
}

void DebugDraw::Frustum(const Mat4& viewProjection, Color color, float seconds) {
  const Mat4 toWorld = viewProjection.inverse();
  const auto place = [&](Vec3 corner) {
    const Vec4 point = toWorld * Vec4{corner.x, corner.y, corner.z, 1};
    // The inverse of a perspective matrix leaves w other than 1, so dividing by it is what gives
    // the world position.
    return Vec3(point.x, point.y, point.z) / point.w;
  };
  DrawEdges(place, color, seconds);
}

const List<DebugDraw::Segment>& DebugDraw::segments() { return RunState<DebugSegments>().segments; }

}  // namespace tide
