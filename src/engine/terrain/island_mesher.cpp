/*
 * Cuts a sheet of triangles along the outlines of cliffs, coast and paint, and builds four meshes
 * from the pieces: ground, walkable, cliffs and cover. IslandRecipe::Of gathers the colours and
 * models, then MeshIsland runs an IslandMesher over them. What falls inside an outline is meshed,
 * and the rest goes on to the next cut. Neighbouring pieces have to arrive at identical corner
 * positions by themselves, or gaps open between them. Layer indices follow the order of LayerNames
 * throughout.
 */
#include "engine/terrain/island_mesher.h"

#include <map>

#include "engine/render/terrain.h"
#include "engine/terrain/noise.h"

namespace tide {
namespace {

constexpr float kChunkSize = 16;
constexpr float kEdgeBand = 0.2f;
// Shared by WallProfile, which spreads the rock about this far, and AddWalkable, which keeps the
// same distance from the rim.
constexpr float kCliffFoot = 0.55f;
constexpr float kFacetTint = 0.014f;

/// Below 0 inside.
using Field = std::function<float(Vec2)>;

/// A convex piece of one of the first triangles, clockwise from above.
struct Facet {
  // Has to stay convex and in order, since AddFacets and Strew split it into a fan from the first
  // corner.
  List<Vec2> corners;
  float tint = 1;
};
using Facets = List<Facet>;

struct Cut {
  Facets inside, outside;
  /// Each has the inside on its right.
  List<std::pair<Vec2, Vec2>> edges;
};

Vec3 Lift(Vec2 point, float height) { return {point.x, height, point.y}; }

// Halves the side 13 times, keeping a negative value at `inside`, so a side of 1.7 is narrowed to
// about 0.0002.
Vec2 Crossing(const Field& field, Vec2 inside, Vec2 outside) {
  for (int i = 0; i < 13; ++i) {
    const Vec2 middle = (inside + outside) / 2;
    (field(middle) < 0 ? inside : outside) = middle;
  }
  return (inside + outside) / 2;
}

struct Corner {
  Vec2 point;
  bool inside;
};

/// The facet's corners, and the middle of each side that a narrow strip crosses between its ends.
List<Corner> Probe(const Facet& facet, const Field& field) {
  const List<float> values = facet.corners.Select(field);
  List<Corner> corners;
  for (int i = 0; i < values.count(); ++i) {
    const int next = (i + 1) % values.count();
    const Vec2 a = facet.corners[i], b = facet.corners[next];
    corners.Add({a, values[i] < 0});
    // With true distances, a strip can touch the side only if the two values add up to no more
    // than its length. On a side of 1.7, values of 0.5 and 0.6 are worth another sample, while 1
    // and 1 are not.
    const bool nearMiss = values[i] >= 0 && values[next] >= 0 && values[i] + values[next] < Distance(a, b);
    if (nearMiss && field((a + b) / 2) < 0) corners.Add({(a + b) / 2, true});
  }
  return corners;
}

/// What lies inside stays one piece; each run of corners outside becomes a piece of its own.
void CutFacet(const Facet& facet, const Field& field, Cut& cut) {
  const List<Corner> corners = Probe(facet, field);
  // Starting at an inside corner keeps a run of outside corners from being split where the loop
  // wraps around.
  const int start = corners.FindIndex([](const Corner& corner) { return corner.inside; });
  if (start < 0) return cut.outside.Add(facet);
  Facet in{{}, facet.tint}, out{{}, facet.tint};
  // With A inside and B and C outside, the crossings P on AB and Q on CA give the inside piece A,
  // P, Q, the outside piece P, B, C, Q and the edge from P to Q.
  for (int i = start; i < start + corners.count(); ++i) {
    const Corner a = corners[i % corners.count()], b = corners[(i + 1) % corners.count()];
    (a.inside ? in : out).corners.Add(a.point);
    if (a.inside == b.inside) continue;
    // Two facets walk their common side in opposite directions. Passing the inside end first makes
    // both find exactly the same point.
    const Vec2 crossing = a.inside ? Crossing(field, a.point, b.point) : Crossing(field, b.point, a.point);
    in.corners.Add(crossing);
    out.corners.Add(crossing);
    // On the way out, the run has just begun; it is complete once the outline is crossed back.
    if (a.inside) continue;
    cut.edges.Add({out.corners.front(), crossing});
    cut.outside.Add(std::exchange(out, {{}, facet.tint}));
  }
  cut.inside.Add(std::move(in));
}

// A positive `level` moves the outline outwards, a negative one inwards.
Cut CutAlong(const Facets& facets, const Field& field, float level = 0) {
  const Field shifted = [&](Vec2 point) { return field(point) - level; };
  Cut cut;
  for (const Facet& facet : facets) CutFacet(facet, shifted, cut);
  return cut;
}

/// A mesh whose triangles are sorted by material, and then by where they lie, for culling.
class ChunkedMesh {
 public:
  MeshData& At(Vec2 point, int material = 0) {
    // Rounding down keeps the chunks on both sides of 0 apart. A facet is filed by one corner, so
    // it may reach over its chunk's border.
    return chunks_[{material, FloorToInt(point.y / kChunkSize), FloorToInt(point.x / kChunkSize)}];
  }

  MeshData Finish(Vec2 origin) const {
    MeshData mesh;
    // Sized once: grown by doubling, the island's largest meshes held up to twice their vertices, and briefly three
    // times while they moved.
    size_t vertices = 0, indices = 0;
    for (const auto& [key, chunk] : chunks_) {
      vertices += chunk.vertices.size();
      indices += chunk.indices.size();
    }
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);
    mesh.subMeshes.reserve(chunks_.size());
    for (const auto& [key, chunk] : chunks_) {
      // Comes before Append, because the index count so far is where this chunk starts.
      mesh.subMeshes.Add({mesh.indices.count(), chunk.indices.count(), key[0]});
      mesh.Append(chunk, Mat4::TRS(-Lift(origin, 0), {}, Vec3::one));
    }
    return mesh;
  }

 private:
  std::map<std::array<int, 3>, MeshData> chunks_;
};

// Working state for one island. The scatter draws from a single random stream, so changing the
// order in which patches are strewn moves the models that come after.
class IslandMesher {
 public:
  explicit IslandMesher(const IslandRecipe& recipe)
      : recipe_(recipe), island_(recipe.island), layerNames_(island_.LayerNames()), random_(island_.seed) {}

  IslandMeshes Run() {
    const Rect extent = island_.Extent();
    const Field coast = [this](Vec2 point) { return island_.DistanceToCoast(point); };
    // Cliffs are cut out before the coast, so they may stand across it or out in the water.
    const Cut shoreline = CutAlong(RaiseCliffs(LayTriangles(extent)), coast);
    // Facets further out than 1.4 times the slope are dropped.
    AddShore(CutAlong(shoreline.outside, coast, island_.slope * 1.4f).inside, coast);
    AddWalkable(shoreline.inside);
    AddLevelGround(shoreline.inside, coast);
    return {ground_.Finish(extent.min()), walkable_.Finish(extent.min()), cliffs_.Finish(extent.min()),
            cover_.Finish(extent.min())};
  }

 private:
  int LayerIndex(const std::string& name) const { return layerNames_.IndexOf(name.empty() ? island_.ground : name); }

  // Holds the cliff by reference, so the region must outlive the field. RaiseCliffs and
  // AddWalkable both use this outline, which makes the rim and the gap around it agree.
  Field OutlineOf(const Region& cliff) const {
    return [&cliff, seed = island_.seed + 8](Vec2 point) {
      return cliff.DistanceTo(point, seed) + 0.45f * Noise(point / 2.3f, seed + 2);
    };
  }

  Facets LayTriangles(Rect extent) const {
    // The factor is the height of an equilateral triangle with side 1: a cell of 1.7 puts rows
    // 1.47 apart.
    const Vec2 spacing(island_.cell, island_.cell * 0.866f);
    const auto node = [&](int x, int y) {
      // Hashed from the node's own indices, so that all triangles meeting there get the same
      // position.
      const Vec2 nudge(Hash(x, y, 0, island_.seed), Hash(x, y, 1, island_.seed));
      return extent.min() + (Vec2(x + (y % 2) * 0.5f, y) + nudge * 0.22f) * spacing;
    };
    Facets facets;
    for (int y = 0; y * spacing.y < extent.height; ++y) {
      for (int x = 0; x * spacing.x < extent.width; ++x) {
        const Vec2 a = node(x, y), b = node(x, y + 1), c = node(x + 1, y + 1), d = node(x + 1, y);
        // Odd rows are shifted by half a cell, so the shorter diagonal of the cell changes sides
        // from row to row.
        facets.Add({{a, b, y % 2 ? c : d}, 1 + kFacetTint * Hash(x, y, 2, island_.seed)});
        facets.Add({{y % 2 ? a : b, c, d}, 1 + kFacetTint * Hash(x, y, 3, island_.seed)});
      }
    }
    return facets;
  }

  Color ColorAt(Vec2 point, int layer) const {
    const float patch = Noise(point / 11, island_.seed + 20 + layer) + 0.4f * Noise(point / 4, island_.seed + 40);
    // Noise of 0 gives an even mix of the two colours.
    return Lerp(recipe_.layers[layer].color, recipe_.layers[layer].patchColor, 0.5f + patch * 0.8f);
  }

  void AddFacets(ChunkedMesh& target, const Facets& facets, int material, const Field& height,
                 const std::function<Color(Vec2)>& color) {
    for (const Facet& facet : facets) {
      MeshData& mesh = target.At(facet.corners[0], material);
      // The chunk may already hold other facets, whose vertices must stay untouched.
      const int first = mesh.vertices.count();
      const List<Vec3> corners = facet.corners.Select([&](Vec2 point) { return Lift(point, height(point)); });
      // A facet of five corners gives three triangles.
      for (int i = 2; i < corners.count(); ++i) mesh.AddTriangle(corners[0], corners[i - 1], corners[i]);
      for (int i = first; i < mesh.vertices.count(); ++i) {
        MeshVertex& vertex = mesh.vertices[i];
        // Set before the colour, which is looked up at this point.
        vertex.uv = vertex.position.xz();
        vertex.color = Color32::From((color(vertex.uv) * facet.tint).WithAlpha(1));
        // Slivers would otherwise catch the light differently from their neighbours.
        vertex.normal = Vec3::up;
      }
    }
  }

  /// Level ground of one layer; with an `outline`, it has its edge colour along that.
  void AddPatch(ChunkedMesh& target, Facets facets, int layer, float height, const Field& outline) {
    const Field level = [height](Vec2) { return height; };
    // Only the ground mesh has a material for each layer; elsewhere the layer shows in the vertex
    // colours alone.
    const int material = &target == &ground_ ? layer : 0;
    if (outline) {
      // The strip from 0.2 inside the outline up to the outline itself gets the edge colour, and
      // nothing is strewn on it.
      Cut band = CutAlong(facets, outline, -kEdgeBand);
      AddFacets(target, band.outside, material, level, [&](Vec2) { return recipe_.layers[layer].edgeColor; });
      facets = std::move(band.inside);
    }
    AddFacets(target, facets, material, level, [&](Vec2 point) { return ColorAt(point, layer); });
    Strew(facets, layer, height);
  }

  void AddLevelGround(Facets rest, const Field& coast) {
    // Later paint covers earlier paint, and all regions of one layer are one patch with one border.
    Set<std::string> painted;
    for (auto region = island_.paint.rbegin(); region != island_.paint.rend(); ++region) {
      // DistanceToPaint already joins all regions of the layer, so a second one would find nothing
      // left to cut.
      if (!painted.Add(region->layer)) continue;
      const Field outline = [&](Vec2 point) { return island_.DistanceToPaint(point, region->layer); };
      Cut cut = CutAlong(rest, outline);
      AddPatch(ground_, cut.inside, LayerIndex(region->layer), 0, outline);
      rest = std::move(cut.outside);
    }
    const Field inland = [&](Vec2 point) {
      const float wander = 0.55f * Noise(point / 9, island_.seed + 6) + 0.14f * Noise(point / 2, island_.seed + 7);
      // Below 0 once the coast is further away than the beach is wide, which is `beach` stretched
      // or shrunk by the noise.
      return coast(point) + island_.beach * (1 + wander);
    };
    const Cut cut = CutAlong(rest, inland);
    AddPatch(ground_, cut.inside, LayerIndex(island_.ground), 0, inland);
    // Needs no edge strip of its own, as the ground's runs along the common border.
    AddPatch(ground_, cut.outside, LayerIndex(island_.shore), 0, nullptr);
  }

  void AddShore(const Facets& facets, const Field& coast) {
    const int layer = LayerIndex(island_.shore);
    const Field height = [&](Vec2 point) {
      const float outwards = coast(point);
      // Corners on the coast come from bisection and are a hair off it. Snapping them to 0 closes
      // the seam with the level ground; from there the height reaches kSeaLevel at a distance of
      // `slope`.
      return outwards < 0.002f ? 0 : kSeaLevel * outwards / island_.slope;
    };
    const Cut tide = CutAlong(facets, coast, island_.slope * 0.55f);
    const auto wetting = [&](float from) {
      // `from` is copied because it is gone when the outer lambda returns; the rest lives until
      // AddShore ends.
      return [&, from](Vec2 point) {
        return Lerp(ColorAt(point, layer), recipe_.layers[layer].edgeColor, from + 0.5f * height(point) / kSeaLevel);
      };
    };
    // At the tide line the mix jumps from 0.275 on this side to 0.725 on the other, which draws a
    // visible wet edge.
    AddFacets(ground_, tide.inside, layer, height, wetting(0));
    AddFacets(ground_, tide.outside, layer, height, wetting(0.45f));
  }

  void AddWalkable(Facets facets) {
    // Cuts wider than the rim by the cliff's foot, so the walkable sheet stops short of the rock.
    for (const Region& cliff : island_.cliffs) facets = CutAlong(facets, OutlineOf(cliff), kCliffFoot).outside;
    AddFacets(walkable_, facets, 0, [](Vec2) { return 0.0f; }, [](Vec2) { return Color::white; });
  }

  /// Answers the facets that no cliff stands on.
  Facets RaiseCliffs(Facets rest) {
    List<Region> cliffs = island_.cliffs;
    // Highest first: where cliffs overlap, the higher one takes the facets and the lower one gets
    // what remains.
    cliffs.SortBy([](const Region& cliff) { return -cliff.height; });
    for (const Region& cliff : cliffs) {
      const Field outline = OutlineOf(cliff);
      Cut cut = CutAlong(rest, outline);
      AddPatch(cliffs_, cut.inside, LayerIndex(cliff.layer), cliff.height, nullptr);
      // Adjoining edges share an end point, and WallProfile depends on nothing else that differs
      // along one cliff, so the wall pieces join without gaps.
      for (const auto& [from, to] : cut.edges)
        AddWall(WallProfile(from, cliff, outline), WallProfile(to, cliff, outline), cliff);
      rest = std::move(cut.outside);
    }
    return rest;
  }

  /// From the rim down: the turf's overhang, then ledges of rock to beneath the sea.
  List<Vec3> WallProfile(Vec2 rim, const Region& cliff, const Field& outline) const {
    const Vec2 dx(0.4f, 0), dy(0, 0.4f);
    // The slope of the outline, sampled 0.4 to either side, points away from the cliff.
    const Vec2 outwards =
        Vec2(outline(rim + dx) - outline(rim - dx), outline(rim + dy) - outline(rim - dy)).normalized();
    const auto wander = [&](int salt) { return Noise(rim / 1.3f, island_.seed + 50 + salt); };
    const auto point = [&](float offset, float height) { return Lift(rim + outwards * offset, height); };
    const float top = cliff.height, turf = top - 0.36f + 0.14f * wander(0);
    // The first point is the rim itself, so the wall meets the top patch. AddWall has one colour
    // for each of the five strips between these six points, so the two must change together.
    return {point(0, top),
            point(0.2f, turf),
            point(-0.05f, turf - 0.04f),
            point(0.22f + 0.42f * wander(1), top * (0.52f + 0.22f * wander(2))),
            point(kCliffFoot * (0.75f + 0.4f * wander(3)), top * (0.16f + 0.1f * wander(4))),
            point(kCliffFoot + 0.25f, kSeaLevel - 0.4f)};
  }

  void AddWall(const List<Vec3>& left, const List<Vec3>& right, const Region& cliff) {
    const IslandRecipe::Layer& rock = recipe_.layers[LayerIndex(island_.cliff)];
    const Color bands[] = {recipe_.layers[LayerIndex(cliff.layer)].edgeColor, rock.edgeColor, rock.patchColor,
                           rock.color, Lerp(rock.color, rock.edgeColor, 0.5f)};
    MeshData& mesh = cliffs_.At(left[0].xz());
    for (int i = 0; i + 1 < left.count(); ++i) {
      // One shade for the whole strip, hashed from its upper left point, gives the rock its
      // facets.
      const MeshVertex style{.color = Color32::From((bands[i] * (1 + 0.06f * Hash(left[i], 0))).WithAlpha(1))};
      mesh.AddTriangle(left[i], left[i + 1], right[i], style);
      mesh.AddTriangle(right[i], left[i + 1], right[i + 1], style);
    }
  }

  void Strew(const Facets& facets, int layer, float height) {
    for (int kind = 0; kind < island_.scatter.count(); ++kind) {
      const Scatter& scatter = island_.scatter[kind];
      // Level ground passes a height of exactly 0, which is how it is told from a cliff top. Kinds
      // without `onCliffs` grow on both.
      if (scatter.on != layerNames_[layer] || (scatter.onCliffs && height == 0)) continue;
      for (const Facet& facet : facets) {
        const List<Vec2>& corners = facet.corners;
        for (int i = 2; i < corners.count(); ++i) {
          StrewTriangle(kind, Lift(corners[0], height), Lift(corners[i - 1], height), Lift(corners[i], height));
        }
      }
    }
  }

  void StrewTriangle(int kind, Vec3 a, Vec3 b, Vec3 c) {
    const Scatter& scatter = island_.scatter[kind];
    // Ranges from 0, where the noise is -1/3 or less and the ground stays bare, to twice the usual
    // density.
    const float clumping = Clamp(1 + 3 * Noise(a.xz() / 6, island_.seed + 70 + kind), 0, 2);
    const float expected = Cross(b - a, c - a).magnitude() / 2 / scatter.every * clumping;
    // Adding a random fraction before rounding down keeps the average right for small triangles:
    // an expected 0.3 gives one model in about 30% of cases and otherwise none.
    for (int i = ToInt(expected + random_.Value()); i > 0; --i) {
      // The square root spreads the models evenly; without it they would crowd around `a`.
      const float across = random_.Value(), outwards = std::sqrt(random_.Value());
      const Vec3 at = Lerp(a, Lerp(b, c, across), outwards);
      const Quat turn = Quat::Euler(0, random_.Value() * 360, 0);
      const float scale = random_.Range(scatter.scale.x, scatter.scale.y);
      (scatter.onCliffs ? cliffs_ : cover_)
          .At(at.xz())
          .Append(recipe_.scatterModels[kind], Mat4::TRS(at, turn, Vec3::one * scale));
    }
  }

  const IslandRecipe& recipe_;
  // Has to be declared before the layer names and the random generator, which are initialised from
  // it.
  const IslandDescription& island_;
  List<std::string> layerNames_;
  RandomGenerator random_;
  // `cliffs_` takes the tops, the walls and the `onCliffs` models; the other models go into
  // `cover_`.
  ChunkedMesh ground_, walkable_, cliffs_, cover_;
};

}  // namespace

// Throws on an unknown name, so callers can use the result without a check.
Ref<TerrainLayer> LoadTerrainLayer(const std::string& name) {
  const Ref<TerrainLayer> layer = Assets::Load<TerrainLayer>(kTerrainLayerFolder + name);
  if (!layer) throw Error(fmt::format("There is no terrain layer {}{}", kTerrainLayerFolder, name));
  return layer;
}

IslandRecipe IslandRecipe::Of(const IslandDescription& island, const std::function<MeshData(const Scatter&)>& modelOf) {
  IslandRecipe recipe{island};
  for (const Ref<TerrainLayer>& layer : island.LayerNames().Select(LoadTerrainLayer)) {
    // Added in the order of LayerNames, since the mesher looks colours up by that index.
    recipe.layers.Add({layer->color, layer->patchColor, layer->edgeColor});
  }
  for (const Scatter& scatter : island.scatter) {
    // Models are found by the index of their scatter entry, so one is added for each, before any
    // is skipped.
    recipe.scatterModels.Add(modelOf(scatter));
    if (scatter.onCliffs) continue;
    // Lit almost as the ground is, so that small things do not turn into dark specks.
    for (MeshVertex& vertex : recipe.scatterModels.back().vertices) {
      // A sideways normal (1, 0, 0) becomes about (0.58, 0.81, 0). As the added part is longer
      // than a unit normal, the sum is never zero and never points down.
      vertex.normal = (vertex.normal + Vec3::up * 1.4f).normalized();
    }
  }
  return recipe;
}

// Takes a new mesher each time, because its meshes and random stream are not reset between runs.
IslandMeshes MeshIsland(const IslandRecipe& recipe) { return IslandMesher(recipe).Run(); }

}  // namespace tide
