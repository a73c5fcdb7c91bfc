// What the main menu does when the player works with heroes: the squad, the roster, the hero's page and its three
// upgrades, which it checks and performs.

#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/characters/char_enhance_popup.h"
#include "game/ui/menus/characters/character_info_panel.h"
#include "game/ui/menus/characters/character_panel.h"
#include "game/ui/menus/characters/character_ui_event_args.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/main/main_menu_control.h"

namespace tide {
namespace {

using ButtonIdx = CharacterUIEventArgs::ButtonIdx;

PlayerSaveManager& Player() { return *PlayerSaveManager::Instance(); }
UIPanelManager& Panels() { return *UIPanelManager::Instance(); }

/// What sets one upgrade apart from the other two.
struct Upgrade {
  int materialNeeded;
  int materialHeld;
  int coinsNeeded;
  const char* title;
  const char* message;
  const char* button;
  MainMenuOptionEnum buttonMode;
  const char* tutorialEvent;
};

// Reads prices and stocks without changing anything, so OnCharacterEnhance can refuse an upgrade
// before the save is touched. The title, message, button and buttonMode fields are used only when
// the material runs short; the tutorial event only after success.
Upgrade UpgradeOf(ButtonIdx step, const CharacterSaveData& hero, int levels) {
  using enum MainMenuOptionEnum;
  switch (step) {
    case ButtonIdx::LimitBreak:
      return {hero.GetLimitBreakTokenNeededAtLevel(levels),
              Player().LimitBreakToken(),
              hero.GetLimitBreakCoinNeededAtLevel(levels),
              "msg_not_enough_limit_break_token_title",
              "msg_not_enough_limit_break_token",
              "go_to_shop_button",
              Shop,
              "LimitBreakAnimationEnded"};
    case ButtonIdx::Awaken:
      // Awakening goes one step at a time, so its prices take no level count. Its material is
      // counted per hero, whereas tokens and experience come from stocks that belong to the player
      // as a whole.
      return {hero.GetAwakenFragmentNeededAtLevel(),
              Player().GetCurrentAwakenFragment(hero.id),
              hero.GetAwakenCoinNeededAtLevel(),
              "msg_not_enough_char_fragments_title",
              "msg_not_enough_char_fragments",
              "go_to_shop_button",
              Shop,
              "AwakenAnimationEnded"};
    // Level-up is the fallback here and in Perform. A new step has to be added to both switches,
    // or it would be priced or carried out as a level-up.
    default:
      return {hero.GetLevelupExpNeededAtLevel(levels),
              Player().CharacterExp(),
              hero.GetLevelupCoinsNeededAtLevel(levels),
              "msg_not_enough_char_exp_title",
              "msg_not_enough_char_exp",
              "go_to_even_button",
              Event,
              "LevelUpAnimationEnded"};
  }
}

bool Perform(ButtonIdx step, const std::string& id, int levels) {
  switch (step) {
    case ButtonIdx::LimitBreak: return Player().LimitBreakCharacter(id, levels);
    case ButtonIdx::Awaken: return Player().AwakenCharacter(id);
    default: return Player().LevelupCharacter(id, levels);
  }
}

}  // namespace

// Works as a toggle: a hero already in the squad is taken out, any other is put in. Ids without a
// config row are ignored, and a locked hero stays in the squad with a message.
void MainMenuControl::AddToTeam(const std::string& characterId) {
  if (!GameConfigManager::Instance()->characterConfig.GetDict().Get(characterId)) return;
  if (Player().SelectedCharacters().Contains(characterId)) {
    if (Player().IsLocked(characterId)) return Say("msgpopup_char_locked_title", "msgpopup_char_locked");
    return Player().UnselectCharacter(characterId);
  }
  // Asked only after the membership test, so a hero can still be taken out of a full squad.
  if (Player().IsTeamFull()) return Say("msgpopup_char_list_full_title", "msgpopup_char_list_full");
  Player().SelectCharacter(characterId);
}

void MainMenuControl::HandleOnSelectedCharacterPanelResponded(UIPanel&, const UIEventArgs& args) {
  const auto& slot = args.As<SelectedCharacterUIEventArgs>();
  // The same tap means two things: with the roster open it toggles the hero of that slot,
  // otherwise it opens the roster.
  if (Panels().IsPanelShowing<CharacterPanel>()) return AddToTeam(slot.characterId);
  if (const Handle<SelectedCharacterPanel> squad = Panels().GetPanel<SelectedCharacterPanel>()) squad->ShowToggle();
  Panels().ShowPanel<CharacterPanel>();
}

void MainMenuControl::HandleOnCharacterPanelResponded(UIPanel&, const UIEventArgs& args) {
  const auto& choice = args.As<CharacterUIEventArgs>();
  const std::string& id = choice.characterId;
  // Comes before the button is looked at, so adding a hero straight to the squad clears the new
  // flag just as opening the page does.
  if (Player().IsNewCharacter(id)) Player().RemoveNewCharacterFlag(id);
  if (choice.buttonIdx == ButtonIdx::AddToTeam) return AddToTeam(id);
  const Handle<CharacterInfoPanel> info = Panels().GetPanel<CharacterInfoPanel>();
  if (!info) return;
  // The page turned to the next or the previous hero is filled again where it stands: shown once more, it would be
  // brought in front of the currency bar, whose counters its shade would then cover.
  const bool turning = Panels().IsPanelShowing<CharacterInfoPanel>();
  // An owned hero is shown from the save data and one not yet owned from the config row below. An
  // id found in neither leaves the page as it was.
  if (const Ref<CharacterSaveData> owned = Player().characterData().Get(id)) {
    info->SetupCharacterInfo(owned, true);
    if (!turning) Panels().ShowPanel(info);
    if (const Handle<SelectedCharacterPanel> squad = Panels().GetPanel<SelectedCharacterPanel>()) squad->ForceHide();
    return;
  }
  const Ref<CharacterConfig> row = GameConfigManager::Instance()->characterConfig.GetDict().Get(id);
  if (!row) return;
  info->SetupCharacterConfig(*row);
  if (!turning) Panels().ShowPanel(info);
}

void MainMenuControl::HandleOnCharacterInfoPanelResponded(UIPanel&, const UIEventArgs& args) {
  const auto& choice = args.As<CharacterUIEventArgs>();
  const std::string id = choice.characterId;
  const Handle<CharacterPanel> roster = Panels().GetPanel<CharacterPanel>();
  const char* popupName = nullptr;
  switch (choice.buttonIdx) {
    case ButtonIdx::Previous:
      // The page does not know the order of the heroes; the roster does, so turning is handed over
      // to it.
      if (roster) roster->ShowPreviousChar(id);
      return;
    case ButtonIdx::Next:
      if (roster) roster->ShowNextChar(id);
      return;
    case ButtonIdx::AddToTeam: return AddToTeam(id);
    case ButtonIdx::LevelUp: popupName = "CharLevelupPopup"; break;
    case ButtonIdx::LimitBreak: popupName = "CharLimitBreakPopup"; break;
    case ButtonIdx::Awaken: popupName = "CharAwakenPopup"; break;
    default: return;
  }
  const Ref<CharacterSaveData> owned = Player().characterData().Get(id);
  // A hero who is not owned has no save data to upgrade, so no popup opens.
  if (!owned) return;
  const auto info = MakeRef<CharEnhancePopupInfo>();
  info->characterSaveData = owned;
  const int step = static_cast<int>(choice.buttonIdx);
  // The callback must be in the info before the popup exists, yet it has to hide that very popup.
  // The shared box solves this: it is captured empty and filled with the handle once ShowPopup
  // returns.
  const auto asking = MakeRef<Handle<CharEnhancePopup>>();
  info->onEnhance = {this, [this, step, id, asking](int levels) {
                       // Hidden before the upgrade runs, because that may open a message popup or
                       // start an animation on the hero's page.
                       PopupManager::Instance()->HidePopup(*asking);
                       OnCharacterEnhance(step, id, levels);
                     }};
  *asking = PopupManager::Instance()->ShowPopup<CharEnhancePopup>(popupName, info);
}

// All upgrades end up here, from the popup and from the public methods alike. The order is
// material, coins, then the upgrade itself; a player short of both hears only about the material.
void MainMenuControl::OnCharacterEnhance(int buttonIdx, const std::string& characterId, int levels) {
  const auto step = static_cast<ButtonIdx>(buttonIdx);
  const Ref<CharacterSaveData> hero = Player().characterData().Get(characterId);
  if (!hero) return;
  const Handle<CharacterInfoPanel> info = Panels().GetPanel<CharacterInfoPanel>();
  // Priced before Perform, while the hero's data still describes the state being upgraded from.
  const Upgrade upgrade = UpgradeOf(step, *hero, levels);
  // Holding exactly the needed amount is enough: 50 of 50 passes, 49 of 50 brings up the message.
  if (upgrade.materialHeld < upgrade.materialNeeded) {
    // The button is pressed after this method has returned, so the callback takes its own copy of
    // the mode.
    const MainMenuOptionEnum mode = upgrade.buttonMode;
    PopupManager::Instance()->ShowMessagePopup(upgrade.title, upgrade.message, nullptr, upgrade.button,
                                               {this, [this, mode] {
                                                  Panels().HidePanel<CharacterInfoPanel>();
                                                  Panels().HidePanel<CharacterPanel>();
                                                  SwitchOption(mode);
                                                }});
    if (info) info->PlayCancelAnimation();
    return;
  }
  if (!Player().CheckCost(CurrencyType::Coin, upgrade.coinsNeeded)) {
    if (info) info->PlayCancelAnimation();
    return ShowNotEnoughCurrencyMsg();
  }
  // A refusal ends here quietly: no animation plays and the tutorial is not told.
  if (!Perform(step, characterId, levels)) return;
  const std::string tutorialEvent = upgrade.tutorialEvent;
  const Action<> ended{
      this, [tutorialEvent] {
        // The tutorial hears of the upgrade only when its animation is over. The roster is looked
        // up at that moment too, as it may have gone while the animation played.
        TutorialManager::Instance()->ReceiveTutorialUIEvent(tutorialEvent);
        if (const Handle<CharacterPanel> roster = UIPanelManager::Instance()->GetPanel<CharacterPanel>()) {
          roster->Reload();
        }
      }};
  if (info) {
    info->PlayUpgradeAnimation(step, ended);
  } else {
    // Without the hero's page there is no animation to wait for, so the closing steps run at once;
    // otherwise the tutorial would miss its event.
    ended.SafeInvoke();
  }
}

void MainMenuControl::LevelUpCharacter(const std::string& characterId, int levelToAdd) {
  OnCharacterEnhance(static_cast<int>(ButtonIdx::LevelUp), characterId, levelToAdd);
}

void MainMenuControl::LimitBreakCharacter(const std::string& characterId, int levelToBreak) {
  OnCharacterEnhance(static_cast<int>(ButtonIdx::LimitBreak), characterId, levelToBreak);
}

// The level argument has no effect: the 1 passed on is not read, since neither the price nor the
// awakening itself uses a level count.
void MainMenuControl::AwakenCharacter(const std::string& characterId, int /*levelToAwaken*/) {
  OnCharacterEnhance(static_cast<int>(ButtonIdx::Awaken), characterId, 1);
}

}  // namespace tide
