#pragma once

#include <cstdint>

#include "engine/base/object.h"

namespace tide {

namespace detail {
/// `slot` points at a new value until the run ends; then the value is deleted and `slot` cleared.
void KeepForRun(void** slot, void (*destroy)(void*));
/// Deletes the run's values, newest first.
void EndRunState();

template <class T>
inline void* runStateSlot = nullptr;
}  // namespace detail

/// This run's one `T`, made on first use. It takes the place of every mutable static and global, so that
/// a second `Runtime` starts clean. Main thread only.
///
///   struct PathRequests { int nextId = 0; };
///   const int id = RunState<PathRequests>().nextId++;
template <class T>
ALWAYS_INLINE T& RunState() {
  void*& slot = detail::runStateSlot<T>;
  if (!slot) [[unlikely]] {
    slot = new T();
    detail::KeepForRun(&slot, [](void* value) { delete static_cast<T*>(value); });
  }
  return *static_cast<T*>(slot);
}

}  // namespace tide
