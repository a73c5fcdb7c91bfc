#pragma once

#include "engine/engine.h"

namespace tide {

/// None for no owner.
template <class T, class Owner>
Handle<T> AddOrGetComponent(Handle<Owner> owner) {
  return owner ? owner->template AddOrGetComponent<T>() : nullptr;
}

/// Does nothing for none.
inline void SetEnable(Handle<Component> behaviour, bool enable) {
  if (behaviour) behaviour->SetEnabled(enable);
}

/// Does nothing if the owner's object has no `T`.
template <class T, class Owner>
void GetAndSetEnable(const Owner& owner, bool enable) {
  SetEnable(owner->template GetComponent<T>(), enable);
}

}  // namespace tide
