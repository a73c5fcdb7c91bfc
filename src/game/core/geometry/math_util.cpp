/*
 * Rounds vectors and spreads points evenly over a circle or an arc, the circle being an arc of a
 * full turn.
 */
#include "game/core/geometry/math_util.h"

namespace tide::MathUtil {

Vec3 Round(Vec3 v, int digits) {
  const double scale = std::pow(10.0, digits);
  // Works in double until the last step. With one digit, 1.25 becomes 12.5, then 12, then 1.2.
  const auto round = [scale](double value) { return static_cast<float>(std::nearbyint(value * scale) / scale); };
  return {round(v.x), round(v.y), round(v.z)};
}

List<Vec3> GetPointsInCircle(Vec3 center, float radius, int count) {
  return GetPointsInArc(center, radius, count, 0, 2 * kPi);
}

List<Vec3> GetPointsInArc(Vec3 center, float radius, int count, float fromAngle, float toAngle) {
  List<Vec3> points;
  float angle = fromAngle;
  for (int i = 0; i < count; ++i) {
    points.Add(center + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    // Dividing by the count, not by one less, keeps a full circle from repeating its first point:
    // four points stand at 0, 90, 180 and 270 degrees.
    angle += (toAngle - fromAngle) / static_cast<float>(count);
  }
  return points;
}

}  // namespace tide::MathUtil
