#pragma once

#include "engine/render/mesh.h"

/// The flat-shaded white solids that models are made of; no two triangles share a vertex. Those with a size are
/// centred on the origin.
namespace tide::Primitives {

MeshData Box(Vec3 size, float bevel);
MeshData Ball(Vec3 size, int sides);
MeshData Cylinder(Vec3 size, int sides, float bevel);
MeshData Cone(Vec3 size, int sides);
/// Turns (radius, height) points about the y axis.
MeshData Lathe(const List<Vec2>& profile, int sides);
/// Runs through (x, y, z, thickness) points.
MeshData Tube(const List<Vec4>& points, int sides);
/// An outline in the x-y plane, made `depth` thick along z.
MeshData Prism(const List<Vec2>& outline, float depth);
/// The same outline as one face, seen from +z.
MeshData Decal(const List<Vec2>& outline);
/// A folded blade of (width, length) that starts along z and droops by `bend` degrees.
MeshData Leaf(Vec2 size, float bend);

}  // namespace tide::Primitives
