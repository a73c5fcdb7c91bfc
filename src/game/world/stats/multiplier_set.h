#pragma once

#include "game/world/stats/stat_modifier.h"

namespace tide {

/// A multiplier whose buffs add up within a group of sources and multiply across the groups:
/// (1 + CharStats + Research + Passive) × (1 + Skill + Item) × (1 + Stage).
class MultiplierSet {
 public:
  static constexpr const char* NoTag = "NoTag";
  static constexpr const char* CharStats = "CharStats";
  static constexpr const char* Research = "Research";
  static constexpr const char* Passive = "Passive";
  static constexpr const char* Skill = "Skill";
  static constexpr const char* Item = "Item";
  static constexpr const char* Stage = "Stage";

  /// A buff under any tag but the six sources is dropped.
  void AddBuff(const std::string& tag, float value);
  void RemoveBuff(const std::string& tag, float value);
  void SetUpdateAction(Action<> action);
  /// The sum of one source's buffs. Throws for an unknown tag.
  float operator[](const std::string& tag) const;

  float CalculateMultiplier() const { return CalculateMultiplier({this}); }
  operator float() const { return CalculateMultiplier(); }
  std::string ToString() const { return FormatArg(CalculateMultiplier()).ToString(); }

  /// The sets count as one: their buffs are summed tag by tag. A missing set is skipped.
  static float CalculateMultiplier(std::initializer_list<const MultiplierSet*> sets);

 private:
  static constexpr std::array<std::string_view, 6> kTags{CharStats, Research, Passive, Skill, Item, Stage};
  /// In the order of `kTags`.
  using Multipliers = std::array<float, kTags.size()>;
  struct Entry : StatModifierFloat {
    Entry() : StatModifierFloat(0) {}
  };

  static Multipliers CalculateMultiplierDict(std::initializer_list<const MultiplierSet*> sets);
  static float CalculateFinalMultiplier(const Multipliers& multipliers);
  Entry* Find(const std::string& tag);

  std::array<Entry, kTags.size()> entries_;
};

/// Scales the maximum hit points.
class HpMultiplierSet : public MultiplierSet {
 public:
  /// Whether the next change keeps the current hit points' share of the maximum. Set it just before the change.
  bool affectCurrentHp = false;
};

}  // namespace tide
