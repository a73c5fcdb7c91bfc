#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(UIPanelEventType, Show, Interact, Close, Hide);
ENUM(UIInteractEventType, Tapped, Pressed, Released, LongPressed, Transform, None);

/// A choice that a panel reports to its controller. A panel with richer choices sends a subclass.
class UIEventArgs {
 public:
  UIEventArgs() = default;
  explicit UIEventArgs(std::string stringData) : stringData(std::move(stringData)) {}
  virtual ~UIEventArgs() = default;

  /// Throws if the panel sent another kind.
  template <class T>
  const T& As() const {
    return dynamic_cast<const T&>(*this);
  }

  bool boolData = false;
  std::string stringData;
  int intData = 0;
};

}  // namespace tide
