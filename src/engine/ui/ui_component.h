#pragma once

#include "engine/ui/rect_transform.h"

namespace tide {

/// A component that works on its object's rectangle.
class UIComponent : public Component {
  REFLECTED(UIComponent, Component)

 public:
  /// Added to the object if it has none.
  Handle<RectTransform> rectTransform() const;

 protected:
  friend class RectTransform;

  /// After waking: the rectangle has a new size or pivot.
  virtual void OnRectSizeChanged() {}

  /// Stores a value; true if it differs from the old one.
  template <class T>
  static bool Assign(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
  }

 private:
  mutable Handle<RectTransform> rectTransform_;
};

}  // namespace tide
