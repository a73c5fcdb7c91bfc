/*
 * Derives a character's stats, level cap and upgrade costs from its saved fields and the config
 * tables, and adds experience to its three tracks. Table rows are looked up by id on each call
 * rather than kept, so the results follow the tables. The stat getters pass the current level to
 * methods that accept any level, which therefore also answer for levels not yet reached; speed
 * alone does not depend on it. Costs are lists with one entry per step, read from the character's
 * current step onwards.
 */
#include "game/persistence/character_save_data.h"

#include "game/core/timing/real_time_manager.h"
#include "game/data/characters/awaken_effect_config.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/characters/limit_break_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"

namespace tide {
namespace {

/// Of up to `count` entries from `first` on.
int SumOfSteps(const List<int>& steps, int first, int count) {
  // Stops at the end of the list: for steps 10, 20, 30 with first 1 and count 5 the sum is 50. A
  // count of 0 or less gives 0.
  int sum = 0;
  for (int i = 0; i < count && first + i < steps.count(); ++i) sum += steps[first + i];
  return sum;
}

}  // namespace

REFLECT(CharacaterEVData) {
  FIELD(exp);
  FIELD(value);
}

REFLECT(CharacterSaveData) {
  FIELD(id);
  FIELD(isDead);
  FIELD(deadTime);
  FIELD(expandedBackpack);
  FIELD(characterPoint);
  FIELD(characterFragment);
  FIELD(level);
  FIELD(awakenLevel);
  FIELD(limitBreakLevel);
  FIELD(craftingEV);
  FIELD(collectingEV);
  FIELD(combatEV);
}

CharacterSaveData::CharacterSaveData(const CharacterConfig& config) : id(config.id) {}

bool CharacterSaveData::hasConfig() const {
  // Uses Contains rather than an index, so a character whose row is gone can be detected without a
  // throw.
  return GameConfigManager::Instance()->characterConfig.GetDict().Contains(id);
}
Ref<CharacterConfig> CharacterSaveData::config() const { return GameConfigManager::Instance()->characterConfig[id]; }
Ref<EntityConfig> CharacterSaveData::entityConfig() const { return GameConfigManager::Instance()->entityConfig[id]; }
Ref<CharacterRarityConfig> CharacterSaveData::rarity() const { return config()->rarityConfig(); }

Ref<AwakenEffectConfig> CharacterSaveData::awakenConfig() const { return AwakenConfigAt(awakenLevel); }
Ref<AwakenEffectConfig> CharacterSaveData::nextAwakenConfig() const { return AwakenConfigAt(awakenLevel + 1); }

Ref<AwakenEffectConfig> CharacterSaveData::AwakenConfigAt(int atAwakenLevel) const {
  // For an awakenId of "a" and level 2 the key is "a_2".
  return GameConfigManager::Instance()->awakenEffectConfig[fmt::format("{0}_{1}", config()->awakenId, atAwakenLevel)];
}

std::string CharacterSaveData::activeSkillDesc() const {
  return LocalizationManager::Localize(fmt::format("{0}_awake_{1}_active_desc", id, awakenLevel));
}

int CharacterSaveData::maxLevel() const {
  // Sums the increases of the limit breaks already made: a start of 20 with increases 10, 10, 5
  // and two breaks gives 40.
  return rarity()->initialMaxLevel + SumOfSteps(rarity()->limitBreakConfig()->maxLevelIncrease, 0, limitBreakLevel);
}

int CharacterSaveData::craftingStat() const { return GetAttributeValue(UpgradeAttributeIndex::CRAFT, level); }
int CharacterSaveData::cookingStat() const { return GetAttributeValue(UpgradeAttributeIndex::COOK, level); }
int CharacterSaveData::combatStat() const { return GetAttributeValue(UpgradeAttributeIndex::COMBAT, level); }
float CharacterSaveData::HP() const { return HPAt(level); }
float CharacterSaveData::upkeep() const { return UpkeepAt(level); }
float CharacterSaveData::Speed() const { return entityConfig()->maxSpeed; }

float CharacterSaveData::HPAt(int atLevel) const {
  const float combat = static_cast<float>(GetAttributeValue(UpgradeAttributeIndex::COMBAT, atLevel));
  // Combat raises health by a share of the base: 100 hp, a factor of 0.01 and combat 50 give 150.
  // GetAttributeValue calls back here for HP, but this method asks it only for COMBAT, so the two
  // do not loop.
  return entityConfig()->hp * (1 + GameConfigManager::Instance()->generalConfig()->charCombatStatHpFactor * combat);
}

float CharacterSaveData::UpkeepAt(int atLevel) const {
  return GameFormula::GetCharUpkeepAtLevel(static_cast<float>(entityConfig()->upkeep), atLevel);
}

double CharacterSaveData::RemainingTimeToRevive() const {
  if (!isDead) return 0;
  // With a reviveTime of 600 and a death 200 seconds ago, 400 remain. Once the time is up the
  // result stays 0 while isDead is still set, so 0 alone does not mean alive.
  return std::max(0.0, config()->reviveTime - (RealTimeManager::Instance()->NowUnixTime() - deadTime));
}

// Fractions are cut off here, so a health of 150.9 is reported as 150 while HP() keeps it whole.
int CharacterSaveData::GetAttributeValue(UpgradeAttributeIndex index, int atLevel) const {
  switch (index) {
    case UpgradeAttributeIndex::HP: return FloorToInt(HPAt(atLevel));
    case UpgradeAttributeIndex::COMBAT: return GameFormula::GetCharStatAtLevel(config()->combat, atLevel);
    case UpgradeAttributeIndex::CRAFT: return GameFormula::GetCharStatAtLevel(config()->crafting, atLevel);
    case UpgradeAttributeIndex::COOK: return GameFormula::GetCharStatAtLevel(config()->cooking, atLevel);
    case UpgradeAttributeIndex::UPKEEP: return FloorToInt(UpkeepAt(atLevel));
    case UpgradeAttributeIndex::SPEED: return FloorToInt(Speed());
  }
  return 0;
}

List<int> CharacterSaveData::GetAttributeValues(int atLevel) const {
  // The values stand in the order in which EnumValues lists the attributes.
  return EnumValues<UpgradeAttributeIndex>().Select(
      [&](UpgradeAttributeIndex index) { return GetAttributeValue(index, atLevel); });
}

int CharacterSaveData::SumLevelupCosts(const List<int>& costs, int levelToAdd) const {
  // Levels beyond the cap are not charged, and at the cap the sum is 0.
  const int steps = std::min(levelToAdd, maxLevel() - level);
  // The first entry is the step up from initialLevel. With initialLevel 1, level 5, a cap of 8 and
  // 10 levels asked for, entries 4, 5 and 6 are summed. Unlike SumOfSteps this does not check the
  // list's length, so the list needs an entry for every step up to the cap.
  const int first = level - rarity()->initialLevel;
  int sum = 0;
  for (int i = 0; i < steps; ++i) sum += costs[first + i];
  return sum;
}

int CharacterSaveData::GetLevelupExpNeededAtLevel(int levelToAdd) const {
  return SumLevelupCosts(rarity()->levelupExp(), levelToAdd);
}

int CharacterSaveData::GetLevelupCoinsNeededAtLevel(int levelToAdd) const {
  return SumLevelupCosts(rarity()->levelupCoin(), levelToAdd);
}

int CharacterSaveData::GetAwakenFragmentNeededAtLevel() const {
  // The awaken level doubles as the index of the next step: a character at level 0 pays entry 0.
  return rarity()->awakenFragment().ElementAtSafe(awakenLevel);
}

int CharacterSaveData::GetAwakenCoinNeededAtLevel() const {
  // The fragment list decides where awakening ends, so the coin list must be at least as long.
  return rarity()->awakenFragment().HasIndex(awakenLevel) ? rarity()->awakenCoin()[awakenLevel] : 0;
}

int CharacterSaveData::GetLimitBreakTokenNeededAtLevel(int levelToAdd) const {
  // Starts at the current limit break, since the entries before it are already paid for.
  return SumOfSteps(rarity()->limitBreakToken(), limitBreakLevel, levelToAdd);
}

int CharacterSaveData::GetLimitBreakCoinNeededAtLevel(int levelToAdd) const {
  return SumOfSteps(rarity()->limitBreakCoin(), limitBreakLevel, levelToAdd);
}

void CharacterSaveData::AddEVExp(CharacaterEVData& track, float value) {
  constexpr int ratio = GameFormula::ExpToEVRatio;
  // The points allowed by the level are shared: TotalEV counts all three tracks, so points gained
  // in one leave fewer for the others.
  const int pointsLeft = GameFormula::GetEVAvailable(level) - TotalEV();
  // Lets the track fill its remaining points and then stop just short of one more. If the ratio
  // were 100, a track at 250 with 2 points left would have room for 249 and end at 499, worth 4
  // points instead of 2. With no points left it could still go to 299.
  const int room = pointsLeft * ratio + ratio - ToInt(track.exp) % ratio - 1;
  track.exp += std::min(value, static_cast<float>(room));
  // Worked out afresh from the total experience, so the points cannot drift away from it.
  track.value = FloorToInt(track.exp / ratio);
}

}  // namespace tide
