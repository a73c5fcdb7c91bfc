#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/geometry.h"
#include "engine/base/map.h"

namespace tide {

struct Convex;
struct NavScanSettings;

/// The walkable ground as a grid of heights, in square tiles that are aligned with the world's origin.
/// It is what a scan finds and what is stored; the mesh's polygons are made from it.
struct NavGround {
  static constexpr float kCellSize = 0.25f;
  static constexpr float kCellHeight = 0.125f;
  /// The greatest step between neighbouring cells, in cell heights.
  static constexpr int kMaxClimb = 4;
  static constexpr int kTileCells = 32;
  static constexpr float kTileSize = kTileCells * kCellSize;
  static constexpr int kMaxTiles = 8192;
  static constexpr int16_t kNoGround = INT16_MIN;

  template <class T>
  using Cells = std::array<T, kTileCells * kTileCells>;

  static_assert(kTileCells == 1 << 5);
  static Vec2Int TileOf(Vec2Int cell) { return {cell.x >> 5, cell.y >> 5}; }
  static int IndexInTile(Vec2Int cell) { return (cell.y & 31) * kTileCells + (cell.x & 31); }
  static Vec2Int CellOf(Vec2 point) { return {FloorToInt(point.x / kCellSize), FloorToInt(point.y / kCellSize)}; }

  /// Rows of cells that a scan reads at a time, on as many threads as are free: two rows of tiles.
  static constexpr int kScanBandRows = 2 * kTileCells;

  /// From the enabled colliders. Throws if there is more ground than a mesh can hold. `bandRows`, a multiple of the
  /// tile's cells, changes only how the work is shared out, never what is found; one at least as tall as the field
  /// reads it whole, at once.
  static NavGround Scan(const NavScanSettings& settings, const Bounds& forcedBounds, int bandRows = kScanBandRows);
  /// None for damaged bytes.
  static std::optional<NavGround> Parse(std::span<const uint8_t> bytes);
  Bytes Serialize() const;

  /// The tile's heights, without any ground if it is new.
  Cells<int16_t>& TileAt(Vec2Int tile);
  /// Takes the other's ground wherever this has none.
  void Merge(const NavGround& other);

  Map<Vec2Int, Cells<int16_t>> tiles;
};

/// The convex outline of a shape seen from above, grown by `margin`.
List<Vec2> FootprintOf(const Convex& shape, float margin = 0);

}  // namespace tide
