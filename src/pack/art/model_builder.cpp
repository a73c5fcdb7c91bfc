/*
 * Builds a model's mesh from its description. Resolve follows the `use` chain and fills in
 * parameters, BuildModel reads the result and builds its shapes, and BuildParts adds the parts
 * with a bone for each. BuildAll, BuildRepeats and BuildOne call each other for groups and used
 * models. The style, with colour, recolourings and seed, is passed down that recursion, while
 * using_ holds the models being worked on, so that a cycle is found.
 */
#include "pack/art/model_builder.h"

#include "engine/render/mesh_renderer.h"
#include "engine/terrain/noise.h"
#include "pack/art/primitives.h"
#include "pack/template_expander.h"

namespace tide {
namespace {

/// A shape is this much darker at its foot, and its facets differ by this much.
constexpr float kFootShade = 0.12f;
constexpr float kFacetTint = 0.03f;
/// Facets whose normal rises above this take the `top` colour.
constexpr float kTopSlope = 0.6f;
constexpr int kMostRepeats = 400;
/// A coarse model leaves out pieces that fit into a cube this wide.
constexpr float kSmallestCoarsePiece = 0.3f;

// The axes count from x = 1, so `none` must not be passed in.
Mat4 Mirroring(MirrorAxis axis) {
  Vec3 scale = Vec3::one;
  scale[static_cast<int>(axis) - 1] = -1;
  return Mat4::TRS({}, {}, scale);
}

MeshData Transformed(const MeshData& mesh, const Mat4& matrix) {
  MeshData moved;
  moved.Append(mesh, matrix);
  return moved;
}

void CheckKind(const Shape& shape) {
  // Counts the kinds that are given. A `use` with an empty name counts too, and BuildOne makes an
  // empty mesh of it.
  const int kinds = !!shape.box + !!shape.ball + !!shape.rock + !!shape.cylinder + !!shape.cone + !!shape.lathe +
                    !!shape.prism + !!shape.decal + !!shape.tube + !!shape.leaf + !!shape.use + !shape.group.empty();
  if (kinds != 1)
    throw Error("A shape is one of: box, ball, rock, cylinder, cone, lathe, prism, decal, tube, leaf, use, group");
  if (shape.sides && (*shape.sides < 3 || *shape.sides > 64)) throw Error("A shape has 3 to 64 sides");
  if (std::max(shape.count, shape.ring) > kMostRepeats) throw Error("A shape is repeated too often");
}

bool FitsInto(const Bounds& bounds, float width) {
  return std::max({bounds.size.x, bounds.size.y, bounds.size.z}) < width;
}

// Expects a shape that passed CheckKind and is neither `use` nor `group`, which BuildOne handles.
// That is why the leaf at the end is taken without a test.
MeshData PrimitiveOf(const Shape& shape, ModelDetail detail) {
  const bool coarse = detail == ModelDetail::Coarse;
  // Half the sides keep a shadow round enough; three is the least there is.
  const auto sides = [&](int usual) {
    const int wanted = shape.sides.value_or(usual);
    // Rounds halves up: 7 sides become 4, and 5 or 6 become 3.
    return coarse ? std::max(3, (wanted + 1) / 2) : wanted;
  };
  const float bevel = coarse ? 0 : shape.bevel;
  if (shape.box) return Primitives::Box(shape.box->value, bevel);
  if (shape.ball) return Primitives::Ball(shape.ball->value, sides(6));
  if (shape.rock) return Primitives::Ball(shape.rock->value, sides(6));
  if (shape.cylinder) return Primitives::Cylinder(shape.cylinder->value, sides(6), bevel);
  if (shape.cone) return Primitives::Cone(shape.cone->value, sides(6));
  if (shape.lathe) return Primitives::Lathe(*shape.lathe, sides(7));
  if (shape.prism) return Primitives::Prism(*shape.prism, shape.depth);
  if (shape.decal) return coarse ? MeshData() : Primitives::Decal(*shape.decal);
  if (shape.tube) return Primitives::Tube(*shape.tube, sides(5));
  return Primitives::Leaf(*shape.leaf, shape.bend);
}

void RecomputeNormals(MeshData& mesh) {
  for (int i = 0; i < mesh.indices.count(); i += 3) {
    MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
               &c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
    // The three corners get the facet's own normal. A triangle without area keeps the normals it
    // had, since there is nothing to divide by.
    if (normal != Vec3::zero) a.normal = b.normal = c.normal = normal / normal.magnitude();
  }
}

void Deform(MeshData& mesh, const Shape& shape, int seed) {
  const Bounds box = mesh.ComputeBounds();
  // A given jitter holds for the three axes alike, even when it is 0. A rock without one gets 11
  // percent of its size on each axis.
  const Vec3 jitter = shape.jitter ? Vec3::one * *shape.jitter : shape.rock ? box.size * 0.11f : Vec3::zero;
  if (shape.taper == 1 && jitter == Vec3::zero) return;
  for (MeshVertex& vertex : mesh.vertices) {
    const Vec3 at = vertex.position;
    // The width goes from 1 at the foot to `taper` at the top, so a taper of 0.5 leaves 0.75
    // halfway up.
    const float width = LerpUnclamped(1, shape.taper, InverseLerp(box.min().y, box.max().y, at.y));
    // The noise depends on the position and seed alone, so corners of different facets that share
    // a place move together and no cracks open.
    vertex.position =
        at * Vec3(width, 1, width) + Vec3(Hash(at, seed), Hash(at, seed + 1), Hash(at, seed + 2)) * jitter;
  }
  RecomputeNormals(mesh);
}

void Paint(MeshData& mesh, Color color, Color fade, std::optional<Color> top, float shading, int seed) {
  const Bounds box = mesh.ComputeBounds();
  for (MeshVertex& vertex : mesh.vertices) {
    // A flat mesh counts as all top: it gets the `fade` colour and no darkening at the foot.
    const float height = box.size.y > 0 ? InverseLerp(box.min().y, box.max().y, vertex.position.y) : 1;
    const Color base = top && vertex.normal.y > kTopSlope ? *top : Lerp(color, fade, height);
    // Hashing the normal gives the corners of a flat facet the same tint.
    const float shade = kFacetTint * Hash(vertex.normal * 0.02f, seed) - kFootShade * (1 - height);
    // Scaling a colour scales its alpha too, so the alpha is put back.
    vertex.color = Color32::From((base * (1 + shade * shading)).WithAlpha(base.a));
  }
}

void AddGlowAndSway(MeshData& mesh, const Shape& shape) {
  const float peak = mesh.ComputeBounds().max().y;
  for (MeshVertex& vertex : mesh.vertices) {
    // Measured from the ground at 0, not from the mesh's lowest point. Sway grows with the square,
    // so a point halfway up moves a quarter as much.
    const float height = InverseLerp(0, peak, vertex.position.y);
    // Taking the larger value keeps a stronger glow that an inner shape has already set; sway does
    // the same.
    vertex.glow = std::max<int>(vertex.glow, ToInt(Clamp01(shape.glow) * 255));
    vertex.sway = std::max<int>(vertex.sway, ToInt(Clamp01(shape.sway * height * height) * 255));
  }
}

MeshData WithoutUnderside(const MeshData& mesh) {
  MeshData kept;
  for (uint32_t index : mesh.indices) {
    // Corners are dropped one by one, so the three of a triangle must share a normal, or the
    // indices would no longer fall into threes.
    if (mesh.vertices[index].normal.y < -0.62f) continue;
    kept.indices.Add(kept.vertices.count());
    kept.vertices.Add(mesh.vertices[index]);
  }
  return kept;
}

/// Where the `index`th of a row and the `spoke`th of a ring goes.
Mat4 RepeatPlacement(const Shape& shape, int index, int spoke, int seed) {
  const auto chance = [&](int salt) { return Hash(index, spoke, salt, seed) * shape.vary; };
  // In a ring of 6 the spokes stand 60 degrees apart. The ring's turn is applied after the shape's
  // own offset, so `at` sets the distance from the middle.
  const float yaw = (spoke + chance(0) * 0.8f) * 360 / shape.ring;
  const Quat wobble = Quat::Euler(chance(1) * 40, chance(2) * 40, chance(3) * 40);
  return Mat4::TRS({}, Quat::Euler(0, shape.ring > 1 ? yaw : 0, 0), Vec3::one) *
         Mat4::TRS(shape.at + shape.step * index, Quat::Euler(shape.rotate) * wobble,
                   shape.scale.value * (1 + chance(4)));
}

}  // namespace

ModelBuilder::Style ModelBuilder::Style::Recoloring(const Map<std::string, Color>& recolor) const {
  Style inner = *this;
  // Each recolouring that has entries opens its own level, the innermost last. Final relies on
  // that order.
  if (!recolor.empty()) inner.swaps.emplace_back();
  for (const auto& [name, replacement] : recolor) {
    const std::optional<Color> original = Assets::FindPaletteColor(name);
    if (!original) throw Error("The palette has no colour " + name);
    inner.swaps.back().Add({*original, replacement});
  }
  return inner;
}

Color ModelBuilder::Style::Final(Color color) const {
  // Goes from the innermost level outwards and swaps at most once per level. With red to blue
  // inside and blue to green outside, red ends as green.
  for (auto level = swaps.rbegin(); level != swaps.rend(); ++level) {
    const int match = level->FindIndex([&](const auto& swap) { return swap.first == color; });
    if (match >= 0) color = (*level)[match].second;
  }
  return color;
}

// Throws if the path is already in use. Callers take the entry off again with pop_back, in the
// reverse order.
void ModelBuilder::Enter(const std::string& path) {
  if (using_.Contains(Archive::KeyOf(path))) throw Error("The model " + path + " uses itself");
  using_.Add(Archive::KeyOf(path));
}

Json ModelBuilder::Resolve(const std::string& path, const Json& arguments) {
  const SourceDocument* source = pack_.FindSource(path);
  if (!source || source->kind != "model") throw Error("There is no model " + path);
  Json body = source->body;
  Json values = body["params"];
  body.Remove("params");
  // What this model does not take itself is meant for the one that it builds on.
  Json handedOn = Json::MakeObject();
  // If this model declares `height` but not `color`, `height` is filled in here and `color`
  // travels on to the model it uses.
  for (const auto& [name, value] : arguments.members()) (values.Contains(name) ? values : handedOn).Set(name, value);
  SubstituteParameters(body, values);
  if (!body.Contains("use")) {
    // At the end of the chain nobody is left to take the remaining arguments, so one of them is
    // reported.
    if (handedOn.members().empty()) return body;
    const Json::Member& unknown = handedOn.members().front();
    throw ContentError(unknown.value.location, fmt::format("The model {} has no parameter {}", path, unknown.key));
  }

  Json with = body["with"].isObject() ? body["with"] : Json::MakeObject();
  // Arguments handed on by the caller are laid over this model's own `with`.
  MergeJson(with, handedOn);
  Enter(path);
  Json merged = Resolve(body["use"].AsText(), with);
  using_.pop_back();
  body.Remove("use");
  body.Remove("with");
  // The model's own entries go on top of the resolved base, after `use` and `with` have done their
  // work.
  MergeJson(merged, body);
  return merged;
}

BuiltModel ModelBuilder::Build(const std::string& path, const Json& arguments) {
  return BuildModel(path, arguments, {});
}

BuiltModel ModelBuilder::BuildModel(const std::string& path, const Json& arguments, Style style) {
  BuiltModel model{pack_.Read<ModelDescription>(Resolve(path, arguments))};
  ModelDescription& description = model.description;
  // Must follow Resolve, which enters the same path itself while it follows a `use`; the other way
  // round, such a model would seem to use itself.
  Enter(path);
  style = style.Recoloring(description.recolor);
  description.shapes.AddRange(description.add);
  model.mesh = Transformed(BuildAll(description.shapes, style), Mat4::TRS({}, {}, Vec3::one * description.scale));
  if (!description.parts.empty()) BuildParts(model, style);
  using_.pop_back();
  return model;
}

void ModelBuilder::BuildParts(BuiltModel& model, const Style& style) {
  Map<std::string, ModelPart>& parts = model.description.parts;
  // Bone 0 is the model's own body, so the parts get one bone fewer than the limit.
  if (parts.count() >= SkinnedMeshRenderer::kMaxBones) throw Error("The model has too many parts");
  const float scale = model.description.scale;
  Map<std::string, Mat4> rests{{"", Mat4()}};
  Map<std::string, MeshData> ownShapes;
  model.mesh.bindPoses.emplace_back();
  for (auto& [name, part] : parts) {
    if (!rests.Contains(part.parent)) throw Error(fmt::format("The parent of {} must come before it", name));
    MeshData shapes = BuildAll(part.shapes, style);
    // The rest matrices carry no scale, so the position is scaled here and the shapes where they
    // are appended.
    part.at *= scale;
    if (!part.mirrorOf.empty()) {
      if (!ownShapes.Contains(part.mirrorOf))
        throw Error(fmt::format("The part that {} mirrors must come before it", name));
      shapes.Append(ownShapes.At(part.mirrorOf), Mirroring(MirrorAxis::x));
      part.at = parts.At(part.mirrorOf).at * Vec3(-1, 1, 1);
      // A mirror across x keeps the turn about x and reverses the others: (10, 20, 30) becomes
      // (10, -20, -30). The position above comes from the other part already scaled.
      part.rotate = parts.At(part.mirrorOf).rotate * Vec3(1, -1, -1);
    }
    // Kept before `add` goes in, so a part that mirrors this one does not get its additions.
    ownShapes[name] = shapes;
    shapes.Append(BuildAll(part.add, style));
    // The number of bind poses so far is this part's bone, because its own pose is added last. The
    // first part gets 1.
    for (MeshVertex& vertex : shapes.vertices) vertex.bone = model.mesh.bindPoses.count();

    const Mat4 rest = rests.At(part.parent) * Mat4::TRS(part.at, Quat::Euler(part.rotate), Vec3::one);
    rests[name] = rest;
    model.mesh.Append(shapes, rest * Mat4::TRS({}, {}, Vec3::one * scale));
    model.mesh.bindPoses.Add(rest.inverse());
  }
}

MeshData ModelBuilder::BuildAll(const List<Shape>& shapes, Style style) {
  MeshData mesh;
  for (const Shape& shape : shapes) {
    // The seed moves on even for a shape that `when` leaves out, so switching one off does not
    // change the look of the others.
    style.seed += 7;
    if (shape.when) mesh.Append(BuildRepeats(shape, style));
  }
  // A used model may bring bones of its own. They mean nothing here, so its pieces follow the body
  // until BuildParts assigns a part's bone.
  for (MeshVertex& vertex : mesh.vertices) vertex.bone = 0;
  return mesh;
}

MeshData ModelBuilder::BuildRepeats(const Shape& shape, Style style) {
  CheckKind(shape);
  style = style.Recoloring(shape.recolor);
  style.color = shape.color.value_or(style.color);
  style.seed += shape.seed * 101;
  MeshData mesh;
  for (int index = 0; index < shape.count; ++index) {
    // Deform uses three seeds in a row, so steps of 3 give each copy fresh noise.
    for (int spoke = 0; spoke < shape.ring; ++spoke, style.seed += 3) {
      MeshData placed = Transformed(BuildOne(shape, style), RepeatPlacement(shape, index, spoke, style.seed));
      // Measured after placing, so the shape's scale counts. Groups and used models are exempt, as
      // their pieces were tested when they were built.
      if (detail_ == ModelDetail::Coarse && !shape.use && shape.group.empty() &&
          FitsInto(placed.ComputeBounds(), kSmallestCoarsePiece)) {
        continue;
      }
      // Groups and used models come back painted; painting again would wipe out their colours.
      if (!shape.use && shape.group.empty()) {
        const std::optional<Color> top = shape.top ? std::optional(style.Final(*shape.top)) : std::nullopt;
        Paint(placed, style.Final(style.color), style.Final(shape.fade.value_or(style.color)), top, 1 - shape.glow,
              style.seed);
      }
      mesh.Append(placed);
    }
  }
  // Comes before the mirroring so that the mirrored half gets the same glow and sway.
  AddGlowAndSway(mesh, shape);
  // Appends from a copy, because the mesh would otherwise grow while it is being read.
  if (shape.mirror != MirrorAxis::none) mesh.Append(MeshData(mesh), Mirroring(shape.mirror));
  return shape.underside ? mesh : WithoutUnderside(mesh);
}

MeshData ModelBuilder::BuildOne(const Shape& shape, const Style& style) {
  MeshData mesh;
  if (shape.use) {
    if (!shape.use->empty()) mesh = BuildModel(*shape.use, shape.with, style).mesh;
  } else {
    mesh = shape.group.empty() ? PrimitiveOf(shape, detail_) : BuildAll(shape.group, style);
  }
  // Taper and jitter also bend a whole group or used model, measured over its common box.
  Deform(mesh, shape, style.seed);
  return mesh;
}

}  // namespace tide
