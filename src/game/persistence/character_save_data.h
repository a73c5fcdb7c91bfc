#pragma once

#include "game/ui/framework/upgrade_attribute_index.h"

namespace tide {

class AwakenEffectConfig;
class CharacterConfig;
class CharacterRarityConfig;
class EntityConfig;

/// One experience track of a character.
struct CharacaterEVData {
  REFLECTED_STRUCT(CharacaterEVData)

  float exp = 0;
  /// The points that `exp` is worth.
  int value = 0;
};

/// One owned character. What is derived from the tables throws once its row has left them.
class CharacterSaveData : public Record {
  REFLECTED(CharacterSaveData, Record)

 public:
  CharacterSaveData() = default;
  explicit CharacterSaveData(const CharacterConfig& config);

  bool hasConfig() const;
  Ref<CharacterConfig> config() const;
  Ref<EntityConfig> entityConfig() const;
  Ref<AwakenEffectConfig> awakenConfig() const;
  Ref<AwakenEffectConfig> nextAwakenConfig() const;
  std::string activeSkillDesc() const;

  int maxLevel() const;
  int craftingStat() const;
  int cookingStat() const;
  int combatStat() const;
  float HP() const;
  float upkeep() const;
  float Speed() const;
  int TotalEV() const { return craftingEV.value + collectingEV.value + combatEV.value; }
  /// In seconds; 0 while alive.
  double RemainingTimeToRevive() const;
  int GetAttributeValue(UpgradeAttributeIndex index, int atLevel) const;
  List<int> GetAttributeValues(int atLevel) const;

  // What the next upgrades cost. Steps beyond the last one cost nothing.

  int GetLevelupExpNeededAtLevel(int levelToAdd) const;
  int GetLevelupCoinsNeededAtLevel(int levelToAdd) const;
  int GetAwakenFragmentNeededAtLevel() const;
  int GetAwakenCoinNeededAtLevel() const;
  int GetLimitBreakTokenNeededAtLevel(int levelToAdd) const;
  int GetLimitBreakCoinNeededAtLevel(int levelToAdd) const;

  void AddCraftingExp(float exp) { AddEVExp(craftingEV, exp); }
  void AddCollectingExp(float exp) { AddEVExp(collectingEV, exp); }
  void AddCombatExp(float exp) { AddEVExp(combatEV, exp); }
  /// Adds no more than the points of the character's level leave room for.
  void AddEVExp(CharacaterEVData& track, float value);
  void ExpandBackpack(int value) { expandedBackpack += value; }

  std::string id;
  bool isDead = false;
  /// Unix seconds; -1 while alive.
  double deadTime = -1;
  int expandedBackpack = 0;
  /// Only in old profiles, whose migration turns it into experience.
  float characterPoint = 0;
  /// Held towards the next awaken level.
  int characterFragment = 0;
  int level = 1;
  int awakenLevel = 0;
  int limitBreakLevel = 0;
  CharacaterEVData craftingEV;
  CharacaterEVData collectingEV;
  CharacaterEVData combatEV;

 private:
  Ref<CharacterRarityConfig> rarity() const;
  Ref<AwakenEffectConfig> AwakenConfigAt(int atAwakenLevel) const;
  float HPAt(int atLevel) const;
  float UpkeepAt(int atLevel) const;
  int SumLevelupCosts(const List<int>& costs, int levelToAdd) const;
};

}  // namespace tide
