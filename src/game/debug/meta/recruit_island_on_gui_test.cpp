/*
 * Fills the hub's debug submenu with entries for popups, map seeds, stamina, tokens, the shop and
 * the life of the owned characters. The actions are captureless lambdas or static methods that
 * look up the profile and managers when used, so they need no state from this object. Kill and
 * Revive go through the owned characters, while the backpack and experience entries touch just the
 * first of them.
 */
#include "game/debug/meta/recruit_island_on_gui_test.h"

#include "engine/ui/text/text.h"
#include "game/core/random_util.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/main/main_menu_control.h"
#include "game/ui/stage/results/victory_or_game_over_popup.h"

namespace tide {
namespace {

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }

/// In the order of the profile's map of owned characters.
Ref<CharacterSaveData> FirstOwnedCharacter() {
  const Map<std::string, Ref<CharacterSaveData>>& owned = Profile().characterData();
  // The emptiness check has to come before the index. Callers get null when no character is owned,
  // and both test for it.
  return owned.empty() ? nullptr : owned.Values()[0];
}

}  // namespace

REFLECT(RecruitIslandOnGUITest) { FIELD(text); }

void RecruitIslandOnGUITest::Init() {
  ReviveAll();
  AddOnGUIButton({nullptr, [] { PopupManager::Instance()->ShowPopup<VictoryPopup>("VictoryPopup"); }}, "Victory");
  AddOnGUIButton({nullptr,
                  [] {
                    for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues()) {
                      // Stages that do not generate a map are passed over; for the others the
                      // stored seed is removed from the profile.
                      if (stage->ShouldGenerateMap()) Profile().RemoveMapRandomSeed(stage->id);
                    }
                  }},
                 "New Random");
  AddOnGUIButton({nullptr, &AddRandomEVExp}, "+EVExp");
  AddOnGUIButton({nullptr,
                  [] {
                    if (const Ref<CharacterSaveData> character = FirstOwnedCharacter()) character->ExpandBackpack(1);
                  }},
                 "+backpack");
  AddOnGUIButton({nullptr, [] { Profile().RecoverStamina(10, false); }}, "+stamina");
  AddOnGUIButton({nullptr, [] { Profile().SpendStamina(10); }}, "-stamina");
  AddOnGUIButton({nullptr, [] { Profile().AddStoryToken(100); }}, "+Token");
  AddOnGUIButton({nullptr, &KillAll}, "Kill");
  AddOnGUIButton({nullptr, &ReviveAll}, "Revive");
  AddOnGUIButton({nullptr, [] { PopupManager::Instance()->ShowRatingPopup(); }}, "Rating");
  AddOnGUIButton({nullptr, &ResetDailyReward}, "Daily Reward");
  AddOnGUIButton({nullptr,
                  [] {
                    // The callback is empty because nothing here has to follow the purchase.
                    ShopManager::Instance()->PurchasePackage(
                        GameConfigManager::Instance()->shopPackageConfig["dailyMissionRewardPass"], {nullptr, [] {}});
                  }},
                 "Reward Pass");
}

void RecruitIslandOnGUITest::ReviveAll() {
  // Called for each owned character without asking whether it is dead.
  for (const std::string& id : Profile().characterData().Keys()) Profile().ReviveCharacterInstantly(id);
}

void RecruitIslandOnGUITest::KillAll() {
  for (const std::string& id : Profile().characterData().Keys()) Profile().KillCharacter(id);
}

void RecruitIslandOnGUITest::ToggleSelectCharacter(const std::string& characterId) {
  Profile().ToggleSelectCharacter(characterId);
}

void RecruitIslandOnGUITest::AddRandomEVExp() {
  const Ref<CharacterSaveData> character = FirstOwnedCharacter();
  if (!character) return;
  const List<int> kinds{0, 1, 2};
  // The list holds only 0, 1 and 2, so the default branch stands for 2. One use adds 50 points to
  // a single kind: combat, crafting or collecting.
  switch (RandomUtil::GetRandomElement(kinds)) {
    case 0: character->AddCombatExp(50); break;
    case 1: character->AddCraftingExp(50); break;
    default: character->AddCollectingExp(50); break;
  }
}

// The fields are reset and saved before the menu is told to show the reward, so it opens on the
// reset state. Without a main menu the reset is still saved.
void RecruitIslandOnGUITest::ResetDailyReward() {
  // This is the live save record, so the writes below change the profile directly.
  const Ref<PlayerSaveData>& save = Profile().playerSave();
  save->dailyRewardIdx = 0;
  save->dailyRewardRefreshTime = 0;
  save->dailyRewardData = {};
  Profile().Save(false);
  if (MainMenuControl::Exists()) MainMenuControl::Instance()->ShowDailyReward();
}

}  // namespace tide
