#pragma once

#include "engine/base/run_state.h"

namespace tide {

namespace detail {
void KeepForRunEndingFirst(void** slot, void (*destroy)(void*));
/// Deletes those values, newest first. The run does so once its scenes are gone and before its workers stop, so that
/// their threads have ended before anything they might still post could be dropped or run in another run.
void EndRunStateEndingFirst();
}  // namespace detail

/// `RunState`, deleted before every other value of the run: for one that owns threads, which may still reach the
/// others until it has stopped them.
template <class T>
T& RunStateEndingFirst() {
  void*& slot = detail::runStateSlot<T>;
  if (!slot) [[unlikely]] {
    slot = new T();
    detail::KeepForRunEndingFirst(&slot, [](void* value) { delete static_cast<T*>(value); });
  }
  return *static_cast<T*>(slot);
}

}  // namespace tide
