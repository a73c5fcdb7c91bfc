/*
 * Turns the walkable cells of a NavGround into Detour polygons, tile by tile, and renews them as
 * cuts and tags change. The constructor and Recut go through Rebuild: ApplyCuts settles which
 * cells are open, MakePolygons turns them into Detour data through Polygonize, and AddPolygons
 * swaps that data into the mesh. SetTag runs only the last two steps, for the tiles it changes.
 * Each swap gives the mesh a new version, by which cached polygon lookups notice that they are
 * stale.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCacheBuilder.h>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/workers.h"

namespace tide {
namespace {

constexpr float kCellSize = NavGround::kCellSize;
constexpr float kCellHeight = NavGround::kCellHeight;
constexpr int kTileCells = NavGround::kTileCells;
constexpr int kMaxTilePolygons = 512;
constexpr int kMaxSearchNodes = 32768;
/// How far, in cells, an edge may stray from the cells it follows.
constexpr float kMaxEdgeError = 0.9f;
/// In the order of the builder's connection bits.
constexpr Vec2Int kSides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

/// Hands out the versions of every mesh of the run.
struct MeshVersions {
  // Raised before it is handed out, so the first version is 1 and 0 can stand for nothing looked
  // up.
  uint64_t last = 0;
};

Rect AreaOf(Vec2Int tile) {
  return {tile.x * NavGround::kTileSize, tile.y * NavGround::kTileSize, NavGround::kTileSize, NavGround::kTileSize};
}

/// Calls `visit(index)` for the cells of the tile whose centres lie inside the outline.
template <class Visit>
void ForCellsInside(const List<Vec2>& outline, Vec2Int tile, const Visit& visit) {
  const Vec2 origin = AreaOf(tile).min();
  List<int> crossings;
  for (int row = 0; row < kTileCells; ++row) {
    const float z = origin.y + (row + 0.5f) * kCellSize;
    crossings.clear();
    Vec2 a = outline.back();
    for (Vec2 b : outline) {
      // Taking an end as above only if it is strictly greater counts a corner shared by two edges
      // once and skips level edges, so the division below has no zero divisor and each row gets an
      // even number of crossings.
      if ((a.y > z) != (b.y > z)) {
        const float x = LerpUnclamped(a.x, b.x, (z - a.y) / (b.y - a.y));
        // The first column whose centre is at or past the crossing. Crossings 2.3 and 5.5 cells
        // from the origin give 2 and 5, which fills columns 2 to 4, with centres 2.5 to 4.5.
        // Clamping a crossing outside the tile, rather than dropping it, keeps the pairs intact.
        crossings.Add(Clamp(CeilToInt((x - origin.x) / kCellSize - 0.5f), 0, kTileCells));
      }
      a = b;
    }
    std::ranges::sort(crossings);
    for (int i = 0; i + 1 < crossings.count(); i += 2) {
      for (int column = crossings[i]; column < crossings[i + 1]; ++column) visit(row * kTileCells + column);
    }
  }
}

/// A tile's cells in the form that the polygon builder takes. A cell's area is its tag plus one.
struct BuilderCells {
  NavGround::Cells<uint8_t> heights{}, areas{}, connections{}, regions{};
  int baseLevel = 0;
};

/// Detour's data for the tile, which the caller owns; empty if it has no polygons, none if it cannot be built.
std::optional<std::span<uint8_t>> Polygonize(Vec2Int tile, BuilderCells& cells) {
  dtTileCacheAlloc allocator;
  dtTileCacheLayerHeader header{.width = kTileCells, .height = kTileCells};
  dtTileCacheLayer layer{
      &header, 0, cells.heights.data(), cells.areas.data(), cells.connections.data(), cells.regions.data()};
  const auto freeContours = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&allocator, set); };
  const auto freeMesh = [&](dtTileCachePolyMesh* mesh) { dtFreeTileCachePolyMesh(&allocator, mesh); };
  const std::unique_ptr<dtTileCacheContourSet, decltype(freeContours)> contours(dtAllocTileCacheContourSet(&allocator),
                                                                                freeContours);
  const std::unique_ptr<dtTileCachePolyMesh, decltype(freeMesh)> mesh(dtAllocTileCachePolyMesh(&allocator), freeMesh);
  if (dtStatusFailed(dtBuildTileCacheRegions(&allocator, layer, NavGround::kMaxClimb))) return std::nullopt;
  // No open cell means no regions. That is a valid empty tile, unlike nullopt, which makes
  // AddPolygons log a warning.
  if (layer.regCount == 0) return std::span<uint8_t>();
  if (dtStatusFailed(dtBuildTileCacheContours(&allocator, layer, NavGround::kMaxClimb, kMaxEdgeError, *contours)) ||
      dtStatusFailed(dtBuildTileCachePolyMesh(&allocator, *contours, *mesh)) || mesh->npolys > kMaxTilePolygons) {
    return std::nullopt;
  }
  if (mesh->npolys == 0) return std::span<uint8_t>();
  // Undoes the shift by one and gives each polygon a flag bit for its tag, which the searches
  // match against a NavTags mask: tag 3 is area 4 and flag 8.
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = 1 << (mesh->areas[i] - 1);

  const Rect area = AreaOf(tile);
  // Vertices are counted in cells from bmin, so bmin puts back the base level that MakePolygons
  // subtracted. The layer stays 0, the one AddPolygons and SearchTile ask for.
  dtNavMeshCreateParams params{.verts = mesh->verts,
                               .vertCount = mesh->nverts,
                               .polys = mesh->polys,
                               .polyFlags = mesh->flags,
                               .polyAreas = mesh->areas,
                               .polyCount = mesh->npolys,
                               .nvp = mesh->nvp,
                               .tileX = tile.x,
                               .tileY = tile.y,
                               .bmin = {area.x, cells.baseLevel * kCellHeight, area.y},
                               .bmax = {area.max().x, (cells.baseLevel + 255) * kCellHeight, area.max().y},
                               .walkableClimb = NavGround::kMaxClimb * kCellHeight,
                               .cs = kCellSize,
                               .ch = kCellHeight};
  uint8_t* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return std::nullopt;
  return std::span(data, size);
}

}  // namespace

Rect BoundsOf(const List<Vec2>& outline) {
  Vec2 min = outline.front(), max = min;
  for (Vec2 point : outline) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::MinMax(min, max);
}

NavMesh::NavMesh(NavGround ground, const List<const NavCutout*>& cutouts)
    : ground_(std::move(ground)),
      polygons_(dtAllocNavMesh(), dtFreeNavMesh),
      query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  const dtNavMeshParams params{
      {}, NavGround::kTileSize, NavGround::kTileSize, std::max(ground_.tiles.count(), 2), kMaxTilePolygons};
  if (dtStatusFailed(polygons_->init(&params)) || dtStatusFailed(query_->init(polygons_.get(), kMaxSearchNodes))) {
    throw Error("The navigation mesh is too large");
  }
  version_ = ++RunState<MeshVersions>().last;
  Rebuild(ground_.tiles.Keys(), cutouts);
}

bool NavMesh::Recut(const List<Rect>& regions, const List<const NavCutout*>& cutouts) {
  // A cut beside a tile's border closes the neighbour's way across it too.
  const Vec2 border = Vec2::one * kCellSize;
  List<Vec2Int> touched;
  // The regions must also cover places that a cut has left, since cells open again only in the
  // tiles collected here.
  for (const auto& [tile, state] : tiles_) {
    const Rect area = Rect::MinMax(AreaOf(tile).min() - border, AreaOf(tile).max() + border);
    if (regions.Any([&](const Rect& region) { return region.Overlaps(area); })) touched.Add(tile);
  }
  Rebuild(touched, cutouts);
  return !touched.empty();
}

void NavMesh::Rebuild(const List<Vec2Int>& tiles, const List<const NavCutout*>& cutouts) {
  for (Vec2Int tile : tiles) ApplyCuts(tile, cutouts);
  // A tile's polygons depend only on its cells and on which of its neighbours' cells are open, all settled by now, so
  // they are made side by side; they join the mesh one by one in the tiles' order, which names the polygons.
  List<TilePolygons> made(tiles.count());
  Workers::ParallelFor(tiles.count(), [&](int i) { made[i] = MakePolygons(tiles[i]); });
  for (int i = 0; i < tiles.count(); ++i) AddPolygons(tiles[i], made[i]);
}

void NavMesh::ApplyCuts(Vec2Int tile, const List<const NavCutout*>& cutouts) {
  const NavGround::Cells<int16_t>& heights = ground_.tiles.At(tile);
  // Starts the tile afresh: cells with ground open again and tags return to 0. The cutouts must
  // therefore be all that apply, not just the changed ones, and tags have to be set again after a
  // recut.
  Tile& state = tiles_[tile] = {};
  std::ranges::transform(heights, state.open.begin(), [](int16_t height) { return height != NavGround::kNoGround; });
  const Rect area = AreaOf(tile);
  for (const NavCutout* cutout : cutouts) {
    if (!cutout->bounds.Overlaps(area)) continue;
    ForCellsInside(cutout->outline, tile, [&](int cell) {
      const float y = heights[cell] * kCellHeight;
      // Ground heights come in whole steps of kCellHeight, so a cut reaches one step further both
      // ways. With a step of 0.1, a cut from 1 to 2 takes ground from 0.9 to 2.1.
      if (y >= cutout->minY - kCellHeight && y <= cutout->maxY + kCellHeight) state.open[cell] = false;
    });
  }
}

bool NavMesh::SetTag(const List<Vec2>& outline, int tag) {
  const Rect bounds = BoundsOf(outline);
  bool anyChanged = false;
  for (auto& entry : tiles_) {
    if (!bounds.Overlaps(AreaOf(entry.key))) continue;
    bool changed = false;
    ForCellsInside(outline, entry.key, [&](int cell) { changed |= std::exchange(entry.value.tags[cell], tag) != tag; });
    // Neighbours need no rebuild, as connections depend on heights and open cells, not on tags.
    if (changed) BuildPolygons(entry.key);
    anyChanged |= changed;
  }
  return anyChanged;
}

bool NavMesh::IsOpen(Vec2Int cell) const {
  const Tile* tile = tiles_.Find(NavGround::TileOf(cell));
  return tile && tile->open[NavGround::IndexInTile(cell)];
}

void NavMesh::BuildPolygons(Vec2Int tile) { AddPolygons(tile, MakePolygons(tile)); }

NavMesh::TilePolygons NavMesh::MakePolygons(Vec2Int tile) const {
  const NavGround::Cells<int16_t>& heights = ground_.tiles.At(tile);
  const Tile& state = tiles_.At(tile);
  BuilderCells cells{.baseLevel = INT16_MAX};
  for (size_t i = 0; i < heights.size(); ++i) {
    // The builder has one byte per height, so heights count from the lowest open cell: over a base
    // of 1000, 1010 becomes 10 and 1300 is capped at 254. With no cell open the level stays at
    // INT16_MAX and Polygonize returns an empty tile.
    if (state.open[i]) cells.baseLevel = std::min<int>(cells.baseLevel, heights[i]);
  }
  TilePolygons made;
  for (int i = 0; i < kTileCells * kTileCells; ++i) {
    if (!state.open[i]) continue;
    cells.heights[i] = std::min(heights[i] - cells.baseLevel, 254);
    cells.areas[i] = state.tags[i] + 1;
    made.tagsPresent |= 1 << state.tags[i];
    for (int side = 0; side < 4; ++side) {
      const Vec2Int next = Vec2Int{i % kTileCells, i / kTileCells} + kSides[side];
      const int index = NavGround::IndexInTile(next);
      if (NavGround::TileOf(next) != Vec2Int()) {
        // The high four bits mark a way into the next tile: a cell in column 0 looks left at
        // column -1 and gets 0x10. Heights are not compared here, because Detour checks the climb
        // itself when it links tiles.
        if (IsOpen(tile * kTileCells + next)) cells.connections[i] |= 0x10 << side;
      } else if (std::abs(heights[index] - heights[i]) <= NavGround::kMaxClimb) {
        cells.connections[i] |= 1 << side;
      }
    }
  }
  made.data = Polygonize(tile, cells);
  return made;
}

void NavMesh::AddPolygons(Vec2Int tile, const TilePolygons& made) {
  version_ = ++RunState<MeshVersions>().last;
  tiles_.At(tile).tagsPresent = made.tagsPresent;
  // Frees the old data and makes the tile's old polygon ids invalid. On a first build the
  // reference is 0, which Detour turns down without harm.
  polygons_->removeTile(polygons_->getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
  const std::optional<std::span<uint8_t>>& data = made.data;
  if (!data) return Log::Warning("Navigation tile {}, {} is too intricate to walk on", tile.x, tile.y);
  if (data->empty()) return;
  // DT_TILE_FREE_DATA hands the data to the mesh, but only if the call succeeds; after a failure
  // it is still ours to free.
  if (dtStatusFailed(polygons_->addTile(data->data(), data->size(), DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data->data());
    throw Error("Could not add a navigation tile");
  }
}

}  // namespace tide
