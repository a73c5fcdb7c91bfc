#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/list.h"

/// Lines over the main camera's picture, for finding faults. Each lasts `seconds` of real time, or else one frame.
namespace tide::DebugDraw {

void Line(Vec3 from, Vec3 to, Color color = Color::white, float seconds = 0);
void WireBox(const Bounds& box, Color color = Color::white, float seconds = 0, const Mat4& matrix = {});
void WireSphere(Vec3 center, float radius, Color color = Color::white, float seconds = 0);
/// The edges of what a `Camera::viewProjection` sees.
void Frustum(const Mat4& viewProjection, Color color = Color::white, float seconds = 0);

struct Segment {
  Vec3 from, to;
  Color color;
  double until = 0;
};
const List<Segment>& segments();

}  // namespace tide::DebugDraw
