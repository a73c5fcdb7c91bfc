#pragma once

#include "engine/engine.h"

namespace tide {

/// The base of the records in which components keep what must survive a save point.
class IComponentData : public Record {
  REFLECTED(IComponentData, Record)

 public:
  /// Pairs the record with its synchronizer. Each class fixes it in its constructor.
  std::string id;

 protected:
  explicit IComponentData(std::string id = {}) : id(std::move(id)) {}
};

}  // namespace tide
