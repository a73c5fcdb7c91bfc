/*
 * Gates the island emitters and gives them shared placing helpers. EmitMarkers hands over to
 * EmitFor when the emitter is enabled, and EmitFor stores the cast builder and calls the
 * subclass's Emit once a model and its config exist. The helpers reach both through builder() and
 * model(), which dereference that stored handle, so they must not run before EmitFor has accepted
 * the builder.
 */
#include "game/mapgen/emitters/island_marker_emitter.h"

namespace tide {

REFLECT(IslandMarkerEmitter) {}

void IslandMarkerEmitter::EmitMarkers(LayoutBuilder& builder) {
  if (enabled()) EmitFor(builder);
}

void IslandMarkerEmitter::EmitFor(LayoutBuilder& builder) {
  survivalDungeonBuilder_ = dynamic_cast<SurvivalDungeonBuilder*>(&builder);
  if (!survivalDungeonBuilder_) return OnUnsupportedBuilder(builder);
  if (survivalDungeonBuilder_->dungeonModel && model().config) Emit();
}

void IslandMarkerEmitter::EmitCornerMarker(GridPoint point, float angleY, const std::string& markerName,
                                           Ref<MarkerMetadata> metadata) const {
  const Placement transform{builder().WorldPosition(point), Quat::Euler(0, angleY, 0)};
  builder().EmitMarker(markerName, transform, point, Marker::kNoCell, std::move(metadata));
}

void IslandMarkerEmitter::EmitMarkerForRectangle(const CellRect& box, const std::string& markerName) const {
  // A box 3 wide and 3 long keeps angle 0, one 2 wide and 3 long gets 90 and the suffix 6, and one
  // 2 wide and 4 long gets -90 and the suffix 8.
  const float angle = box.Length() <= box.Width() ? 0 : box.Length() % 2 == 1 ? 90 : -90;
  EmitCornerMarker(box.Center(), angle, fmt::format("{}_{}", markerName, box.Width() * box.Length()));
}

void IslandMarkerEmitter::EmitEntityMarkers(PointSet& points, const MarkerPointData& setting, int cellId) const {
  const auto& [marker, count, groupSize] = setting;
  // The builder returns the points it used. Taking them out keeps a later setting from landing on
  // them.
  points.RemoveRange(groupSize < 2
                         ? builder().RandomEmitMarkersInPoints(points, marker, count, cellId)
                         : builder().RandomEmitConnectedMarkersInPoints(points, marker, count, groupSize, cellId));
}

void IslandMarkerEmitter::AddPaddingPoints(const LayoutCell& cell, PointSet& points) const {
  for (int id : builder().GetCellPaddingIds(cell.id)) {
    const Ref<LayoutCell> padding = model().GetCell(id);
    if (padding && padding->cellType == LayoutCellType::CorridorPadding) points.Add(padding->bounds.location);
  }
}

GridPoint IslandMarkerEmitter::RandomLocationIn(const LayoutCell& cell, GridPoint2 size) const {
  // The argument counts the offsets that fit: a cell 10 wide and an area 3 wide give 8, for
  // offsets 0 to 7.
  const int x = builder().GetRandomInt(cell.bounds.Width() - size.x + 1);
  const int z = builder().GetRandomInt(cell.bounds.Length() - size.y + 1);
  return cell.bounds.location + GridPoint{x, 0, z};
}

}  // namespace tide
