/*
 * Builds city blocks from sets of points by matching each point's surroundings against patterns.
 * `Emit` resets the shared state and registers the patterns before the base class runs. For one
 * building, `EmitMarkeBlockRect` makes the choices that hold for all its pieces, and
 * `EmitForPoint` then emits the markers of each piece. Break positions are remembered across
 * buildings until the next `Emit`.
 */
#include "game/mapgen/emitters/blocks/marker_emitter_city_empty_space_block.h"

#include "game/core/random_util.h"

namespace tide {

REFLECT(MarkerEmitterCityEmptySpaceBlock) {
  FIELD(buildingDestroyRate);
  FIELD(midFloorRate);
  FIELD(exFloorRate);
  FIELD(randomBlockThemeNames);
}

namespace {

/// Where a piece can break, within its cell.
List<Vec3> BreakOffsets(const std::string& piece) {
  constexpr Vec3 kMiddle = LayoutBuilder::kCenterPivot;
  if (piece == "BLOCK_CENTER") return {};
  if (piece == "BLOCK_ROAD_CORNER_IN") return {kMiddle};
  if (piece == "BLOCK_FRONT") return {kMiddle, {0, 0, 0.5f}, {1, 0, 0.5f}};
  return {kMiddle, {0.5f, 0, 0}, {1, 0, 0.5f}};
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) { return pivot + rotation * (point - pivot); }

}  // namespace

void MarkerEmitterCityEmptySpaceBlock::InitializeBlockConfig() {
  // Drops the patterns of an earlier `Emit`, which would otherwise be registered a second time.
  buildingConfig = {};
  buildingConfig.RegisterConfig("BLOCK_CENTER", {3, 3, 3, 3, 3, 3, 3, 3, 3});
  buildingConfig.RegisterConfig("BLOCK_FRONT", {3, 3, 3, 3, 3, 3, 0, 1, 0});
  buildingConfig.RegisterConfig("BLOCK_ROAD_CORNER", {0, 3, 3, 1, 3, 3, 0, 1, 0});
  buildingConfig.RegisterConfig("BLOCK_ROAD_CORNER_IN", {0, 3, 3, 3, 3, 3, 1, 3, 0});
  buildingConfig.RegisterConfig("BLOCK_FRONT_CORNER", {2, 3, 3, 2, 3, 3, 0, 1, 0});
  buildingConfig.RegisterConfig("BLOCK_FRONT_CORNER", {3, 3, 2, 3, 3, 2, 0, 1, 0}, true, 90);
}

void MarkerEmitterCityEmptySpaceBlock::InitializeDirectionConfigs() {
  directionConfig = MarkerSpatialConfigUtility::Unturned({
      {"DIR_S", {0, 4, 0, 3, 3, 3, 0, 0, 0}},
      {"DIR_N", {0, 0, 0, 3, 3, 3, 0, 4, 0}},
      {"DIR_W", {0, 3, 0, 4, 3, 0, 0, 3, 0}},
      {"DIR_E", {0, 3, 0, 0, 3, 4, 0, 3, 0}},
      {"DIR_SW", {0, 4, 0, 4, 3, 3, 0, 3, 0}},
      {"DIR_SE", {0, 4, 0, 3, 3, 4, 0, 3, 0}},
      {"DIR_NW", {0, 3, 0, 4, 3, 3, 0, 4, 0}},
      {"DIR_NE", {0, 3, 0, 3, 3, 4, 0, 4, 0}},
  });
}

void MarkerEmitterCityEmptySpaceBlock::Emit() {
  breakWeight = {{"BREAK_NONE", 1}, {"BREAK_HALF", 1}, {"BREAK_ALL", 1}};
  visitedBlockPos = {};
  InitializeBlockConfig();
  InitializeDirectionConfigs();
  Super::Emit();
}

// Whether the building is broken and which theme it has is drawn once, so its pieces agree.
// Without a random theme the metadata stays null.
void MarkerEmitterCityEmptySpaceBlock::EmitMarkeBlockRect(PointSet& rectPoints, bool randomTheme) {
  Building building{.isBroken = builder().GetRandomFloat() < buildingDestroyRate};
  if (randomTheme && !randomBlockThemeNames.empty()) {
    building.metadata = MakeRef<SurvivalBuilderBlockMetadata>(builder().GetRandom().Pick(randomBlockThemeNames));
  }
  for (GridPoint point : rectPoints) EmitForPoint(rectPoints, point, building);
  if (builder().GetRandomFloat() < midFloorRate) {
    builder().EmitMarkerInHash(building.pieces, "BLOCK_TEST");
    builder().EmitMarkerInHash(building.pieces, "BLOCK_MID_FLOOR");
  }
  // Taken out only now, because the patterns are matched against the whole set. Points that
  // matched no pattern are left to the caller.
  rectPoints.RemoveRange(building.pieces);
}

void MarkerEmitterCityEmptySpaceBlock::EmitForPoint(const PointSet& rectPoints, GridPoint point, Building& building) {
  const MarkerSpatialConfig* piece = buildingConfig.FindMatchedConfig(&model(), rectPoints, point);
  if (!piece) return;
  const std::string& name = piece->MarkerName;
  building.pieces.Add(point);
  // A building gets one extra floor at most, and corners draw only until it is placed. With a rate
  // of 0.5, the first corner gets it with a chance of 0.5 and the second with 0.25.
  if (Contains(name, "CORNER") && !building.hasExtraFloor && builder().GetRandomFloat() < exFloorRate) {
    building.hasExtraFloor = true;
    EmitCornerMarker(point, piece->RotationOffsetZ, "BLOCK_EX_FLOOR");
  }
  if (building.isBroken) EmitBreakPointMarkers(point, *piece, building.metadata);
  // Holds for every registered piece except `BLOCK_CENTER`.
  if (Contains(name, "FRONT") || Contains(name, "ROAD")) EmitForPointDirection(rectPoints, point, building.metadata);
  EmitCornerMarker(point, piece->RotationOffsetZ, name, building.metadata);
}

void MarkerEmitterCityEmptySpaceBlock::EmitForPointDirection(const PointSet& rectPoints, GridPoint point,
                                                             Ref<MarkerMetadata> metadata) const {
  if (const MarkerSpatialConfig* direction = directionConfig.FindMatchedConfig(&model(), rectPoints, point)) {
    // The direction patterns are registered unturned, so the marker needs no rotation.
    EmitCornerMarker(point, 0, direction->MarkerName, metadata);
  }
}

void MarkerEmitterCityEmptySpaceBlock::EmitBreakPointMarkers(GridPoint point, const MarkerSpatialConfig& config,
                                                             Ref<MarkerMetadata> metadata) {
  const Quat rotation = Quat::Euler(0, config.RotationOffsetZ, 0);
  for (Vec3 offset : BreakOffsets(config.MarkerName)) {
    const Vec3 turned = RotatePointAroundPivot(offset, LayoutBuilder::kCenterPivot, rotation);
    // Rounding removes the small errors of the rotation, so that equal positions give equal keys.
    const GridPoint halves{RoundToInt(turned.x * 2), 0, RoundToInt(turned.z * 2)};
    // Neighbouring cells share the positions on their common edge. Unturned, (1, 0, 0.5) in cell
    // (4, 0, 2) and (0, 0, 0.5) in cell (5, 0, 2) both give (10, 0, 5), and only the first gets a
    // marker.
    if (!visitedBlockPos.Add(point * 2 + halves)) continue;
    const Placement transform{builder().WorldPosition(point, ToVec3(halves) / 2), rotation};
    builder().EmitMarker(GetRandomBreakMarker(), transform, point, Marker::kNoCell, metadata);
  }
}

// The three weights are equal, so each marker has the same share.
std::string MarkerEmitterCityEmptySpaceBlock::GetRandomBreakMarker() const {
  return RandomUtil::GetElementWeighted(builder().GetRandomFloat(), breakWeight.Keys(),
                                        [this](const std::string& name) { return breakWeight.At(name); });
}

}  // namespace tide
