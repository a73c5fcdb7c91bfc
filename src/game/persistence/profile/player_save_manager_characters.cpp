/*
 * Keeps the character side of the player profile: the chosen team, awakening fragments, the three
 * kinds of upgrade, death and revival, and the lists of characters still open to a reward. Each
 * upgrade first asks its Can method, which logs the first reason to refuse, then takes the costs,
 * raises the level, saves and logs the event. Owned characters live in the saved record, while the
 * temporary team and the flags for affordable level-ups are held by the manager beside it.
 * InitFlags builds those flags, and later spending of experience only takes flags away.
 */
#include <numeric>

#include "game/core/property_changing_notifier.h"
#include "game/core/timing/real_time_manager.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/game_config_manager.h"
#include "game/meta/events/game_event_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"

namespace tide {
namespace {

// Logs the reason and gives false, so that a check can refuse and explain itself in one return
// statement.
bool Refuse(std::string_view reason) {
  Log::Info(reason);
  return false;
}

void LogUpgrade(const std::string& eventName, const std::string& id, int fromLevel, int toLevel) {
  OstrelUtils::LogEvent(
      eventName, {{"char id", id}, {"from level", std::to_string(fromLevel)}, {"to level", std::to_string(toLevel)}});
}

}  // namespace

const List<std::string>& PlayerSaveManager::SelectedCharacters() const {
  return TemporarySelectList() ? temporarySelectedCharacters_ : playerSave_->selectedCharacters;
}

// Writes to the same list that SelectedCharacters reads, so a temporary team leaves the saved one
// untouched. Nothing is written to the file here; a caller that needs the team kept at once must
// save.
void PlayerSaveManager::SetSelectedCharacters(List<std::string> team) {
  List<std::string>& current = TemporarySelectList() ? temporarySelectedCharacters_ : playerSave_->selectedCharacters;
  const List<std::string> previous = std::exchange(current, team);
  // The new team is already stored at this point, so a listener that asks SelectedCharacters gets
  // the new one and finds the old one only in the arguments.
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging(this, "SelectedCharacters", previous, team);
}

// A full team is left as it is, without a message. Whether the id is already in the team is not
// checked here; ToggleSelectCharacter does that before it calls.
void PlayerSaveManager::SelectCharacter(const std::string& id) {
  if (IsTeamFull()) return;
  // The change is made on a copy, because SetSelectedCharacters still needs the unchanged list to
  // announce as the previous value.
  List<std::string> team = SelectedCharacters();
  team.Add(id);
  SetSelectedCharacters(team);
}

void PlayerSaveManager::UnselectCharacter(const std::string& id) {
  List<std::string> team = SelectedCharacters();
  team.Remove(id);
  SetSelectedCharacters(team);
}

void PlayerSaveManager::ToggleSelectCharacter(const std::string& id) {
  // A dead character can be taken out of the team but not put in. The character is looked up only
  // when the id is not in the team.
  if (SelectedCharacters().Contains(id) || characterData().At(id)->isDead) {
    UnselectCharacter(id);
  } else {
    SelectCharacter(id);
  }
}

// The locked characters are the first ones in the team: with NumOfLockedCharacters at 2, places 0
// and 1 are locked and place 2 is free. An id outside the team has a negative place and is not
// locked.
bool PlayerSaveManager::IsLocked(const std::string& id) const {
  const int place = SelectedCharacters().IndexOf(id);
  return place >= 0 && place < NumOfLockedCharacters;
}

void PlayerSaveManager::ResetStageSpecificLimit() {
  NumOfLockedCharacters = 0;
  MaxSelectedCharacters = kDefaultTeamSize;
  temporarySelectedCharacters_.clear();
}

// Returns how many fragments were credited. The first grant of a character unlocks it, flags it as
// new and tries to put it in the team; the quantity is then not used and the result is 0.
int PlayerSaveManager::AddCharacterFragment(const std::string& id, int quantity) {
  int added = 0;
  if (const Ref<CharacterSaveData> owned = characterData().Get(id)) {
    // A saved character whose config row is gone has no maximum to look up, so it takes no
    // fragments.
    const int missing = owned->hasConfig() ? GetMaxAwakenFragment(id) - GetTotleAwakenFragment(id) : 0;
    // With a maximum of 100 and a total of 90, a grant of 30 adds 10. A total already above the
    // maximum makes missing negative, and the lower bound of 0 keeps that from taking fragments
    // away.
    added = std::min(quantity, std::max(0, missing));
    owned->characterFragment += added;
  } else if (const Ref<CharacterSaveData> unlocked = CreateDummyCharacterSaveData(id)) {
    characterData()[id] = unlocked;
    playerSave_->newCharacterFlags.Add(id);
    SelectCharacter(id);
  } else {
    added = quantity;
  }
  Save();
  return added;
}

int PlayerSaveManager::GetMaxAwakenFragment(const std::string& charId) const {
  return GetMaxAwakenFragment(*GameConfigManager::Instance()->characterConfig[charId]->rarityConfig());
}

int PlayerSaveManager::GetMaxAwakenFragment(const CharacterRarityConfig& rarity) const {
  return std::accumulate(rarity.awakenFragment().begin(), rarity.awakenFragment().end(), 0);
}

// Counts the fragments spent on past awakenings plus those in hand. With costs 10, 20 and 30,
// awakenLevel 2 and 5 in hand, the total is 10 + 20 + 5 = 35. An owned character must have its
// config row, as it is used here unchecked.
int PlayerSaveManager::GetTotleAwakenFragment(const std::string& id) const {
  const Ref<CharacterSaveData> character = characterData().Get(id);
  if (!character) return 0;
  const List<int>& costs = character->config()->rarityConfig()->awakenFragment();
  // The clamp keeps the end of the range inside the cost list when the saved level lies outside
  // it.
  const int spent = std::accumulate(costs.begin(), costs.begin() + Clamp(character->awakenLevel, 0, costs.count()), 0);
  return SaturatedSum(spent, character->characterFragment);
}

int PlayerSaveManager::GetCurrentAwakenFragment(const std::string& id) const {
  const Ref<CharacterSaveData> character = characterData().Get(id);
  return character ? character->characterFragment : 0;
}

bool PlayerSaveManager::IsCharacterFragmentMaxed(const std::string& id) const {
  return characterData().Contains(id) && GetTotleAwakenFragment(id) >= GetMaxAwakenFragment(id);
}

Ref<CharacterSaveData> PlayerSaveManager::CreateDummyCharacterSaveData(const std::string& id) const {
  const Ref<CharacterConfig> config = GameConfigManager::Instance()->characterConfig[id];
  if (!config) return nullptr;
  const auto character = MakeRef<CharacterSaveData>(*config);
  character->level = config->rarityConfig()->initialLevel;
  return character;
}

bool PlayerSaveManager::CanLevelupCharacter(const std::string& id, int levelToAdd) const {
  const CharacterSaveData& character = *characterData().At(id);
  // The level comes first, so costs are asked only for levels within the maximum. At level 48 of
  // 50, adding 2 passes and adding 3 is refused.
  if (character.maxLevel() < SaturatedSum(character.level, levelToAdd)) return Refuse("Max level reached");
  if (CharacterExp() < character.GetLevelupExpNeededAtLevel(levelToAdd)) return Refuse("Not enough exp");
  if (Coin() < character.GetLevelupCoinsNeededAtLevel(levelToAdd)) return Refuse("Not enough coin");
  return true;
}

bool PlayerSaveManager::LevelupCharacter(const std::string& id, int levelToAdd) {
  if (!CanLevelupCharacter(id, levelToAdd)) return false;
  const Ref<CharacterSaveData> character = characterData().At(id);
  // Both costs are read while the character still has its old level, before anything is spent.
  const int exp = character->GetLevelupExpNeededAtLevel(levelToAdd);
  const int coins = character->GetLevelupCoinsNeededAtLevel(levelToAdd);
  SetCharacterExp(CharacterExp() - exp);
  SetCoin(Coin() - coins);
  character->level += levelToAdd;
  // Must follow both the new level and the spent experience, since the flags are judged by these.
  // Experience is shared, so other characters may lose their flag too.
  ReloadUpgradeableCharacterFlags();
  // Counts levels, not calls: one call that adds 3 levels counts as 3.
  SetDailyCharacterUpgraded(DailyCharacterUpgraded() + levelToAdd);
  Save();
  LogUpgrade("Levelup Character", character->id, character->level - levelToAdd, character->level);
  return true;
}

bool PlayerSaveManager::CanAwakenCharcter(const std::string& id) const {
  const CharacterSaveData& character = *characterData().At(id);
  if (character.awakenLevel >= character.config()->maxAwakenLevel()) return Refuse("Max level reached");
  if (character.characterFragment < character.GetAwakenFragmentNeededAtLevel()) return Refuse("Not enough fragment");
  if (Coin() < character.GetAwakenCoinNeededAtLevel()) return Refuse("Not enough coin");
  return true;
}

bool PlayerSaveManager::AwakenCharacter(const std::string& id) {
  if (!CanAwakenCharcter(id)) return false;
  const Ref<CharacterSaveData> character = characterData().At(id);
  // Fragment and coin costs are taken before awakenLevel goes up, as both are asked of the
  // character in its present state.
  const int coins = character->GetAwakenCoinNeededAtLevel();
  character->characterFragment -= character->GetAwakenFragmentNeededAtLevel();
  SetCoin(Coin() - coins);
  ++character->awakenLevel;
  Save();
  LogUpgrade("Awaken Character", character->id, character->awakenLevel - 1, character->awakenLevel);
  return true;
}

bool PlayerSaveManager::CanLimitBreakCharacter(const std::string& id, int levelToBreak) const {
  const CharacterSaveData& character = *characterData().At(id);
  if (character.config()->maxLimitBreakLevel() < SaturatedSum(character.limitBreakLevel, levelToBreak)) {
    return Refuse("Max level reached");
  }
  if (LimitBreakToken() < character.GetLimitBreakTokenNeededAtLevel(levelToBreak)) return Refuse("Not enough token");
  if (Coin() < character.GetLimitBreakCoinNeededAtLevel(levelToBreak)) return Refuse("Not enough coin");
  return true;
}

bool PlayerSaveManager::LimitBreakCharacter(const std::string& id, int levelToBreak) {
  if (!CanLimitBreakCharacter(id, levelToBreak)) return false;
  const Ref<CharacterSaveData> character = characterData().At(id);
  const int tokens = character->GetLimitBreakTokenNeededAtLevel(levelToBreak);
  const int coins = character->GetLimitBreakCoinNeededAtLevel(levelToBreak);
  SetLimitBreakToken(LimitBreakToken() - tokens);
  SetCoin(Coin() - coins);
  character->limitBreakLevel += levelToBreak;
  Save();
  LogUpgrade("Limit Break Character", character->id, character->limitBreakLevel - levelToBreak,
             character->limitBreakLevel);
  return true;
}

void PlayerSaveManager::KillCharacter(const std::string& id) {
  const Ref<CharacterSaveData> character = characterData().Get(id);
  // A second call on a dead character changes nothing, so deadTime keeps the moment of the first
  // death.
  if (!character || character->isDead) return;
  character->isDead = true;
  character->deadTime = RealTimeManager::Instance()->NowUnixTime();
  Save();
}

bool PlayerSaveManager::ReviveCharacterInstantly(const std::string& id) {
  const Ref<CharacterSaveData> character = characterData().Get(id);
  if (!character || !character->isDead) return false;
  character->isDead = false;
  character->deadTime = -1;
  Save();
  return true;
}

// Revives those whose waiting time has run out. Characters without a config row are passed over,
// and each revival saves on its own.
void PlayerSaveManager::CheckReviveCharcater() {
  for (const Ref<CharacterSaveData>& character : OwnedCharactersInTable()) {
    if (character->isDead && character->RemainingTimeToRevive() <= 0) ReviveCharacterInstantly(character->id);
  }
}

List<Ref<CharacterSaveData>> PlayerSaveManager::OwnedCharactersInTable() const {
  return characterData().Values().Where([](const Ref<CharacterSaveData>& character) { return character->hasConfig(); });
}

List<Ref<CharacterConfig>> PlayerSaveManager::GetAvailableCharacters(OutcomeCondition condition) const {
  return GameConfigManager::Instance()->characterConfig.GetValues().Where([&](const Ref<CharacterConfig>& row) {
    if (row->hidden) return false;
    // The event lock counts only for NewOnly; under other conditions a row tied to an event that
    // is not running is still listed.
    return condition != OutcomeCondition::NewOnly || row->eventLock.empty() ||
           GameEventManager::Instance()->IsEventAvailable(row->eventLock);
  });
}

List<Ref<CharacterSaveData>> PlayerSaveManager::GetLevelNotMaxedOwnedCharacters() const {
  return OwnedCharactersInTable().Where(
      [](const Ref<CharacterSaveData>& character) { return character->level < character->maxLevel(); });
}

List<Ref<CharacterConfig>> PlayerSaveManager::GetAwakenLevelNotMaxedCharacters(CharacterRarity rarity,
                                                                               OutcomeCondition condition) const {
  return GetAvailableCharacters(condition).Where([&](const Ref<CharacterConfig>& row) {
    if (row->rarity != rarity) return false;
    // Existing leaves only owned characters and NewOnly only those not owned; any other condition
    // lets both through. An owned character drops out once its spent and held fragments reach the
    // maximum, even if its awakenLevel is still lower.
    if (!characterData().Contains(row->id)) return condition != OutcomeCondition::Existing;
    return condition != OutcomeCondition::NewOnly && !IsCharacterFragmentMaxed(row->id);
  });
}

List<Ref<CharacterConfig>> PlayerSaveManager::GetNewCharactersWithRarity(CharacterRarity rarity) const {
  return GetAwakenLevelNotMaxedCharacters(rarity, OutcomeCondition::NewOnly);
}

bool PlayerSaveManager::CanAffordNextLevel(const CharacterSaveData& character) const {
  // A level that the cost table does not cover must not end the load.
  const Ref<CharacterRarityConfig> rarity = character.config()->rarityConfig();
  // The cost list starts at the initial level: with initialLevel 10, level 12 reads index 2. The
  // index check must stand before the cost is asked. Coins are not looked at, so a flagged
  // character can still be refused by CanLevelupCharacter.
  return character.level < character.maxLevel() &&
         rarity->levelupExp().HasIndex(int64_t{character.level} - rarity->initialLevel) &&
         character.GetLevelupExpNeededAtLevel(1) <= CharacterExp();
}

void PlayerSaveManager::InitFlags() {
  upgradeableCharacterFlags_.clear();
  for (const Ref<CharacterSaveData>& character : OwnedCharactersInTable()) {
    if (CanAffordNextLevel(*character)) upgradeableCharacterFlags_.Add(character->id);
  }
}

void PlayerSaveManager::ReloadUpgradeableCharacterFlags() {
  // Walks a copy of the ids, because the loop removes from the collection itself.
  for (const std::string& id : upgradeableCharacterFlags_.ToList()) {
    const Ref<CharacterSaveData> character = characterData().Get(id);
    if (!character || !CanAffordNextLevel(*character)) upgradeableCharacterFlags_.Remove(id);
  }
}

}  // namespace tide
