#pragma once

#include "engine/engine.h"

namespace tide {

/// What a collecting unit needs of the thing it collects from.
class ISurvivalCollectable {
 public:
  virtual ~ISurvivalCollectable() = default;

  /// The row of the item it yields; not the id of an entity.
  virtual const std::string& itemId() const = 0;
  /// The item of one collect, which may be drawn at random.
  virtual std::string GetCollectableItemId() = 0;
  /// Awaited before each collect; false ends the collecting.
  virtual Task<bool> PreCollect() = 0;
  /// Answers how much was taken.
  virtual int OnCollect(int quantity) = 0;
  virtual int quantity() const = 0;
};

}  // namespace tide
