/*
 * Matches the surroundings of a grid point against registered 3 by 3 patterns. RegisterConfig
 * stores a pattern with its quarter turns, and FindMatchedConfig tries the stored ones in order,
 * so registration order is priority. ConfigMatches checks the nine codes, asking the point set for
 * membership and the model for walls.
 */
#include "game/mapgen/emitters/marker_spatial_config.h"

namespace tide {

namespace {

// The order gives the numbers that patterns are written in, so moving an entry changes the meaning
// of existing patterns.
enum Code { kAny, kOpen, kWalledOutside, kInSet, kOutside };

bool IsWalledOff(const GridCellInfo& here, const GridCellInfo& there) {
  if (!IsFloor(there.cellType)) return true;
  // A door in the middle point's cell opens the border between room and corridor. It does not open
  // one between two different rooms, which the next line treats as walled.
  if (!here.containsDoor && MarkerSpatialConfigUtility::IsRoomCorridor(here.cellType, there.cellType)) return true;
  return here.cellType == LayoutCellType::Room && there.cellType == LayoutCellType::Room && here.cellId != there.cellId;
}

}  // namespace

void MarkerSpatialConfigUtility::RegisterConfig(const std::string& MarkerName, NeighborPattern NeighborConfig,
                                                bool StopOnFound, int RotationOffsetZ, bool rotateFit) {
  for (int turn = 0; turn < (rotateFit ? 4 : 1); ++turn) {
    // Stored before turning, so the first entry keeps the given pattern. An offset of 90 yields
    // yaws of 90, 180, 270 and 360.
    configs_.Add({MarkerName, NeighborConfig, RotationOffsetZ + turn * 90, StopOnFound});
    NeighborConfig = Rotate90(NeighborConfig);
  }
}

MarkerSpatialConfigUtility MarkerSpatialConfigUtility::Unturned(List<MarkerSpatialConfig> configs) {
  MarkerSpatialConfigUtility utility;
  utility.configs_ = std::move(configs);
  return utility;
}

NeighborPattern MarkerSpatialConfigUtility::Rotate90(const NeighborPattern& NeighborConfig) {
  // Entry i moves to the listed index: the corner (-1, -1) at 0 goes to 6, which is (-1, 1). Four
  // turns bring each entry back, and the middle stays at 4.
  constexpr int kTurnedIndex[] = {6, 3, 0, 7, 4, 1, 8, 5, 2};
  NeighborPattern turned;
  for (int i = 0; i < 9; ++i) turned[kTurnedIndex[i]] = NeighborConfig[i];
  return turned;
}

const MarkerSpatialConfig* MarkerSpatialConfigUtility::FindMatchedConfig(const PointSet& rectPoints,
                                                                         GridPoint point) const {
  return FindMatchedConfig(nullptr, rectPoints, point);
}

const MarkerSpatialConfig* MarkerSpatialConfigUtility::FindMatchedConfig(const LayoutModel* model,
                                                                         const PointSet& rectPoints,
                                                                         GridPoint point) const {
  for (const MarkerSpatialConfig& config : configs_) {
    // The pointer leads into configs_, so it must not be kept across a later RegisterConfig.
    if (ConfigMatches(model, point, rectPoints, config)) return &config;
  }
  return nullptr;
}

bool MarkerSpatialConfigUtility::ConfigMatches(const LayoutModel* model, GridPoint point, const PointSet& rectPoints,
                                               const MarkerSpatialConfig& config) {
  const auto fits = [&](int code, GridPoint neighbor) {
    if (code == kAny) return true;
    const bool inSet = rectPoints.Contains(neighbor);
    // Membership codes are settled before the model is needed, which lets patterns made of them
    // work without one.
    if (code == kInSet || code == kOutside) return inSet == (code == kInSet);
    if (!model) return false;
    const bool walled = IsWalledOff(model->Lookup(point), model->Lookup(neighbor));
    return code == kOpen ? !walled : walled && !inSet;
  };
  for (int i = 0; i < 9; ++i) {
    // Index 5 gives column 2 and row 1, and so the neighbour (1, 0).
    if (!fits(config.NeighborConfig[i], point + GridPoint{i % 3 - 1, 0, i / 3 - 1})) return false;
  }
  return true;
}

bool MarkerSpatialConfigUtility::IsRoomCorridor(LayoutCellType a, LayoutCellType b) {
  return IsFloor(a) && IsFloor(b) && (a == LayoutCellType::Room) != (b == LayoutCellType::Room);
}

}  // namespace tide
