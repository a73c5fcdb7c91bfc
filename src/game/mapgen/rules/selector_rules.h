#pragma once

#include "game/mapgen/layout/layout_cell.h"
#include "game/mapgen/layout/theme_graph.h"

namespace tide {

/// Selects the markers of the cells of one type.
class CellTypeSelectionRule : public SelectorRule {
  REFLECTED(CellTypeSelectionRule, SelectorRule)

 public:
  bool CanSelect(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;

 private:
  virtual LayoutCellType cellType() const = 0;
};

class RoomSelectionRule : public CellTypeSelectionRule {
  REFLECTED(RoomSelectionRule, CellTypeSelectionRule)
  LayoutCellType cellType() const override { return LayoutCellType::Room; }
};

class CorridorSelectionRule : public CellTypeSelectionRule {
  REFLECTED(CorridorSelectionRule, CellTypeSelectionRule)
  LayoutCellType cellType() const override { return LayoutCellType::Corridor; }
};

class CorridorPaddingSelectionRule : public CellTypeSelectionRule {
  REFLECTED(CorridorPaddingSelectionRule, CellTypeSelectionRule)
  LayoutCellType cellType() const override { return LayoutCellType::CorridorPadding; }
};

/// Selects markers next to a point without floor.
class MapBorderSelectorRule : public SelectorRule {
  REFLECTED(MapBorderSelectorRule, SelectorRule)

 public:
  bool CanSelect(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;
};

/// Selects every fourth point along a wall.
class CliffRoomWallSelectorRule : public SelectorRule {
  REFLECTED(CliffRoomWallSelectorRule, SelectorRule)

 public:
  bool CanSelect(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;
};

/// Selects every marker.
class CollisionTestSelectorRule : public SelectorRule {
  REFLECTED(CollisionTestSelectorRule, SelectorRule)

 public:
  bool CanSelect(const Marker&, Handle<LayoutModel>, LayoutRandom&) const override { return true; }
};

/// Selects every marker; the limits are applied afterwards, to all records together.
class LimitObjectSelectorRule : public SelectorRule {
  REFLECTED(LimitObjectSelectorRule, SelectorRule)

 public:
  bool CanSelect(const Marker&, Handle<LayoutModel>, LayoutRandom&) const override { return true; }
};

}  // namespace tide
