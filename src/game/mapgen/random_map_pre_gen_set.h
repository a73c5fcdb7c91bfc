#pragma once

#include "game/mapgen/layout/layout_cell.h"

namespace tide {

/// The names of the stored layouts of each random-map row.
using RandomMapPreGenSettings = Map<std::string, List<std::string>>;

/// A layout that was generated once, judged good and stored.
class RandomMapPreGenSet : public Record {
  REFLECTED(RandomMapPreGenSet, Record)

 public:
  std::string stageId;
  std::string mapId;
  int randomSeed = 0;
  LayoutCells dungeonCells;
  /// The scanned navigation mesh.
  std::optional<Bytes> cachedPath;
};

}  // namespace tide
