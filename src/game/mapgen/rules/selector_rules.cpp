/*
 * Decides which markers a theme's rule applies to, by the type of the cell, the floor around the
 * marker or its grid position.
 */
#include "game/mapgen/rules/selector_rules.h"

#include "game/mapgen/builder/survival_grid_builder_utils.h"

namespace tide {

REFLECT(CellTypeSelectionRule) {}
REFLECT(RoomSelectionRule) {}
REFLECT(CorridorSelectionRule) {}
REFLECT(CorridorPaddingSelectionRule) {}
REFLECT(MapBorderSelectorRule) {}
REFLECT(CliffRoomWallSelectorRule) {}
REFLECT(CollisionTestSelectorRule) {}
REFLECT(LimitObjectSelectorRule) {}

bool CellTypeSelectionRule::CanSelect(const Marker& marker, Handle<LayoutModel> model, LayoutRandom&) const {
  const Ref<LayoutCell> cell = model ? model->GetCell(marker.cellId) : nullptr;
  return cell && cell->cellType == cellType();
}

bool MapBorderSelectorRule::CanSelect(const Marker& marker, Handle<LayoutModel> model, LayoutRandom&) const {
  // One neighbouring type that is not floor is enough. Without a model nothing is selected.
  return model && !SurvivalGridBuilderUtils::GetNeighborPointCellType(*model, marker.gridPosition).Keys().All(IsFloor);
}

bool CliffRoomWallSelectorRule::CanSelect(const Marker& marker, Handle<LayoutModel>, LayoutRandom&) const {
  // x 5 and z 3 add up to 8, whose two low bits are 0, so the point is selected; x 5 and z 4 are
  // not. Negative sums keep the same spacing, as -4 & 3 is 0 too.
  return ((marker.gridPosition.x + marker.gridPosition.z) & 3) == 0;
}

}  // namespace tide
