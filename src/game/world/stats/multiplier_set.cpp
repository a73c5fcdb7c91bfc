/*
 * Keeps one additive stat per source tag and combines them only when a multiplier is asked for.
 * Buffs go to the entry their tag names, and several sets are merged tag by tag before the groups
 * are multiplied.
 */
#include "game/world/stats/multiplier_set.h"

namespace tide {

// The position in `kTags` is also the index into `entries_`. An empty tag counts as `NoTag`, which
// is not listed, so it finds nothing.
MultiplierSet::Entry* MultiplierSet::Find(const std::string& tag) {
  const auto found = std::ranges::find(kTags, tag.empty() ? NoTag : tag);
  return found == kTags.end() ? nullptr : &entries_[found - kTags.begin()];
}

void MultiplierSet::AddBuff(const std::string& tag, float value) {
  if (Entry* entry = Find(tag)) entry->AddBuff(value);
}

void MultiplierSet::RemoveBuff(const std::string& tag, float value) {
  if (Entry* entry = Find(tag)) entry->RemoveBuff(value);
}

void MultiplierSet::SetUpdateAction(Action<> action) {
  for (Entry& entry : entries_) entry.SetUpdateAction(action);
}

float MultiplierSet::operator[](const std::string& tag) const {
  const Entry* entry = const_cast<MultiplierSet*>(this)->Find(tag);
  if (!entry) throw Error("There is no multiplier tag " + tag);
  return entry->GetValue();
}

float MultiplierSet::CalculateMultiplier(std::initializer_list<const MultiplierSet*> sets) {
  return CalculateFinalMultiplier(CalculateMultiplierDict(sets));
}

MultiplierSet::Multipliers MultiplierSet::CalculateMultiplierDict(std::initializer_list<const MultiplierSet*> sets) {
  Multipliers sums{};
  for (const MultiplierSet* set : sets) {
    for (size_t i = 0; set && i < sums.size(); ++i) sums[i] += set->entries_[i].GetValue();
  }
  return sums;
}

float MultiplierSet::CalculateFinalMultiplier(const Multipliers& multipliers) {
  // The names must follow the order of `kTags`. Research 0.2, Skill 0.5 and Stage 0.1 give 1.2 ×
  // 1.5 × 1.1 = 1.98.
  const auto [charStats, research, passive, skill, item, stage] = multipliers;
  return (charStats + 1 + research + passive) * (skill + 1 + item) * (stage + 1);
}

}  // namespace tide
