#pragma once

#include "engine/engine.h"

namespace tide {

class UICellContainer;

/// An entry of a list. It is told its index, and reads its own row from the container.
class UICell : public Component {
  REFLECTED(UICell, Component)

 public:
  /// The name of a cell that stands for no row.
  static constexpr const char* kEmptyCellName = "EMPTY_CELL";

  virtual void Initialize(Handle<UICellContainer> container, int index) = 0;
  /// Clears what an earlier row left on it.
  virtual void Reset() = 0;
};

}  // namespace tide
