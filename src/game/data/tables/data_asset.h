#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// One table as it is packed: its rows in order, each an asset named by its id.
class DataAsset : public Asset {
  REFLECTED(DataAsset, Asset)

 public:
  using Rows = Map<std::string, Ref<StaticGameConfig>>;

  /// Initialises and indexes the rows, once. Throws for a repeated name.
  void Initialize();
  const Rows& dictionary() const { return dictionary_; }
  /// Empties the index for good.
  void Dispose() { dictionary_.clear(); }

  List<Ref<StaticGameConfig>> data;

 private:
  Rows dictionary_;
  bool indexed_ = false;
};

}  // namespace tide
