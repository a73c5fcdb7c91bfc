#pragma once

#include "game/mapgen/emitters/blocks/marker_emitter_empty_space_block.h"

namespace tide {

/// Names the override theme of a block's markers.
class SurvivalBuilderBlockMetadata : public MarkerMetadata {
 public:
  explicit SurvivalBuilderBlockMetadata(std::string name) : ThemeName(std::move(name)) {}
  std::string themeName() const override { return ThemeName; }

  std::string ThemeName;
};

/// Makes a building of each block, piece by piece, with ruins and further floors at random.
class MarkerEmitterCityEmptySpaceBlock : public MarkerEmitterEmptySpaceBlock {
  REFLECTED(MarkerEmitterCityEmptySpaceBlock, MarkerEmitterEmptySpaceBlock)

 public:
  float buildingDestroyRate = 0.2f;
  float midFloorRate = 0.2f;
  float exFloorRate = 0.2f;
  List<std::string> randomBlockThemeNames;

 protected:
  void Emit() override;
  void EmitMarkeBlockRect(PointSet& rectPoints, bool randomTheme) override;

 private:
  struct Building {
    bool isBroken = false;
    Ref<MarkerMetadata> metadata;
    bool hasExtraFloor = false;
    PointSet pieces;
  };

  void InitializeBlockConfig();
  void InitializeDirectionConfigs();
  void EmitForPoint(const PointSet& rectPoints, GridPoint point, Building& building);
  void EmitForPointDirection(const PointSet& rectPoints, GridPoint point, Ref<MarkerMetadata> metadata) const;
  void EmitBreakPointMarkers(GridPoint point, const MarkerSpatialConfig& config, Ref<MarkerMetadata> metadata);
  std::string GetRandomBreakMarker() const;

  MarkerSpatialConfigUtility buildingConfig;
  MarkerSpatialConfigUtility directionConfig;
  Map<std::string, int> breakWeight;
  /// The places that have a break marker, in half cells, so that neighbouring pieces find the one they share.
  PointSet visitedBlockPos;
};

}  // namespace tide
