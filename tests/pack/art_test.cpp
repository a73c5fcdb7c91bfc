/*
 * Packs small YAML documents and examines what comes out: meshes, icons, expanded templates and
 * mistakes. A helper writes one document into a temporary folder beside a few real settings, runs
 * the pack at once and keeps the mistakes that concern this document. The geometry is judged by
 * sums over triangles, by bounds and by single vertices, so a test does not depend on the order in
 * which a mesh was built. Tests that read an output check first that no mistake was reported,
 * because a failed document may have no output to read.
 */
#include "engine/base/files.h"
#include "pack/art/primitives.h"
#include "pack/pack.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

/// The sum of `measure(a, b, c)` over the triangles.
float Total(const MeshData& mesh, float (*measure)(Vec3, Vec3, Vec3)) {
  float total = 0;
  for (int i = 0; i < mesh.indices.count(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
    total += measure(corner(0), corner(1), corner(2));
  }
  return total;
}

// The signed volume of the tetrahedron between a triangle and the origin. Over a closed mesh that
// faces outwards the sum is the enclosed volume; triangles that face inwards count against it.
float Volume(Vec3 a, Vec3 b, Vec3 c) { return Dot(a, Cross(b, c)) / 6; }
// Half the upward part of the cross product, which is the triangle's area on the ground. It is
// negative for a triangle that faces down.
float AreaFromAbove(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).y / 2; }

/// Packs one file of documents, without the rest of the content.
struct Baked {
  explicit Baked(const std::string& yaml) : pack(folder.path() + "/sources", "", folder.path()) {
    Files::Write(folder.path() + "/sources/a.yaml", yaml);
    // Models name colours and islands name terrain layers, so the documents need the real settings
    // that define them.
    for (const char* file : {"settings/palette.yaml", "settings/layers.yaml", "terrain/layers.yaml"}) {
      Files::Write(folder.path() + "/sources/" + file, Files::Read(SourceFolder() + "/content/" + file));
    }
    // Mistakes about other files are left out, as this folder lacks most of the content.
    mistakes = Join(pack.Run().Where([](const std::string& line) { return Contains(line, "a.yaml"); }), "\n");
  }

  MeshData Mesh(const std::string& path) { return MeshData::Parse(pack.outputs().At(path).bytes); }

  // Has to stand before the pack: members are built in the order of their declaration, and the
  // pack takes its paths from this folder.
  TemporaryFolder folder;
  Pack pack;
  std::string mistakes;
};

TEST(Art, PrimitivesAreClosedAndFaceOutwardsWhicheverWayTheyAreWritten) {
  // With four sides, a diameter of 2 gives a square section of area 2, so a height of 3 makes 6,
  // and a third of that for the cone. The prism is an L of area 3 and depth 2, written once in
  // each direction round.
  const std::pair<MeshData, float> solids[] = {
      {Primitives::Box({1, 2, 3}, 0), 6},
      {Primitives::Cylinder({2, 3, 2}, 4, 0), 6},
      {Primitives::Cone({2, 3, 2}, 4), 2},
      {Primitives::Lathe({{0, 3}, {1, 0}}, 4), 2},
      {Primitives::Tube({{0, 0, 0, 2}, {0, -3, 0, 2}}, 4), 6},
      {Primitives::Prism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2), 6},
      {Primitives::Prism({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 2), 6},
  };
  for (const auto& [solid, volume] : solids) {
    // Away from the origin, a hole would change the volume; a mirror must not.
    MeshData moved;
    // The scale of -1 mirrors the solid, which turns its triangles inside out unless Append
    // reverses them. The sum would then be negative.
    moved.Append(solid, Mat4::TRS({3, 2, 1}, {}, {-1, 1, 1}));
    EXPECT_NEAR(Total(moved, Volume), volume, 0.001f);
  }
}

TEST(Art, AModelBuildsOnAnotherWithParametersColoursAndMirroredParts) {
  Baked baked(R"(
{asset: base, kind: model, params: {size: 1}, parts: {L: {at: [-2, 0, 0], shapes: [{box: $size, color: wood, glow: 1}]}}}
---
{kind: model, use: base, with: {size: 2}, recolor: {wood: "#ff0000"}, scale: 0.5, parts: {R: {mirrorOf: L}}}
)");
  ASSERT_EQ(baked.mistakes, "");
  const MeshData mesh = baked.Mesh("a_mesh");
  // With size 2 the box at x -2 reaches from -3 to -1, and the scale of 0.5 makes that -1.5 to
  // -0.5. Its mirror image covers 0.5 to 1.5, so the whole is 3 wide.
  EXPECT_THAT(mesh.ComputeBounds().size, IsNear({3, 1, 1}));
  for (const MeshVertex& vertex : mesh.vertices) {
    // The left part is bone 1 and its mirrored twin bone 2, so the side of a vertex tells which
    // bone it must follow.
    EXPECT_EQ(vertex.bone, vertex.position.x < 0 ? 1 : 2);
    EXPECT_EQ(vertex.color, (Color32{255, 0, 0, 255}));
  }
  // A bind pose undoes its bone's place: the right part stands at x 2 * 0.5 = 1, hence -1.
  EXPECT_THAT(mesh.bindPoses[2].position(), IsNear({-1, 0, 0}));
}

TEST(Art, AShadowTakesAPlainerMeshWithTheSameBonesWhereOneSavesTriangles) {
  Baked baked(R"(
asset: figure
kind: model
parts:
  Body: {shapes: [{ball: [1, 2, 1], sides: 8, color: wood}, {box: 1, bevel: 0.2, at: [0, 1, 0], color: wood}]}
  Eye:
    parent: Body
    shapes:
      - {decal: [[0, 0], [0.3, 0], [0, 0.3]], at: [0, 1, 0.51], color: wood}
      - {ball: 0.1, at: [0.3, 1, 0.5], color: wood}
      - {cylinder: [0.4, 0.5], at: [0, 1.5, 0], sides: 6, color: wood}
---
{asset: crate, kind: model, shapes: [{box: 1, color: wood}]}
)");
  ASSERT_EQ(baked.mistakes, "");
  const MeshData full = baked.Mesh("figure_mesh"), coarse = baked.Mesh("figure_coarse");
  EXPECT_LT(coarse.indices.count(), full.indices.count() / 2);
  // Both meshes need the same list of bones, even where a part has lost shapes, so that one pose
  // fits either.
  EXPECT_EQ(coarse.bindPoses.count(), full.bindPoses.count());
  // The mark and the small ball are gone, the head's cylinder is there, on its own bone.
  EXPECT_TRUE(coarse.vertices.Any([](const MeshVertex& vertex) { return vertex.bone == 2; }));
  // Body's box ends at z 0.5, so a vertex beyond 0.505 could belong only to the decal or the small
  // ball.
  EXPECT_FALSE(coarse.vertices.Any([](const MeshVertex& vertex) { return vertex.position.z > 0.505f; }));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_LE(coarse.ComputeBounds().size[axis], full.ComputeBounds().size[axis] + 0.001f);
    EXPECT_GT(coarse.ComputeBounds().size[axis], full.ComputeBounds().size[axis] * 0.65f);
  }
  // A model with parts gets a skinned renderer, which names the plainer mesh. The crate has no
  // parts and gets a plain renderer without that entry.
  const Json& renderer = (*baked.pack.FindExpandedTemplate("figure"))["components"]["SkinnedMeshRenderer"];
  EXPECT_EQ(renderer["coarseMesh"].AsText(), "figure_coarse");

  // A plain box has nothing to leave out.
  EXPECT_FALSE(baked.pack.outputs().Contains("crate_coarse"));
  EXPECT_FALSE((*baked.pack.FindExpandedTemplate("crate"))["components"]["MeshRenderer"].Contains("coarseMesh"));
}

TEST(Art, APlainerMeshStaysWithinTheModelSoThatItsShadowDoesNotFallOnIt) {
  // Round shapes with other rings and a box without its bevelled edges would stand out of the model.
  for (const char* shape :
       {"{ball: [2, 1.5, 2], sides: 8, color: wood}", "{cylinder: [1, 2], sides: 9, bevel: 0.1, color: wood}",
        "{box: [2, 1, 1], bevel: 0.1, color: wood}", "{lathe: [[0.5, 0], [0.8, 0.5], [0.3, 1]], color: wood}"}) {
    Baked baked(fmt::format("{{kind: model, shapes: [{}]}}", shape));
    ASSERT_EQ(baked.mistakes, "") << shape;
    const MeshData full = baked.Mesh("a_mesh"), coarse = baked.Mesh("a_coarse");
    // Each shape is convex: what is inside lies behind the plane of every triangle.
    float furthestOut = 0;
    for (int i = 0; i < full.indices.count(); i += 3) {
      const Vec3 a = full.vertices[full.indices[i]].position, b = full.vertices[full.indices[i + 1]].position,
                 c = full.vertices[full.indices[i + 2]].position;
      // The normal is turned away from the middle of the model, so the check does not rely on the
      // winding. The dot product below is then how far a coarse vertex stands out in front of that
      // plane.
      Vec3 out = Cross(b - a, c - a).normalized();
      if (Dot(out, a - full.ComputeBounds().center) < 0) out = -out;
      for (const MeshVertex& vertex : coarse.vertices)
        furthestOut = std::max(furthestOut, Dot(vertex.position - a, out));
    }
    EXPECT_LT(furthestOut, 0.002f) << shape;
    // And it still casts most of the shadow: four sides in place of seven lose the most.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GT(coarse.ComputeBounds().size[axis], full.ComputeBounds().size[axis] * 0.65f) << shape;
    }
  }
}

TEST(Art, MistakesFailTheBuild) {
  // The document is packed as a.yaml, so its own name is a, and a use of a is a use of itself.
  const std::pair<const char*, const char*> cases[] = {
      {"{kind: model, shapes: [{box: 1, ball: 1}]}", "A shape is one of"},
      {"{kind: model, shapes: [{box: 1, colour: wood}]}", "colour"},
      {"{kind: model, shapes: [{use: a}]}", "uses itself"},
      {"{kind: model, use: a}", "uses itself"},
      {"{kind: model, parts: {Arm: {parent: Torso}}}", "The parent of Arm"},
      {"{asset: b, kind: model}\n---\n{kind: icon, use: b, with: {hat: 1}}", "no parameter hat"},
      {"{kind: island, land: [{at: [0, 0]}]}", "A region is one of"},
      {"{kind: island, land: [{oval: [9, 9]}], ground: jelly}", "no terrain layer terrain/jelly"},
  };
  for (const auto& [yaml, message] : cases) EXPECT_THAT(Baked(yaml).mistakes, testing::HasSubstr(message)) << yaml;
}

TEST(Art, AnIslandIsWalkableOnItsLevelGroundOnly) {
  Baked baked(R"(
kind: island
land: [{oval: [40, 40], rough: 0}]
lakes: [{at: [-8, 0], oval: [8, 8], rough: 0}]
cliffs: [{at: [8, 0], oval: [8, 8], rough: 0}]
)");
  ASSERT_EQ(baked.mistakes, "");
  const MeshData walkable = baked.Mesh("a_walkable");
  // Ovals are given by their diameters: the land has a radius of 20 and the lake one of 4. The
  // cliff, drawn with 4, takes away 4.55. That leaves about 1141, and a missing hole of 50 or more
  // would break the tolerance of 10.
  EXPECT_NEAR(Total(walkable, AreaFromAbove), kPi * (20 * 20 - 4 * 4 - 4.55f * 4.55f), 10);
  EXPECT_EQ(walkable.ComputeBounds().size.y, 0);
  // The ground dips below the walkable level for the lake, while the cliff rises to 2.5 above it.
  EXPECT_LT(baked.Mesh("a_ground").ComputeBounds().min().y, -0.6f);
  EXPECT_NEAR(baked.Mesh("a_cliffs").ComputeBounds().max().y, 2.5f, 0.001f);
}

TEST(Art, AnIconShowsTheFrontOfItsModelUprightOnAClearGround) {
  Baked baked(R"(
kind: icon
size: [32, 32]
turn: 0
tilt: 0
shapes:
  - {box: [2, 1, 1], color: "#0000ff", glow: 1}
  - {box: 1, at: [0.5, 1, 0], color: "#ff0000", glow: 1}
)");
  const Bitmap icon = Bitmap::Decode(baked.pack.outputs().At("a").bytes);
  // Seen from the front, the model's positive x lies on the left of the picture, and rows count
  // from the bottom. The red box at x 0.5 on top therefore shows at the upper left, the blue one
  // below it.
  EXPECT_EQ(icon.At(8, 24), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(icon.At(24, 8), (Color32{0, 0, 255, 255}));
  // The upper right corner, beside the red box, has nothing in it and must stay transparent.
  EXPECT_EQ(icon.At(26, 26).a, 0);
}

}  // namespace
}  // namespace tide
