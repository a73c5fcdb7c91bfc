#pragma once

#include "engine/reflect/reflect.h"

// What a `kind: island` document says. docs/art.md explains each field.
#include "engine/terrain/distance_field.h"

namespace tide {

/// A patch of the map, in (x, z): an ellipse, a rounded rectangle, a path or a polygon.
struct Region {
  REFLECTED_STRUCT(Region)

  /// Below 0 inside.
  float DistanceTo(Vec2 point, int seed) const;
  Rect Extent() const;

  Vec2 at;
  std::optional<Vec2> oval, rectangle;
  List<Vec2> path, polygon;
  float width = 3;
  /// How far its edge wanders.
  float rough = 1;

  /// The ground that it paints, or that lies on top of a cliff.
  std::string layer;
  float height = 2.5f;
  /// The outline of a region that code has shaped, in place of those above.
  std::shared_ptr<const DistanceField> field;
};

/// Small models strewn over one kind of ground.
struct Scatter {
  REFLECTED_STRUCT(Scatter)

  std::string use;
  Json with;
  Map<std::string, Color> recolor;
  std::string on = "grass";
  /// The area that each has to itself, on average.
  float every = 12;
  Vec2 scale{0.8f, 1.25f};
  /// Woods: they stand only on cliffs, out of every path, and cast shadows.
  bool onCliffs = false;
};

struct IslandDescription {
  REFLECTED_STRUCT(IslandDescription)

  /// The distance to the edge of the level ground; below 0 inland.
  float DistanceToCoast(Vec2 point) const;
  /// The same for the regions that paint that layer.
  float DistanceToPaint(Vec2 point, const std::string& layer) const;
  /// Around the land with its shores and cliffs.
  Rect Extent() const;
  /// The names of its terrain layers, in the order of the ground's materials.
  List<std::string> LayerNames() const;

  int seed = 0;
  List<Region> land, lakes, paint, cliffs;
  std::string ground = "grass";
  std::string shore = "sand";
  std::string cliff = "cliff";
  float beach = 3;
  float slope = 1.8f;
  float cell = 1.7f;
  List<Scatter> scatter;
};

}  // namespace tide
