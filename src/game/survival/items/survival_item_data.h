#pragma once

#include "engine/engine.h"

namespace tide {

/// A stack of items in a stage.
class SurvivalItemData : public Record {
  REFLECTED(SurvivalItemData, Record)

 public:
  /// Unique in the stage.
  std::string id;
  int quantity = 0;
  std::string itemConfigId;
};

}  // namespace tide
