/*
 * Initialises a table's rows and indexes them by name.
 */
#include "game/data/tables/data_asset.h"

namespace tide {

REFLECT(DataAsset) { FIELD(data); }

void DataAsset::Initialize() {
  // Later calls return here, even after Dispose has emptied the index.
  if (std::exchange(indexed_, true)) return;
  for (const Ref<StaticGameConfig>& row : data) {
    if (!row) continue;
    row->Initialize();
    if (!dictionary_.TryAdd(row->name, row)) throw Error("Two rows are named " + row->name);
  }
}

}  // namespace tide
