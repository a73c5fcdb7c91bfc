/*
 * Computes signed distances from the shapes that describe an island, and combines them into its
 * coast and its painted layers. Region::DistanceTo measures one shape and roughens its edge with
 * noise; DistanceToCoast and DistanceToPaint blend several with SmoothMin.
 * IslandDescription::Extent should succeed before distances are asked for, because it has the
 * shapes checked and DistanceTo takes them as they come.
 */
#include "engine/terrain/island_description.h"

#include "engine/terrain/noise.h"

namespace tide {

// `field` is not listed, as it is set by code and not read from a document.
REFLECT(Region) {
  FIELD(at);
  FIELD(oval);
  FIELD(rectangle);
  FIELD(path);
  FIELD(polygon);
  FIELD(width);
  FIELD(rough);
  FIELD(layer);
  FIELD(height);
}

REFLECT(Scatter) {
  FIELD(use);
  FIELD(with);
  FIELD(recolor);
  FIELD(on);
  FIELD(every);
  FIELD(scale);
  FIELD(onCliffs);
}

REFLECT(IslandDescription) {
  FIELD(seed);
  FIELD(land);
  FIELD(lakes);
  FIELD(paint);
  FIELD(cliffs);
  FIELD(ground);
  FIELD(shore);
  FIELD(cliff);
  FIELD(beach);
  FIELD(slope);
  FIELD(cell);
  FIELD(scatter);
}

namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The lower bound avoids 0 / 0 when both ends coincide; the result is then the distance to
  // `from`.
  return Distance(point, from + along * Clamp01(Dot(point - from, along) / std::max(along.sqrMagnitude(), 1e-6f)));
}

float DistanceToPath(Vec2 point, const List<Vec2>& path) {
  // Needs at least one point; a single one makes a round patch.
  float nearest = Distance(point, path.front());
  for (int i = 1; i < path.count(); ++i) nearest = std::min(nearest, DistanceToSegment(point, path[i - 1], path[i]));
  return nearest;
}

float DistanceToPolygon(Vec2 point, const List<Vec2>& polygon) {
  bool inside = false;
  for (int i = 0; i < polygon.count(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.count()];
    // Counts the sides to the right of the point; an odd number means inside. A level side fails
    // the first test, so InverseLerp never divides by zero, and a corner at the point's height is
    // not counted twice by a side above and one below.
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y)))
      inside = !inside;
  }
  const float nearest =
      std::min(DistanceToPath(point, polygon), DistanceToSegment(point, polygon.back(), polygon.front()));
  return inside ? -nearest : nearest;
}

float DistanceToOval(Vec2 point, Vec2 radii) {
  const Vec2 scaled(point.x / radii.x, point.y / radii.y);
  const float steepness = Vec2(scaled.x / radii.x, scaled.y / radii.y).magnitude();
  // An estimate that is exact on the axes: radii (4, 2) and point (6, 0) give 1.5 * 0.5 / 0.375 =
  // 2. At the centre the steepness is 0, so the smaller radius stands in.
  return steepness > 0 ? scaled.magnitude() * (scaled.magnitude() - 1) / steepness : -std::min(radii.x, radii.y);
}

float DistanceToRectangle(Vec2 point, Vec2 half) {
  const float rounding = std::min(half.x, half.y) * 0.3f;
  // Measured from an inner rectangle, shrunk by the rounding that is taken off again at the end.
  // For half (5, 2) and point (7, 0), 2.6 - 0.6 = 2.
  const Vec2 beyond(std::abs(point.x) - half.x + rounding, std::abs(point.y) - half.y + rounding);
  const float outside = Vec2(std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)).magnitude();
  return outside + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

Rect Around(const List<Vec2>& points, float margin) {
  Vec2 low = points.front(), high = low;
  for (Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return Rect::MinMax(low - Vec2::one * margin, high + Vec2::one * margin);
}

}  // namespace

float Region::DistanceTo(Vec2 point, int seed) const {
  const Vec2 local = point - at;
  const float plain = field           ? field->At(local)
                      : oval          ? DistanceToOval(local, *oval / 2)
                      : rectangle     ? DistanceToRectangle(local, *rectangle / 2)
                      : !path.empty() ? DistanceToPath(local, path) - width / 2
                                      : DistanceToPolygon(local, polygon);
  // Rougher edges wander in longer waves: 5 for a `rough` of up to 1, 10 for 4.
  const float span = 5 * std::sqrt(std::max(rough, 1.0f));
  return plain + rough * (0.8f * Noise(point / span, seed) + 0.2f * Noise(point * 2.7f / span, seed + 1));
}

Rect Region::Extent() const {
  if (field) {
    const Rect inside = field->Extent();
    return Around({at + inside.min(), at + inside.max()}, rough);
  }
  // DistanceTo would silently prefer one of several shapes, and fail on an empty polygon if there
  // were none.
  if (!!oval + !!rectangle + !path.empty() + !polygon.empty() != 1) {
    throw Error("A region is one of: oval, rectangle, path, polygon");
  }
  const Vec2 half = oval.value_or(rectangle.value_or(Vec2::zero)) / 2;
  const List<Vec2> points = !path.empty() ? path : !polygon.empty() ? polygon : List<Vec2>{-half, half};
  return Around(points.Select([this](Vec2 point) { return at + point; }), rough + (path.empty() ? 0 : width / 2));
}

float IslandDescription::DistanceToCoast(Vec2 point) const {
  float distance = 1e6f;
  for (const Region& region : land) distance = SmoothMin(distance, region.DistanceTo(point, seed));
  // Negating both ways turns the union into a subtraction. A point 10 inland and 2 inside a lake
  // gives -SmoothMin(10, -2) = 2, so it is off the land.
  for (const Region& lake : lakes) distance = -SmoothMin(-distance, lake.DistanceTo(point, seed + 2));
  return distance;
}

float IslandDescription::DistanceToPaint(Vec2 point, const std::string& layer) const {
  float distance = 1e6f;
  for (const Region& region : paint) {
    if (region.layer == layer) distance = SmoothMin(distance, region.DistanceTo(point, seed + 4));
  }
  return distance;
}

Rect IslandDescription::Extent() const {
  if (land.empty()) throw Error("An island needs 'land'");
  List<Vec2> corners;
  for (const List<Region>* regions : {&land, &lakes, &paint, &cliffs}) {
    for (const Region& region : *regions) {
      // Asked of lakes and paint as well, so that their shapes are checked, though they do not
      // widen the result.
      const Rect extent = region.Extent();
      if (regions == &land || regions == &cliffs) corners.AddRange(List<Vec2>{extent.min(), extent.max()});
    }
  }
  // Leaves room for the shore, which the mesher ends at 1.4 times the slope.
  return Around(corners, slope * 1.5f + 2);
}

List<std::string> IslandDescription::LayerNames() const {
  Set<std::string> names{ground, shore, cliff};
  for (const List<Region>* regions : {&paint, &cliffs}) {
    // An empty name stands for `ground`, as it does in the mesher's LayerIndex.
    for (const Region& region : *regions) names.Add(region.layer.empty() ? ground : region.layer);
  }
  return names.ToList();
}

}  // namespace tide
