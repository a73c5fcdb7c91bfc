/*
 * Draws random placements for spawned objects: a shift from the marker, for most rules a turn, and
 * for some a scale. The GetTransform methods share the helpers below, which turn uniform draws
 * into ranges, boxes and yaws. Each draw advances the caller's LayoutRandom, so adding, dropping
 * or reordering draws also changes what later draws return.
 */
#include "game/mapgen/rules/transform_rules.h"

#include "game/mapgen/layout/layout_builder.h"

namespace tide {

REFLECT(CliffRoomWallTransformRule) {}
REFLECT(GridDecoRotateScaleRule) { FIELD(tileWidth); }
REFLECT(GridDecoTransformationRule) {}
REFLECT(GridRandomXTransformer) { FIELD(tileWidth); }
REFLECT(SmallRockRandomTransformer) { FIELD(tileWidth); }
REFLECT(CliffTileRandomTransformer) { FIELD(tileWidth); }
REFLECT(ResourceRandomTransformRule) {}

namespace {

float RealRange(LayoutRandom& random, float min, float max) { return min + (max - min) * random.NextUniform(); }

/// With both ends.
float WholeRange(LayoutRandom& random, int min, int max) { return RoundToInt(RealRange(random, min, max)); }

Vec3 InBox(LayoutRandom& random, Vec3 min, Vec3 max) {
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = RealRange(random, min[axis], max[axis]);
  return point;
}

// Rounding gives 0 and 360 half the share of the other degrees, but they are the same heading, so
// together they come out even.
Quat AnyYaw(LayoutRandom& random) { return Quat::Euler(0, WholeRange(random, 0, 360), 0); }

Placement OnTile(LayoutRandom& random, Vec2 min, Vec2 max) {
  // The bounds are flat: their y holds the limit along z.
  const float x = RealRange(random, min.x, max.x);
  const float z = RealRange(random, min.y, max.y);
  return {{x, 0, z}, AnyYaw(random)};
}

Placement OnTile(LayoutRandom& random, float width) {
  return OnTile(random, Vec2::one * (-width / 2), Vec2::one * (width / 2));
}

}  // namespace

Placement CliffRoomWallTransformRule::GetTransform(const Marker&, Handle<LayoutModel>, LayoutRandom& random) const {
  // The rounded draw is 0 or 1, so the wall is turned by 0 or 180 degrees: 0.3 gives 0, and 0.8
  // gives 180.
  const Quat rotation = Quat::Euler(0, WholeRange(random, 0, 1) * 180, 0);
  return {InBox(random, {0, -1.5f, 0}, {1.5f, 0, 1.5f}), rotation};
}

Placement GridDecoRotateScaleRule::GetTransform(const Marker&, Handle<LayoutModel>, LayoutRandom& random) const {
  // A width of 3 gives a reach of 0.3: up to 0.3 to each side and up to 0.6 down, but never up.
  const float reach = tileWidth / 10;
  const Vec3 offset = InBox(random, {-reach, -2 * reach, -reach}, {reach, 0, reach});
  const Quat rotation = DrawRotation(random);
  // The axes are scaled separately, each by 0.9 to 1.1, so the proportions change a little as
  // well.
  return {offset, rotation, InBox(random, Vec3::one * 0.9f, Vec3::one * 1.1f)};
}

Quat GridDecoRotateScaleRule::DrawRotation(LayoutRandom& random) const { return AnyYaw(random); }

Quat GridDecoTransformationRule::DrawRotation(LayoutRandom& random) const {
  // Separate statements fix the order of the draws. Inside the call to Euler the compiler could
  // choose it.
  const float pitch = WholeRange(random, -20, 20);
  const float yaw = WholeRange(random, 0, 360);
  const float roll = WholeRange(random, -20, 20);
  return Quat::Euler(pitch, yaw, roll);
}

Placement GridRandomXTransformer::GetTransform(const Marker&, Handle<LayoutModel>, LayoutRandom& random) const {
  return {{RealRange(random, -tileWidth / 2, tileWidth / 2), 0, 0}};
}

Placement SmallRockRandomTransformer::GetTransform(const Marker&, Handle<LayoutModel>, LayoutRandom& random) const {
  Placement placement = OnTile(random, tileWidth);
  // One factor for all axes, so the rock keeps its proportions.
  placement.scale *= RealRange(random, 1, 3);
  return placement;
}

Placement CliffTileRandomTransformer::GetTransform(const Marker&, Handle<LayoutModel>, LayoutRandom& random) const {
  return OnTile(random, tileWidth);
}

Placement ResourceRandomTransformRule::GetTransform(const Marker& marker, Handle<LayoutModel> model,
                                                    LayoutRandom& random) const {
  if (!model) return {};
  const auto reach = [&](GridPoint side) {
    // With cells 4 wide and floor only to the right, the right reach is 1 and the others are 0: x
    // falls between 0 and 1, and z stays 0.
    return IsFloor(model->TypeAt(marker.gridPosition + side)) ? model->config->GridCellSize.x * 0.25f : 0;
  };
  return OnTile(random, {-reach(kGridLeft), -reach(kGridBack)}, {reach(kGridRight), reach(kGridForward)});
}

}  // namespace tide
