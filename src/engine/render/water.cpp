/*
 * Draws a flat sea and gives its material a map of the distance to the shore. Each `Collect`
 * gathers the land meshes that reach down to the surface; `UpdateShores` then cuts their triangles
 * at the water's height and paints the distance to those cuts into a texture. A signature built
 * from the placements of sea and land skips the costly part while it stays the same.
 */
#include "engine/render/water.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

namespace tide {

REFLECT(Water) {
  FIELD(size);
  FIELD(shoreLayers);
}

namespace {

/// How far out the shallows reach; the shader reads the shore map as a share of this.
constexpr float kShoreReach = 12;
// A side longer than about 358 units (1024 * 0.35) reaches the largest map, and its cells grow
// instead.
constexpr float kFinestCell = 0.35f;
constexpr int kLargestMap = 1024;

struct Waterline {
  Vec2 from, to;
};

void AddWaterlines(const MeshRenderer& land, float level, List<Waterline>& lines) {
  const MeshData& mesh = land.mesh->data();
  const Mat4& matrix = land.object()->localToWorld();
  for (int i = 0; i + 2 < mesh.indices.count(); i += 3) {
    Vec3 corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = matrix.MultiplyPoint(mesh.vertices[mesh.indices[i + k]].position);
    Vec2 crossings[2];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      const Vec3 a = corners[k], b = corners[(k + 1) % 3];
      // A corner exactly at the level counts as above it, so a triangle is crossed on two edges or
      // on none. With corners at heights -1, 1 and 3 and the level at 0, the first edge is cut
      // halfway and the last at 0.75.
      if ((a.y < level) != (b.y < level)) crossings[count++] = Lerp(a, b, InverseLerp(a.y, b.y, level)).xz();
    }
    if (count == 2) lines.Add({crossings[0], crossings[1]});
  }
}

/// The area that the shallows around `lines` cover.
Rect ShoreArea(const List<Waterline>& lines) {
  Bounds box;
  // Starts the box on the shore; otherwise it would also stretch to the origin.
  if (!lines.empty()) box.center = {lines.front().from.x, 0, lines.front().from.y};
  for (const Waterline& line : lines) {
    for (Vec2 end : {line.from, line.to}) box.Encapsulate(Vec3(end.x, 0, end.y));
  }
  // The extra 2 leaves a rim beyond the shallows, so that clamping at the map's edge continues
  // open water.
  const Vec2 margin = Vec2::one * (kShoreReach + 2);
  return Rect::MinMax(box.min().xz() - margin, box.max().xz() + margin);
}

/// Its red channel holds the root of the distance to the nearest line, which spends the bits near the shore.
Bitmap DrawShoreMap(const List<Waterline>& lines, Rect area) {
  const Vec2Int size{Clamp(CeilToInt(area.width / kFinestCell), 1, kLargestMap),
                     Clamp(CeilToInt(area.height / kFinestCell), 1, kLargestMap)};
  const Vec2 cell(area.width / size.x, area.height / size.y);
  // Squared distances, starting at the full reach: a cell that no line comes near ends up as 1 in
  // the map.
  std::vector<float> nearest(size.x * size.y, kShoreReach * kShoreReach);
  for (const Waterline& line : lines) {
    const Vec2 from = line.from - area.min(), along = line.to - line.from, middle = from + along / 2;
    // The lower bound avoids dividing by zero for a line without length, which then counts as a
    // point.
    const float reach = kShoreReach + along.magnitude() / 2, perLength = 1 / std::max(along.sqrMagnitude(), 1e-8f);
    const int left = std::max(ToInt((middle.x - reach) / cell.x), 0), right = ToInt((middle.x + reach) / cell.x);
    const int bottom = std::max(ToInt((middle.y - reach) / cell.y), 0), top = ToInt((middle.y + reach) / cell.y);
    for (int y = bottom; y <= std::min(top, size.y - 1); ++y) {
      for (int x = left; x <= std::min(right, size.x - 1); ++x) {
        const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) * cell - from;
        float& best = nearest[y * size.x + x];
        // Clamping the projection to 0..1 measures to the nearer end when the cell lies beyond the
        // line.
        best = std::min(best, (offset - along * Clamp01(Dot(offset, along) * perLength)).sqrMagnitude());
      }
    }
  }
  Bitmap map(size);
  for (int i = 0; i < map.pixels.count(); ++i) {
    // A distance of 3 out of 12 is a share of 0.25 and is stored as 0.5.
    map.pixels[i] = Color32::From({std::sqrt(std::sqrt(nearest[i]) / kShoreReach)});
  }
  return map;
}

}  // namespace

Ref<Material> Water::DefaultMaterial() const { return Assets::Load<Material>("render/materials/water"); }

Bounds Water::bounds() const { return {position(), {size.x, 0.2f, size.y}}; }

void Water::Collect(DrawList& list) {
  UpdateShores();
  // The quad stands in the x-y plane and is turned to lie flat. Only the object's position is
  // used, so its rotation and scale have no effect.
  list.Add({Mesh::Quad().get(), MaterialAt(0), Mat4::TRS(position(), Quat::Euler(90, 0, 0), {size.x, size.y, 1})});
}

void Water::UpdateShores() {
  const LayerMask layers = shoreLayers ? *shoreLayers : LayerMask::Of({"Floor"});
  List<const MeshRenderer*> lands;
  size_t signature = object()->placementVersion();
  for (const Renderer* renderer : RunState<RenderWorld>().renderers()) {
    if (!layers.Contains(renderer->object()->layer())) continue;
    const auto* land = dynamic_cast<const MeshRenderer*>(renderer);
    if (!land || !land->mesh || land->bounds().min().y > position().y) continue;
    lands.Add(land);
    // The terms are summed, so the order in which the renderers are listed does not matter.
    signature += (land->object()->instanceId() * size_t{7919} + land->object()->placementVersion()) * 65599;
  }
  // The signature is empty at first, so the first call always builds the map.
  if (shoreSignature_ == signature) return;
  shoreSignature_ = signature;

  List<Waterline> lines;
  for (const MeshRenderer* land : lands) AddWaterlines(*land, position().y, lines);
  const Rect area = ShoreArea(lines);
  material()->SetTexture("_Shore", Texture::Create(DrawShoreMap(lines, area)));
  // Maps the area to 0..1: if it starts at x = -20 and is 40 wide, the scale is 0.025 and the
  // offset 0.5, so x = 0 reads the middle.
  material()->SetTextureScale("_Shore", {1 / area.width, 1 / area.height});
  material()->SetTextureOffset("_Shore", {-area.x / area.width, -area.y / area.height});
}

}  // namespace tide
