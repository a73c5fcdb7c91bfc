#include "engine/base/run_state.h"

#include <vector>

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

}  // namespace

void KeepForRun(void** slot, void (*destroy)(void*)) { KeptValues().push_back({slot, destroy}); }

void EndRunState() {
  while (!KeptValues().empty()) {
    const Kept kept = KeptValues().back();
    KeptValues().pop_back();
    kept.destroy(std::exchange(*kept.slot, nullptr));
  }
}

}  // namespace tide::detail
