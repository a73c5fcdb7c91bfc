#pragma once

#include "engine/engine.h"

namespace tide {

template <class T>
using RowGetter = std::function<T(int)>;

/// A row's value from the list if that is long enough, else from the getter if there is one, else `fallback`.
template <class T>
T RowField(const List<T>& values, const RowGetter<T>& getter, int index, T fallback = {}) {
  if (values.HasIndex(index)) return values[index];
  return getter ? getter(index) : fallback;
}

}  // namespace tide
