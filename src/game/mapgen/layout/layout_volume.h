#pragma once

#include "game/mapgen/layout/layout_cell.h"

namespace tide {

class LayoutHost;

/// A box, as large as its object's scale, that shapes the layout of the host it is bound to.
class LayoutVolume : public Component {
  REFLECTED(LayoutVolume, Component)

 public:
  GridPoint GridPosition(Vec3 gridCellSize) const;
  GridPoint GridSize(Vec3 gridCellSize) const;
  CellRect GridBounds(Vec3 gridCellSize) const;

  Handle<LayoutHost> dungeon;
};

/// Becomes a cell.
class PlatformVolume : public LayoutVolume {
  REFLECTED(PlatformVolume, LayoutVolume)

 public:
  LayoutCellType cellType = LayoutCellType::Room;
  /// In place of the configuration's padding, for this cell.
  bool AddPadding = true;
  float PaddingShift = 0.25f;
  int PaddingStep = 2;
};

/// Removes the generated cells that reach into it.
class NegationVolume : public LayoutVolume {
  REFLECTED(NegationVolume, LayoutVolume)
};

/// Renames the standard markers inside it.
class MarkerReplaceVolume : public LayoutVolume {
  REFLECTED(MarkerReplaceVolume, LayoutVolume)

 public:
  /// From the old name to the new.
  Map<std::string, std::string> replacements;
};

/// A designer's note of the markers that an area should get. No emitter reads it.
class CustomMarkerVolume : public LayoutVolume {
  REFLECTED(CustomMarkerVolume, LayoutVolume)

 public:
  List<std::string> markersToAdd;
};

}  // namespace tide
