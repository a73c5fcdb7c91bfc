/*
 * Builds the basic solids as loose triangles. Box, Ball, Cylinder, Cone, Lathe and Tube each
 * describe a stack of rings, which Loft joins, caps and turns to face outwards. Prism and Decal
 * cut an outline into triangles instead, after putting it in counter-clockwise order, and Leaf
 * lays out its own strips. Loft's rings must match in point count, so a pointed end is a full ring
 * shrunk to one spot.
 */
#include "pack/art/primitives.h"

namespace tide {
namespace {

using Ring = List<Vec3>;

// Sums a triple product per triangle, which gives six times the enclosed volume. For a closed mesh
// the sign tells the winding: positive when triangles run counter-clockwise seen from outside.
float SignedVolume(const MeshData& mesh) {
  float volume = 0;
  for (int i = 0; i < mesh.vertices.count(); i += 3) {
    volume += Dot(mesh.vertices[i].position, Cross(mesh.vertices[i + 1].position, mesh.vertices[i + 2].position));
  }
  return volume;
}

// Swapping the last two corners flips each triangle. Only positions are carried over.
MeshData Reversed(const MeshData& mesh) {
  MeshData reversed;
  for (int i = 0; i < mesh.vertices.count(); i += 3) {
    reversed.AddTriangle(mesh.vertices[i].position, mesh.vertices[i + 2].position, mesh.vertices[i + 1].position);
  }
  return reversed;
}

// Lets callers of Loft list their rings in either direction, such as a lathe profile that runs
// from top to bottom.
MeshData FacingOutwards(MeshData solid) { return SignedVolume(solid) < 0 ? Reversed(solid) : solid; }

// Joins each side of the rings with two triangles; the modulo closes the last side. `upper` is
// indexed by the count of `lower`, so it must have at least as many points.
void Bridge(MeshData& mesh, const Ring& lower, const Ring& upper) {
  for (int i = 0; i < lower.count(); ++i) {
    const int next = (i + 1) % lower.count();
    mesh.AddTriangle(lower[i], upper[i], lower[next]);
    mesh.AddTriangle(lower[next], upper[i], upper[next]);
  }
}

/// A closed solid through convex rings with equally many points.
MeshData Loft(const List<Ring>& rings) {
  MeshData mesh;
  for (int i = 0; i + 1 < rings.count(); ++i) Bridge(mesh, rings[i], rings[i + 1]);
  const Ring &first = rings.front(), &last = rings.back();
  // Each cap is a fan from point 0, so six points give four triangles. The last ring's fan runs
  // the other way because it faces the opposite direction.
  for (int i = 1; i + 1 < first.count(); ++i) {
    mesh.AddTriangle(first[0], first[i], first[i + 1]);
    mesh.AddTriangle(last[0], last[i + 1], last[i]);
  }
  return FacingOutwards(std::move(mesh));
}

/// Turned by `twist` sides; without a twist, one side faces +z.
Ring Circle(Vec2 radii, float height, int sides, float twist = 0) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts corners on either side of +z: four sides give 45, 135, 225 and 315
    // degrees.
    const float angle = (i + 0.5f + twist) * 2 * kPi / sides;
    ring.Add({std::sin(angle) * radii.x, height, std::cos(angle) * radii.y});
  }
  return ring;
}

// Gives eight points even when the chamfer is 0 and they coincide in pairs, so that Box can loft a
// plain end to a chamfered ring.
Ring Rectangle(Vec2 half, float height, float chamfer) {
  const float x = half.x, z = half.y, nearX = x - chamfer, nearZ = z - chamfer;
  return {{nearX, height, z},   {x, height, nearZ},   {x, height, -nearZ}, {nearX, height, -z},
          {-nearX, height, -z}, {-x, height, -nearZ}, {-x, height, nearZ}, {-nearX, height, z}};
}

// Twice the signed area of the triangle: positive if a, b, c turn counter-clockwise, 0 if they lie
// on a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

List<Vec2> CounterClockwise(const List<Vec2>& outline) {
  if (outline.count() < 3) throw Error("An outline needs three points or more");
  float area = 0;
  // Signed areas cancel where a fan triangle falls outside the outline, so the sum is right for
  // concave outlines too.
  for (int i = 2; i < outline.count(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  return area > 0 ? outline : List<Vec2>(outline.rbegin(), outline.rend());
}

/// Cuts a counter-clockwise outline, convex or not, into triangles.
List<std::array<Vec2, 3>> Triangulate(List<Vec2> outline) {
  List<std::array<Vec2, 3>> triangles;
  // Clips ears: cuts off a corner b whose triangle holds no other point, then goes on with the
  // smaller outline. The index is wrapped after each pass because a cut may leave it past the end.
  for (int i = 0, misses = 0; outline.count() >= 3; i %= outline.count()) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.count()], c = outline[(i + 2) % outline.count()];
    // The strict tests keep a, b and c themselves from counting as inside. A point on the new edge
    // from c to a does count, since the cut would run through it.
    const auto inside = [&](Vec2 p) { return Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) >= 0; };
    // Allowing 0 also removes corners on a straight line, as triangles without area.
    if (Turn(a, b, c) >= 0 && !outline.Any(inside)) {
      triangles.Add({a, b, c});
      outline.RemoveAt((i + 1) % outline.count());
      misses = 0;
    } else if (++i, ++misses > outline.count()) {
      throw Error("The outline crosses itself");
    }
  }
  return triangles;
}

}  // namespace

MeshData Primitives::Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2;
  // Keeps the inset from going negative: a box 0.2 thick gets a bevel of at most 0.1.
  bevel = std::min({bevel, half.x, half.y, half.z});
  const Vec2 inset = half.xz() - Vec2::one * bevel;
  return Loft({Rectangle(inset, -half.y, 0), Rectangle(half.xz(), bevel - half.y, bevel),
               Rectangle(half.xz(), half.y - bevel, bevel), Rectangle(inset, half.y, 0)});
}

MeshData Primitives::Ball(Vec3 size, int sides) {
  // Eight sides give five bands, and so six rings including the two poles.
  const int bands = std::max(sides / 2, 2) + 1;
  List<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    // Sets the poles to exactly 0, which the sine of a rounded pi would miss. Each ring is also
    // turned half a side further than the one below, which staggers the triangles.
    const float angle = kPi * i / bands, width = i % bands == 0 ? 0 : std::sin(angle);
    rings.Add(Circle(size.xz() * (width / 2), -std::cos(angle) * size.y / 2, sides, i * 0.5f));
  }
  return Loft(rings);
}

MeshData Primitives::Cylinder(Vec3 size, int sides, float bevel) {
  const Vec3 half = size / 2;
  bevel = std::min({bevel, half.x, half.y, half.z});
  const Vec2 inset = half.xz() - Vec2::one * bevel;
  return Loft({Circle(inset, -half.y, sides), Circle(half.xz(), bevel - half.y, sides),
               Circle(half.xz(), half.y - bevel, sides), Circle(inset, half.y, sides)});
}

MeshData Primitives::Cone(Vec3 size, int sides) {
  return Loft({Circle(size.xz() / 2, -size.y / 2, sides), Circle({}, size.y / 2, sides)});
}

MeshData Primitives::Lathe(const List<Vec2>& profile, int sides) {
  if (profile.count() < 2) throw Error("A lathe needs two points or more");
  return Loft(profile.Select([&](Vec2 point) { return Circle(Vec2::one * point.x, point.y, sides); }));
}

MeshData Primitives::Tube(const List<Vec4>& points, int sides) {
  if (points.count() < 2) throw Error("A tube needs two points or more");
  const auto at = [&](int index) {
    // Past either end the nearest point is repeated, so one of the two differences in `heading` is
    // zero there.
    const Vec4 point = points[Clamp(index, 0, points.count() - 1)];
    return Vec3(point.x, point.y, point.z);
  };
  List<Ring> rings;
  Quat turn;
  for (int i = 0; i < points.count(); ++i) {
    const Vec3 heading = (at(i + 1) - at(i)).normalized() + (at(i) - at(i - 1)).normalized();
    // Turns on from the previous ring's rotation rather than starting from upright, so that
    // neighbouring rings do not twist against each other.
    turn = Quat::FromToRotation(turn * Vec3::up, heading.normalized()) * turn;
    rings.Add(Circle(Vec2::one * (points[i].w / 2), 0, sides).Select([&](Vec3 spoke) { return at(i) + turn * spoke; }));
  }
  return Loft(rings);
}

MeshData Primitives::Prism(const List<Vec2>& outline, float depth) {
  const List<Vec2> ordered = CounterClockwise(outline);
  const auto ringAt = [&](float z) { return ordered.Select([z](Vec2 point) { return Vec3(point.x, point.y, z); }); };
  MeshData mesh;
  // The front ring must come first: nothing corrects the winding here, and the other order would
  // turn the sides inwards.
  Bridge(mesh, ringAt(depth / 2), ringAt(-depth / 2));
  for (float side : {1, -1}) mesh.Append(Decal(ordered), Mat4::TRS({0, 0, side * depth / 2}, {}, {1, 1, side}));
  return mesh;
}

MeshData Primitives::Decal(const List<Vec2>& outline) {
  MeshData mesh;
  for (const auto& [a, b, c] : Triangulate(CounterClockwise(outline))) {
    mesh.AddTriangle({a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0});
  }
  return mesh;
}

MeshData Primitives::Leaf(Vec2 size, float bend) {
  // The share of the full width at the base, the two joints and the tip; the zeros make both ends
  // pointed.
  constexpr float kWidths[] = {0, 1, 0.85f, 0};
  MeshData mesh;
  Vec3 spine;
  for (int i = 0; i < 3; ++i) {
    // The three segments are pitched by 0, half and all of `bend`: 0, 25 and 50 degrees for 50.
    const Vec3 next = spine + Quat::Euler(bend * i / 2, 0, 0) * Vec3(0, 0, size.y / 3);
    const Vec3 fold = Vec3(0.5f, -0.16f, 0) * size.x, otherFold = fold * Vec3(-1, 1, 1);
    mesh.AddTriangle(spine, next, next + fold * kWidths[i + 1]);
    mesh.AddTriangle(spine, next + fold * kWidths[i + 1], spine + fold * kWidths[i]);
    mesh.AddTriangle(spine, next + otherFold * kWidths[i + 1], next);
    mesh.AddTriangle(spine, spine + otherFold * kWidths[i], next + otherFold * kWidths[i + 1]);
    spine = next;
  }
  // Adds every triangle again facing the other way, so the blade has a front on both sides.
  mesh.Append(Reversed(mesh));
  return mesh;
}

}  // namespace tide
