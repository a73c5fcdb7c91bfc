#pragma once

#include "game/mapgen/layout/layout_model.h"

namespace tide {

/// The cells of an island.
class SurvivalDungeonModel : public LayoutModel {
  REFLECTED(SurvivalDungeonModel, LayoutModel)

 public:
  /// In the world, without height: all cells and the origin, with a rim of sea.
  Bounds MapBounds() const;
};

}  // namespace tide
