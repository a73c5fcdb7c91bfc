#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

ENUM(BuildingFilterType, Siphon, Combat, Utility, Transform);

/// Something that building mode can place.
class BuildingConfig : public StaticGameConfig {
  REFLECTED(BuildingConfig, StaticGameConfig)

 public:
  void Validate() const override;
  Vec2Int Dimension() const { return dimensions.count() == 2 ? Vec2Int{dimensions[0], dimensions[1]} : Vec2Int{}; }

  /// The entity that is built.
  std::string metadataId;
  float time_cost = 0;
  /// The level of the main camp that it needs.
  int level = 0;
  Map<std::string, float> cost;
  BuildingFilterType filter_type = BuildingFilterType::Siphon;
  bool show_aura = false;
  int sorting_order = 0;
  /// Width and depth in grid cells.
  List<int> dimensions;
};

}  // namespace tide
