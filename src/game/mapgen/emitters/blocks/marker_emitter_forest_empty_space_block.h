#pragma once

#include "game/mapgen/emitters/blocks/marker_emitter_empty_space_block.h"

namespace tide {

/// Cuts the ground around the floor into plain rectangles, for groves and rocks.
class MarkerEmitterForestEmptySpaceBlock : public MarkerEmitterEmptySpaceBlock {
  REFLECTED(MarkerEmitterForestEmptySpaceBlock, MarkerEmitterEmptySpaceBlock)

 protected:
  void Emit() override;
  void EmitSideBlockMarker(PointSet& freePoints, PointSet& visited, GridPoint startP, GridPoint endP, GridPoint dir,
                           bool randomTheme) override;

 private:
  /// Takes the points that it has covered out of the group.
  void EmitGroup(PointSet& group) const;
  /// The rectangle that grows from the first corner of the points; nothing if they have none.
  PointSet SeparateBiggestSpace(const PointSet& filled) const;
  /// The corner's pattern; none if there is no corner.
  const MarkerSpatialConfig* GetCornerPoint(const PointSet& filled, GridPoint& cornerP) const;
};

}  // namespace tide
