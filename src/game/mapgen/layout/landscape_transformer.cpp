/*
 * Builds an island around a finished layout: ground, cliffs, cover and sea. When markers have been
 * emitted, Describe turns the model and markers into regions of land, cliffs, paint and trails,
 * and Raise meshes that description into scene objects under one parent, land_. The Outliner does
 * the shaping with distance fields that are negative inside an outline and positive outside, so a
 * minimum joins shapes and a maximum cuts them. Its noise seeds are handed out in call order,
 * which makes the order in Describe part of the result.
 */
#include "game/mapgen/layout/landscape_transformer.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/terrain.h"
#include "engine/render/water.h"
#include "engine/terrain/noise.h"
#include "game/mapgen/layout/room_graph.h"

namespace tide {

REFLECT(LandscapeTransformer::Patch) {
  FIELD(markers);
  FIELD(layer);
  FIELD(grow);
  FIELD(rough);
  FIELD(share);
  FIELD(blotch);
  FIELD(height);
}

REFLECT(LandscapeTransformer) {
  FIELD(island);
  FIELD(smoothingDistance);
  FIELD(coastDistance);
  FIELD(rough);
  FIELD(paint);
  FIELD(cliffs);
  FIELD(trailLayer);
  FIELD(trailWidth);
}

namespace {

/// The room around the layout for coasts and cliffs.
constexpr float kMargin = 20;
/// Between the floor and both the shore's slope and a cliff's foot.
constexpr float kFloorClearance = 1.3f;

/// Turns markers into the outlines of land, paint and cliffs.
class Outliner {
 public:
  // Keeps a reference to the markers, so it must not outlive the list. The area has to be set
  // before DistanceTo is called, as the field is laid over it.
  Outliner(const LayoutModel& model, const List<Marker>& markers, float smoothing, int seed)
      : markers_(markers), cellSize_(model.config->GridCellSize.xz()), smoothing_(smoothing), seed_(seed) {
    const CellRect extent = model.Extent(true);
    area_ = Rect::MinMax(Vec2(extent.Left(), extent.Back()) * cellSize_ - Vec2::one * kMargin,
                         Vec2(extent.Right(), extent.Front()) * cellSize_ + Vec2::one * kMargin);
    GroundPointSet floor;
    for (const Ref<LayoutCell>& cell : model.cells) {
      if (IsFloor(cell->cellType)) floor.AddRange(cell->bounds.Points().Select(GroundOf));
    }
    floor_ = DistanceTo(floor);
    // A slight blur only, since this field also measures the clearance of shores and cliffs. Land
    // blurs its own copy further.
    floor_.Blur(1);
  }

  Region Land(float distance, float rough) {
    DistanceField coast = floor_;
    coast.Blur(smoothing_);
    const int seed = NextSeed();
    coast.Change([&](Vec2 point, float value) {
      // Adds a broad wave of about 26 units to a finer one of about 10. The noise depends on the
      // place and the seed, so the same map gets the same coast.
      const float wander = 0.75f * Noise(point / 26, seed) + 0.35f * Noise(point / 10, seed + 1);
      // Subtracting the distance moves the outline outwards: a value of 10 with a distance of 12
      // gives -2, which is inside. Joining it with the floor grown by the clearance keeps the
      // floor on land where the noise pulls the coast inwards.
      return SmoothMin(value - distance + rough * wander, floor_.At(point) - kFloorClearance);
    });
    // The region's fine roughness is fixed here. The parameter of that name drives the wide wander
    // above instead.
    return RegionOf(std::move(coast), {.rough = 0.5f});
  }

  Region Paint(const LandscapeTransformer::Patch& patch) { return RegionOf(Blotches(patch), patch); }

  Region Cliff(const LandscapeTransformer::Patch& patch) {
    DistanceField cliff = Blotches(patch);
    // A rougher edge strays further, so it gets more room: a roughness of 1 gives 1.8.
    const float clearance = kFloorClearance + patch.rough / 2;
    // The maximum cuts away whatever lies nearer to the floor than the clearance.
    cliff.Change([&](Vec2 point, float value) { return std::max(value, clearance - floor_.At(point)); });
    // Wears away the slivers that are left between two floors.
    cliff.Blur(2);
    return RegionOf(std::move(cliff), patch);
  }

 private:
  // Steps by two because Land uses the seed and the one after it. A start of 100 hands out 102 and
  // then 104, which leaves 100 and 101 to the trails.
  int NextSeed() { return seed_ += 2; }

  DistanceField DistanceTo(const GroundPointSet& points) const {
    return DistanceField::Of(area_, [&](Vec2 point) {
      // Rounds down rather than towards zero: with cells of 4, x = -1 belongs to column -1, not 0.
      return points.Contains({FloorToInt(point.x / cellSize_.x), FloorToInt(point.y / cellSize_.y)});
    });
  }

  DistanceField Blotches(const LandscapeTransformer::Patch& patch) {
    GroundPointSet points;
    for (const Marker& marker : markers_) {
      if (patch.markers.Contains(marker.name)) points.Add(GroundOf(marker.gridPosition));
    }
    DistanceField field = DistanceTo(points);
    field.Blur(smoothing_ / 2);
    // Drawn before the share is looked at, so a change of one patch's share leaves the seeds of
    // later patches alone.
    const int seed = NextSeed();
    field.Change([&](Vec2 point, float value) {
      if (patch.share >= 1) return value - patch.grow;
      // The share shifts the noise: 0.5 adds nothing, while smaller shares raise the value and so
      // shrink the blotches. A share below 1 needs a blotch size other than zero, as the point is
      // divided by it.
      const float blotches = (Noise(point / patch.blotch, seed) + 0.55f - 1.1f * patch.share) * patch.blotch / 2;
      // Negating a smooth minimum of negated values gives a smooth maximum, so the paint lies both
      // within the grown points and within the blotches.
      return -SmoothMin(patch.grow - value, -blotches);
    });
    return field;
  }

  static Region RegionOf(DistanceField field, const LandscapeTransformer::Patch& patch) {
    return {.rough = patch.rough,
            .layer = patch.layer,
            .height = patch.height,
            .field = std::make_shared<const DistanceField>(std::move(field))};
  }

  const List<Marker>& markers_;
  Vec2 cellSize_;
  float smoothing_;
  int seed_;
  Rect area_;
  DistanceField floor_;
};

// Replaces each inner corner by points at a quarter and three quarters of the segments. The path
// (0, 0), (4, 0), (4, 4) becomes (0, 0), (1, 0), (3, 0), (4, 1), (4, 3), (4, 4). Both ends are
// kept, and the path must not be empty.
List<Vec2> CutCorners(const List<Vec2>& path) {
  List<Vec2> rounded{path.front()};
  for (int i = 1; i < path.count(); ++i) {
    for (float along : {0.25f, 0.75f}) rounded.Add(Lerp(path[i - 1], path[i], along));
  }
  rounded.Add(path.back());
  return rounded;
}

/// Bends a path as a trail bends. Paths that meet still do, since the bend depends on the place alone.
List<Vec2> Meander(const List<Vec2>& path, int seed) {
  constexpr float kStep = 3, kBendLength = 22, kBendWidth = 6;
  List<Vec2> bent;
  for (int i = 1; i < path.count(); ++i) {
    // A segment of 7 takes 3 steps. The minimum of 1 avoids a division by zero when two points
    // coincide.
    const int steps = std::max(CeilToInt(Distance(path[i - 1], path[i]) / kStep), 1);
    // Later segments start at step 1, because their first point already ended the segment before.
    for (int step = i == 1 ? 0 : 1; step <= steps; ++step) {
      const Vec2 point = Lerp(path[i - 1], path[i], static_cast<float>(step) / steps);
      bent.Add(point + Vec2(Noise(point / kBendLength, seed), Noise(point / kBendLength, seed + 1)) * kBendWidth);
    }
  }
  return bent;
}

Handle<SceneObject> AddPart(Handle<SceneObject> land, const char* name, const char* layer, Vec3 position) {
  const Handle<SceneObject> part = SceneObject::Create(name, land);
  part->SetLayer(Layers::IndexOf(layer));
  part->SetPosition(position);
  return part;
}

template <class Drawn>
Handle<Drawn> AddMesh(Handle<SceneObject> part, MeshData mesh, bool castShadows) {
  const Handle<Drawn> renderer = part->AddComponent<Drawn>();
  renderer->mesh = Mesh::Create(std::move(mesh));
  renderer->castShadows = castShadows;
  return renderer;
}

Ref<Mesh> MeshOf(const Scatter& scatter) { return Assets::Load<Mesh>(scatter.use + "_mesh"); }

/// The same objects as a baked island has.
void Raise(const IslandDescription& island, Handle<SceneObject> land) {
  const IslandRecipe recipe = IslandRecipe::Of(island, [](const Scatter& scatter) { return MeshOf(scatter)->data(); });
  // Not const, as its meshes are moved out one by one below.
  IslandMeshes meshes = MeshIsland(recipe);
  const Rect extent = island.Extent();
  const Vec3 corner(extent.x, 0, extent.y);

  const Handle<Terrain> ground =
      AddMesh<Terrain>(AddPart(land, "Ground", "Floor", corner), std::move(meshes.ground), false);
  ground->size = {extent.width, 0, extent.height};
  ground->layers = island.LayerNames().Select(LoadTerrainLayer);
  ground->walkable = Mesh::Create(std::move(meshes.walkable));
  ground->AddOrGetComponent<MeshCollider>();
  AddMesh<MeshRenderer>(AddPart(land, "Cliffs", "Floor", corner), std::move(meshes.cliffs), true);
  AddMesh<MeshRenderer>(AddPart(land, "Cover", "Default", corner), std::move(meshes.cover), false);
  AddPart(land, "Sea", "Water", {0, kSeaLevel, 0})->AddComponent<Water>()->castShadows = false;
}

}  // namespace

void LandscapeTransformer::OnDungeonMarkersEmitted(LayoutHost&, LayoutModel& model, List<Marker>& markers) {
  // Comes before the checks, so that a disabled transformer or an empty layout does not keep the
  // previous island.
  DestroyNow(land_);
  if (!enabled() || model.cells.empty()) return;
  land_ = SceneObject::Create("Island", object());
  Raise(Describe(model, markers), land_);
}

void LandscapeTransformer::OnDungeonDestroyed(LayoutHost&) { DestroyNow(land_); }

void LandscapeTransformer::CheckContent(ContentCheck& check) const {
  // Gathers all layer names in a throwaway copy, so that LayerNames lists the patches' and the
  // trail's along with the island's own.
  IslandDescription named = island;
  for (const List<Patch>* patches : {&paint, &cliffs}) {
    for (const Patch& patch : *patches) named.paint.Add({.layer = patch.layer});
  }
  named.paint.Add({.layer = trailLayer});
  for (const std::string& name : named.LayerNames()) check.Require("asset", kTerrainLayerFolder + name);
  for (const Scatter& scatter : island.scatter) check.Require("asset", scatter.use + "_mesh");
}

// Works on a copy, so the configured island stays as it was authored. The seed folds its two
// lowest bits in at bit 20, which keeps neighbouring map seeds apart: 7 gives 1 ^ 3145728, or
// 3145729.
IslandDescription LandscapeTransformer::Describe(const LayoutModel& model, const List<Marker>& markers) const {
  IslandDescription described = island;
  // Leaves room for the small numbers that are added to it.
  described.seed = static_cast<int>(model.config->Seed >> 2 ^ (model.config->Seed & 3) << 20);
  Outliner outliner(model, markers, smoothingDistance, described.seed);
  described.land.Add(outliner.Land(coastDistance, rough));
  // Cliffs draw their seeds before the paint, so adding a cliff patch also changes the blotches of
  // every paint patch.
  for (const Patch& patch : cliffs) described.cliffs.Add(outliner.Cliff(patch));
  for (const Patch& patch : paint) described.paint.Add(outliner.Paint(patch));
  if (!trailLayer.empty()) described.paint.AddRange(Trails(model, described.seed));
  return described;
}

List<Region> LandscapeTransformer::Trails(const LayoutModel& model, int seed) const {
  const Vec3 cellSize = model.config->GridCellSize;
  const auto inWorld = [&](GridPoint point) { return CellRect::OfPoint(point).WorldCenter(cellSize).xz(); };
  List<Region> trails;
  for (const Ref<LayoutCell>& room : model.Rooms()) {
    for (int id : room->fixedRoomConnections) {
      const Ref<LayoutCell> other = model.GetCell(id);
      // A connection listed by both rooms is drawn once, from the lower id: 3 to 5 is drawn and 5
      // to 3 is skipped. Ids without a cell are passed over.
      if (!other || id < room->id) continue;
      // The corners are cut before bending, and one seed serves all routes, so trails through the
      // same place bend alike.
      const List<Vec2> path = Meander(CutCorners(RoomGraph::Route(model, *room, *other).Select(inWorld)), seed);
      trails.Add({.path = path, .width = trailWidth, .rough = 0.6f, .layer = trailLayer});
    }
  }
  return trails;
}

}  // namespace tide
