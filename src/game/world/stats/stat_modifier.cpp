/*
 * Recomputes a stat from its base and buffs on the first read after a change.
 */
#include "game/world/stats/stat_modifier.h"

#include <numeric>

namespace tide {

float StatModifierFloat::Calculate() const {
  if (calculationType_ == StatModifierCalculationType::Multiplicative) {
    // Base 2 with buffs 0.5 and 0.5 gives 0.5 here, but 3 when additive.
    return std::accumulate(buffs_.begin(), buffs_.end(), 1.0f, std::multiplies()) * initValue_;
  }
  return std::accumulate(buffs_.begin(), buffs_.end(), 0.0f) + initValue_;
}

int StatModifierInt::Calculate() const { return std::accumulate(buffs_.begin(), buffs_.end(), 0) + initValue_; }

}  // namespace tide
