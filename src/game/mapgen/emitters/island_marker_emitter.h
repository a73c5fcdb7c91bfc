#pragma once

#include "game/mapgen/builder/survival_dungeon_builder.h"
#include "game/mapgen/layout/layout_hooks.h"
#include "game/mapgen/marker_point_data.h"

namespace tide {

/// An emitter for island layouts. It emits nothing while it is disabled, or for a builder of another kind.
class IslandMarkerEmitter : public MarkerEmitter {
  REFLECTED(IslandMarkerEmitter, MarkerEmitter)

 public:
  void EmitMarkers(LayoutBuilder& builder) override;

 protected:
  virtual void Emit() = 0;
  /// `Emit`, whether enabled or not.
  void EmitFor(LayoutBuilder& builder);
  virtual void OnUnsupportedBuilder(const LayoutBuilder& builder) const {}

  SurvivalDungeonBuilder& builder() const { return *survivalDungeonBuilder_; }
  SurvivalDungeonModel& model() const { return *survivalDungeonBuilder_->dungeonModel; }

  /// In the middle of the point, turned about the vertical.
  void EmitCornerMarker(GridPoint point, float angleY, const std::string& markerName,
                        Ref<MarkerMetadata> metadata = nullptr) const;
  /// One marker for the whole box, named with its area ("Block_6") and turned along its longer side.
  void EmitMarkerForRectangle(const CellRect& box, const std::string& markerName) const;
  /// Draws the markers of one setting over the points, and takes the used ones out of them.
  void EmitEntityMarkers(PointSet& points, const MarkerPointData& setting, int cellId) const;
  void AddPaddingPoints(const LayoutCell& cell, PointSet& points) const;
  /// A random corner for an area of that size inside the cell.
  GridPoint RandomLocationIn(const LayoutCell& cell, GridPoint2 size) const;

 private:
  Handle<SurvivalDungeonBuilder> survivalDungeonBuilder_;
};

}  // namespace tide
