#pragma once

#include "engine/reflect/reflect.h"

// What a `kind: model` document says. docs/art.md explains each field.

namespace tide {

/// Three lengths, written as one number, as [across, high], or as [x, y, z].
struct Extent {
  REFLECTED_STRUCT(Extent)

  void ReadJson(const Json& json, JsonReader& reader);
  void WriteJson(JsonWriter& writer) const { writer.Write(value); }

  Vec3 value = Vec3::one;
};

ENUM(MirrorAxis, none, x, y, z);

struct Shape {
  REFLECTED_STRUCT(Shape)

  // What it is: exactly one of these.
  std::optional<Extent> box, ball, rock, cylinder, cone;
  std::optional<List<Vec2>> lathe, prism, decal;
  std::optional<List<Vec4>> tube;
  std::optional<Vec2> leaf;
  std::optional<std::string> use;
  List<Shape> group;

  std::optional<int> sides;
  float bevel = 0;
  float depth = 0.1f;
  float bend = 50;
  Json with;
  float taper = 1;
  std::optional<float> jitter;
  int seed = 0;

  std::optional<Color> color, top, fade;
  Map<std::string, Color> recolor;
  float glow = 0;
  float sway = 0;

  Vec3 at;
  Vec3 rotate;
  Extent scale;
  bool underside = true;
  bool when = true;

  int count = 1;
  Vec3 step;
  int ring = 1;
  float vary = 0;
  MirrorAxis mirror = MirrorAxis::none;
};

/// A rigid piece that clips can move; it becomes a child object.
struct ModelPart {
  REFLECTED_STRUCT(ModelPart)

  std::string parent;
  /// Its pivot, from that of its parent. Its shapes are placed from there.
  Vec3 at;
  Vec3 rotate;
  List<Shape> shapes;
  /// Further shapes, for a model that builds on another.
  List<Shape> add;
  /// Takes the pivot and shapes of an earlier part, flipped in x.
  std::string mirrorOf;
  Json components, children;
};

struct ModelDescription {
  REFLECTED_STRUCT(ModelDescription)

  List<Shape> shapes;
  List<Shape> add;
  Map<std::string, ModelPart> parts;
  float scale = 1;
  Map<std::string, Color> recolor;
  std::string material;
  bool castShadows = true;
  Json components, children;
};

}  // namespace tide
