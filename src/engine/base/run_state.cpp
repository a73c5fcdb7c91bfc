/*
 * Keeps two lists of the run's values and deletes each from its newest entry back. `EndRunState`
 * empties the ending-first list before the other, and finds it empty if that was done separately.
 */
#include "engine/base/run_state.h"

#include <vector>

#include "engine/base/run_state_ending_first.h"

namespace tide::detail {
namespace {

struct Kept {
  void** slot;
  void (*destroy)(void*);
};

std::vector<Kept>& KeptValues() {
  static auto& values = *new std::vector<Kept>();
  return values;
}

std::vector<Kept>& FirstToGo() {
  static auto& values = *new std::vector<Kept>();
  return values;
}

void DeleteNewestFirst(std::vector<Kept>& values) {
  while (!values.empty()) {
    const Kept kept = values.back();
    // The entry leaves the list and its slot is cleared before the destructor runs, so a value
    // asked for meanwhile is made anew and registered again.
    values.pop_back();
    kept.destroy(std::exchange(*kept.slot, nullptr));
  }
}

}  // namespace

void KeepForRun(void** slot, void (*destroy)(void*)) { KeptValues().push_back({slot, destroy}); }

void KeepForRunEndingFirst(void** slot, void (*destroy)(void*)) { FirstToGo().push_back({slot, destroy}); }

void EndRunStateEndingFirst() { DeleteNewestFirst(FirstToGo()); }

void EndRunState() {
  DeleteNewestFirst(FirstToGo());
  DeleteNewestFirst(KeptValues());
}

}  // namespace tide::detail
