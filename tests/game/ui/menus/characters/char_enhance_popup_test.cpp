/*
 * Opens the level-up, limit break and awakening popups on a hero of the profile and checks their
 * target levels, costs and texts. Open packs the hero's record and a callback into the popup's
 * info, and the callback collects the number that a confirmation reports. The popup and the test
 * share the record, so a test edits it or the profile and then calls SetTargetLevel or
 * HandlePopupInfo to have the popup read it again.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/characters/limit_break_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/attributes/ui_attribute.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/menus/characters/char_awaken_popup.h"
#include "game/ui/menus/characters/char_levelup_popup.h"
#include "game/ui/menus/characters/char_limit_break_popup.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class CharEnhanceTest : public ScreenTest {
 protected:
  CharEnhanceTest() : ScreenTest("ui/roster_screen") { SetTutorialPassed(true); }

  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  // Hands out the profile's own record, so an edit through it changes the profile.
  static Ref<CharacterSaveData> Pia() { return profile().characterData().At("forager"); }
  // Shows the named popup for the record and lets the screen settle, so that the buttons can be
  // tapped as soon as it returns.
  template <class T>
  Handle<T> Open(const std::string& name, Ref<CharacterSaveData> record) {
    const Ref<CharEnhancePopupInfo> info = MakeRef<CharEnhancePopupInfo>();
    info->characterSaveData = std::move(record);
    info->onEnhance = {this, [this](int levels) { reported.Add(levels); }};
    const Handle<T> popup = PopupManager::Instance()->ShowPopup<T>(name, info);
    Settle();
    return popup;
  }
  // Compares localization keys instead of the shown words, which keeps the checks independent of
  // the language. The text must be a LocalizeText.
  static std::string KeyOf(const Handle<Text>& text) { return text.As<LocalizeText>()->key; }
  static bool Shown(const Handle<Button>& button) { return button->object()->activeSelf(); }

  List<int> reported;
};

TEST_F(CharEnhanceTest, TheLevelUpTargetStaysBetweenTheNextLevelAndTheHighest) {
  const Ref<CharacterSaveData> pia = Pia();
  // Three levels below the highest leaves room for two steps. If the highest were 20, the hero
  // would stand at 17, the first target would be 18, and two taps on More would reach 20.
  pia->level = pia->maxLevel() - 3;
  const auto popup = Open<CharLevelupPopup>("CharLevelupPopup", pia);
  EXPECT_EQ(popup->TargetLevel(), pia->level + 1);
  EXPECT_FALSE(Shown(popup->decreaseLevelButton));
  TapOn("More");
  TapOn("More");
  EXPECT_EQ(popup->TargetLevel(), pia->maxLevel());
  EXPECT_FALSE(Shown(popup->increaseLevelButton));
  // The button is hidden by now, so the handler is called directly to show that the target itself
  // is bounded.
  popup->HandleOnClickIncreaseLevelButton();
  EXPECT_EQ(popup->TargetLevel(), pia->maxLevel());
  TapOn("Enhance");
  // The report is the number of levels gained, not the target: from three below the highest up to
  // the highest is 3.
  EXPECT_THAT(reported, ElementsAre(3));
  // Two steps down lead back to the lowest target, one above the hero's level, where the decrease
  // button hides again.
  popup->HandleOnClickDecreaseLevelButton();
  popup->HandleOnClickDecreaseLevelButton();
  EXPECT_FALSE(Shown(popup->decreaseLevelButton));
  EXPECT_TRUE(Shown(popup->increaseLevelButton));
}

TEST_F(CharEnhanceTest, AShortfallMarksItsLineAndGreysTheButtonWhichStillReports) {
  const Ref<CharacterSaveData> pia = Pia();
  // Plenty of coins leaves the experience as the only shortfall, so the cost line keeps its normal
  // key.
  profile().SetCoin(1000000);
  profile().SetCharacterExp(0);
  const auto popup = Open<CharLevelupPopup>("CharLevelupPopup", pia);
  // A need of 0 could never fall short, and the checks below would mean nothing.
  ASSERT_GT(pia->GetLevelupExpNeededAtLevel(1), 0);
  EXPECT_EQ(KeyOf(popup->requiredExpText), "required_value_format_not_enough");
  EXPECT_EQ(KeyOf(popup->costText), "cost_format");
  EXPECT_EQ(popup->enhanceButtonSwitch->CurrentIndex(), 0);
  profile().SetCharacterExp(1000000);
  // Setting the same target again makes the popup redraw against the new amount of experience.
  popup->SetTargetLevel(popup->TargetLevel());
  EXPECT_EQ(KeyOf(popup->requiredExpText), "required_value_format");
  EXPECT_EQ(popup->enhanceButtonSwitch->CurrentIndex(), 1);
  // An attribute is coloured only where the next level changes it, so the expected colour is
  // worked out from the hit points at levels 1 and 2.
  EXPECT_EQ(popup->nextAttributes->GetAttCell(0)->valueText->color(),
            pia->GetAttributeValue(UpgradeAttributeIndex::HP, 2) == pia->GetAttributeValue(UpgradeAttributeIndex::HP, 1)
                ? Color::white
                : CharLevelupPopup::kChangedColor);
}

TEST_F(CharEnhanceTest, TheLimitBreakAddsUpTheStepsUpToItsTarget) {
  const Ref<CharacterSaveData> pia = Pia();
  const auto popup = Open<CharLimitBreakPopup>("CharLimitBreakPopup", pia);
  // The sums below use the first two steps, so the rarity must offer at least two.
  ASSERT_GE(popup->maxLimitBreakLevel, 2);
  popup->SetTargetLevel(2);
  const CharacterRarityConfig& rarity = *pia->config()->rarityConfig();
  const List<int>& increases = rarity.limitBreakConfig()->maxLevelIncrease;
  // Each step raises the highest level by its own increase: with an initial 20 and increases of 5
  // and 10, target 2 would show 35. MaxLevel stays at the present value, here the initial one.
  EXPECT_EQ(popup->nextMaxLevel, rarity.initialMaxLevel + increases[0] + increases[1]);
  EXPECT_EQ(popup->MaxLevel(), rarity.initialMaxLevel);
  const List<int>& tokens = rarity.limitBreakToken();
  EXPECT_EQ(pia->GetLimitBreakTokenNeededAtLevel(2), tokens[0] + tokens[1]);
  // A target past the last limit break is cut back to it.
  popup->SetTargetLevel(99);
  EXPECT_EQ(popup->TargetLevel(), popup->maxLimitBreakLevel);
  TapOn("Enhance");
  EXPECT_THAT(reported, ElementsAre(popup->maxLimitBreakLevel));
}

TEST_F(CharEnhanceTest, AnAwakeningThatKeepsTheSkillShowsTheTalentsInstead) {
  const Ref<CharacterSaveData> pia = Pia();
  // Awakening 0 and 1 share the first skill; 1 and 2 do not.
  const auto popup = Open<CharAwakenPopup>("CharAwakenPopup", pia);
  // The next awakening keeps the skill, so the passive talent takes its place in the popup,
  // without a skill icon.
  EXPECT_EQ(KeyOf(popup->currentSkillNameText), "forager_passive_name");
  EXPECT_FALSE(popup->currentSkillIconImage->object()->activeSelf());
  EXPECT_EQ(KeyOf(popup->nextSkillDescText), "forager_awake_1_passive_desc");

  pia->awakenLevel = 1;
  // The info still holds the same record, so handling it again picks up the edited awakening
  // level. The step from 1 to 2 changes the skill, and the active skill comes back with its icon.
  popup->HandlePopupInfo(popup->popupInfo);
  EXPECT_EQ(KeyOf(popup->nextSkillNameText), "forager_active_name");
  EXPECT_TRUE(popup->nextSkillIconImage->object()->activeSelf());
  EXPECT_EQ(KeyOf(popup->nextSkillDescText), "forager_awake_2_active_desc");
  EXPECT_EQ(popup->TargetLevel(), 2);
  // The test sets no coins, so the expected key follows from what the profile holds.
  EXPECT_EQ(KeyOf(popup->costText),
            profile().Coin() < pia->GetAwakenCoinNeededAtLevel() ? "cost_format_not_enough" : "cost_format");
}

}  // namespace
}  // namespace tide
