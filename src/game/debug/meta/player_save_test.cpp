/*
 * Adds the profile cheats to the debug menu: the general ones first, then five entries for each
 * configured character. The bulk level-ups go through the profile's LevelupCharacter, so they
 * grant the price first and then buy, either one level at a time through PaidLevelup or in one
 * batch in SetAllCharactersToLevel. Clearing stages also refreshes the main menu when there is
 * one.
 */
#include "game/debug/meta/player_save_test.h"

#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/menus/main/main_menu_control.h"

namespace tide {
namespace {

// Resolves the manager on each call, so the entries built in Init do not hold on to an instance
// from that time.
PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }

/// Grants one level's price and buys it, while the character is owned and below its cap.
void PaidLevelup(const std::string& id) {
  PlayerSaveManager& profile = Profile();
  const Ref<CharacterSaveData> character = profile.characterData().Get(id);
  if (!character) return;
  // The argument is a number of levels to gain from the current one, not the level to reach.
  // Experience and coins must both be granted before the purchase below.
  profile.SetCharacterExp(profile.CharacterExp() + character->GetLevelupExpNeededAtLevel(1));
  profile.AddCoin(character->GetLevelupCoinsNeededAtLevel(1));
  profile.LevelupCharacter(id, 1);
}

}  // namespace

REFLECT(PlayerSaveTest) {
  FIELD(setAllCharacterToLevel);
  FIELD(unlockAllDailyStages);
}

void PlayerSaveTest::Init() {
  AddOnGUIButton({nullptr, [] { Profile().DeletePlayerSave(); }}, "Delete Player Save");
  AddOnGUIButton({nullptr, [] { Profile().AddGem(100); }}, "+100 Gem");
  AddOnGUIButton({nullptr, [] { Profile().AddCoin(10000); }}, "+10000 Coin");
  AddOnGUIButton({nullptr, [] { TutorialManager::Instance()->DebugEndTutorial(); }}, "End tutoriual");
  AddOnGUIButton({nullptr, [] { Profile().playerSave()->recruitIslandUnlocked = true; }}, "Unlock recruit island");
  AddOnGUIButton({nullptr, [] { ClearStages(false); }}, "Clear All Stages");
  // The action flips the flag, so using the entry a second time turns it off again.
  AddOnGUIButton({this, [this] { SetUnlockAllDailyStages(!UnlockAllDailyStages()); }}, "Unlock All Daily Stages");
  AddOnGUIButton({nullptr, [] { ClearStages(true); }}, "Clear All Tutorial Stages");
  AddOnGUIButton({nullptr,
                  [] {
                    for (const Ref<PowerupConfig>& powerup : GameConfigManager::Instance()->powerupConfig.GetValues()) {
                      if (powerup->type == PowerupConfigType::Research) Profile().BuyPowerup(powerup->id, 100, false);
                    }
                  }},
                 "All Research Points +100");
  AddOnGUIButton({nullptr, [] { Profile().SetCharacterExp(Profile().CharacterExp() + 10000); }}, "+10000 Exp");
  AddOnGUIButton({nullptr, [] { Profile().SetLimitBreakToken(Profile().LimitBreakToken() + 100); }},
                 "LimitBreakToken + 100");
  AddOnGUIButton({nullptr,
                  [] {
                    // Goes through the configured ids, so characters the player does not own are
                    // included.
                    for (const std::string& id : GameConfigManager::Instance()->characterConfig.GetIds())
                      Profile().AddCharacterFragment(id, 100);
                  }},
                 "All Char Points + 100");
  AddOnGUIButton({this, &PlayerSaveTest::SetAllCharactersToLevel}, "Set All Characters to level");

  for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->characterConfig.GetValues()) {
    const std::string id = character->id;
    // Localized while Init runs, so the labels keep the language that was set then.
    const std::string name = LocalizationManager::Localize(character->displayName());
    AddOnGUIButton({nullptr, [id] { Profile().AddCharacterFragment(id, 10); }}, name + " + 10pt");
    AddOnGUIButton({nullptr, [id] { Profile().AddCharacterFragment(id, 1000); }}, name + " + 1000p");
    // Grants nothing first, unlike the two entries below, so the profile has to cover the price
    // itself.
    AddOnGUIButton({nullptr, [id] { Profile().LevelupCharacter(id, 1); }}, name + " lv up");
    UpgradeCharacterMultipleTimes(*character, 10, name + " Lv up x10");
    // This is a hundred attempts at most, so a character further than that from its cap needs the
    // entry again.
    UpgradeCharacterMultipleTimes(*character, 100, name + " Max");
  }
}

void PlayerSaveTest::UpgradeCharacterMultipleTimes(const CharacterConfig& charConfig, int time,
                                                   const std::string& label) {
  const std::string id = charConfig.id;
  AddOnGUIButton({nullptr,
                  [id, time] {
                    for (int i = 0; i < time; ++i) {
                      // Fetched anew each round so that the cap check sees the level just bought.
                      // From level 18 with a cap of 20 and a time of 10, two levels are bought and
                      // the third round returns.
                      const Ref<CharacterSaveData> character = Profile().characterData().Get(id);
                      if (!character || character->level >= character->maxLevel()) return;
                      PaidLevelup(id);
                    }
                  }},
                 label);
}

void PlayerSaveTest::ClearStages(bool tutorialOnly) {
  for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues()) {
    // With tutorialOnly set, stages marked Never are left out and the rest are cleared; without
    // it, each configured stage is cleared.
    if (tutorialOnly && stage->skipRecruitIslandType == SkipRecruitIslandType::Never) continue;
    Profile().DebugClearStage(stage->id);
    if (MainMenuControl::Exists()) MainMenuControl::Instance()->UpdateStageData(false, true);
  }
}

void PlayerSaveTest::SetAllCharactersToLevel() const {
  PlayerSaveManager& profile = Profile();
  for (const Ref<CharacterSaveData>& character : profile.characterData().Values()) {
    // With a setting of 30, a cap of 20 and a level of 5, the target is 20 and 15 levels are
    // bought. A character already at 25 with a setting of 20 gives -5, clamped to 0, and is
    // skipped: levels are only raised here.
    const int target = std::min(setAllCharacterToLevel, character->maxLevel());
    const int levels = std::max(0, target - character->level);
    if (levels <= 0) continue;
    // The price of all the levels is granted in one sum, before the single purchase that spends
    // it.
    profile.AddCoin(character->GetLevelupCoinsNeededAtLevel(levels));
    // Written into the record, so that no display counts it in.
    profile.playerSave()->characterExp += character->GetLevelupExpNeededAtLevel(levels);
    profile.LevelupCharacter(character->id, levels);
  }
}

}  // namespace tide
