/*
 * Turns blocked areas into markers for their points and for rectangles that cover them. Emit
 * gathers the block cells, the points already marked as blocked and, if `createBlockAsBorder` is
 * set, the band from WaterBorder, which otherwise gets border markers. SeparateToRectangles then
 * scans one group at a time and lets GrowRectangle extend from the first uncovered point, with
 * `visited` carried from one rectangle to the next.
 */
#include "game/mapgen/emitters/blocks/marker_emitter_island_block_decorator.h"

#include "game/mapgen/builder/survival_grid_builder_utils.h"

namespace tide {

REFLECT(MarkerEmitterIslandBlockDecorator) {
  FIELD(maxBoxSideSpace);
  FIELD(islandBlockMarkerName);
  FIELD(islandBorderMarkerName);
  FIELD(islandBorderDecoMarkerName);
  FIELD(islandBlockSeparatedMarkerName);
  FIELD(createBlockAsBorder);
  FIELD(distanceToCover);
}

namespace {

PointSet GrowRectangle(GridPoint2 start, const CellRect& extent, int maxSide, const GroundPointSet& points,
                       GroundPointSet& visited) {
  PointSet covered;
  int right = std::min(extent.Right(), start.x + maxSide);
  for (int z = start.y; z < std::min(extent.Front(), start.y + maxSide); ++z) {
    const GridPoint2 leftOfRow{start.x - 1, z};
    // An untaken point to the left has not had its turn yet, as the scan goes row by row. Stopping
    // here lets a later rectangle start from it and span this row.
    if (points.Contains(leftOfRow) && !visited.Contains(leftOfRow)) break;
    for (int x = start.x; x < right; ++x) {
      // Only `visited` is asked, not `points`: for (0,0), (1,0) and (0,1) with `maxSide` 2, the
      // place (1,1) is covered too and the result is one square.
      if (visited.Add({x, z})) {
        covered.Add({x, 0, z});
      } else {
        // Taken ground narrows this row and those after it.
        right = x;
      }
    }
  }
  return covered;
}

}  // namespace

void MarkerEmitterIslandBlockDecorator::EmitMarkers(LayoutBuilder& builder) {
  debugMarkerDict.clear();
  Super::EmitMarkers(builder);
}

void MarkerEmitterIslandBlockDecorator::Emit() {
  // Read before this method emits under the same name, or its own markers would come back as
  // blocked areas.
  const GroundPointSet blocked = PointsMarked(islandBlockMarkerName), border = WaterBorder();
  GroundPointSet ground = PointsMarked(Marker::kGround);
  ground.RemoveRange(border);

  List<GroundPointSet> groups;
  for (const Ref<LayoutCell>& cell : model().cells) {
    if (cell->cellType == LayoutCellType::Block) groups.emplace_back(cell->bounds.Points().Select(GroundOf));
  }
  if (createBlockAsBorder) {
    groups.Add(border);
  } else {
    builder().EmitMarkerInHash(border, islandBorderMarkerName);
    builder().EmitMarkerInHash(ground, islandBorderDecoMarkerName);
  }
  groups.AddRange(SurvivalGridBuilderUtils::SeparateConnectedPoints(blocked));

  for (const GroundPointSet& group : groups) {
    builder().EmitMarkerInHash(group, islandBlockMarkerName);
    for (const CellRect& box : SeparateToRectangles(group, maxBoxSideSpace)) {
      EmitMarkerForRectangle(box, islandBlockSeparatedMarkerName);
      debugMarkerDict[islandBlockSeparatedMarkerName].Add(box);
    }
  }
}

GroundPointSet MarkerEmitterIslandBlockDecorator::PointsMarked(const std::string& markerName) const {
  GroundPointSet points;
  for (const Marker& marker : builder().markers) {
    if (marker.name == markerName) points.Add(GroundOf(marker.gridPosition));
  }
  return points;
}

GroundPointSet MarkerEmitterIslandBlockDecorator::WaterBorder() const {
  GroundPointSet border;
  for (const Ref<LayoutCell>& cell : model().cells) {
    if (cell->cellType == LayoutCellType::Unknown) continue;
    for (int ring = 1; ring <= distanceToCover; ++ring) {
      for (GridPoint point : cell->bounds.OuterRing(ring)) {
        // A ring can reach into a neighbouring cell; such points are dropped here.
        if (model().TypeAt(point) == LayoutCellType::Unknown) border.Add(GroundOf(point));
      }
    }
  }
  return border;
}

List<CellRect> MarkerEmitterIslandBlockDecorator::SeparateToRectangles(const GroundPointSet& points, int maxSide) {
  const CellRect extent = CellRect::Around(PointSet(points.ToList().Select(OnGround)));
  GroundPointSet visited;
  List<CellRect> rectangles;
  for (int z = extent.Back(); z < extent.Front(); ++z) {
    for (int x = extent.Left(); x < extent.Right(); ++x) {
      if (visited.Contains({x, z}) || !points.Contains({x, z})) continue;
      const PointSet covered = GrowRectangle({x, z}, extent, maxSide, points, visited);
      // With `maxSide` at zero nothing grows, and the group gets no rectangle.
      if (!covered.empty()) rectangles.Add(CellRect::Around(covered));
    }
  }
  return rectangles;
}

}  // namespace tide
