/*
 * Sets up the character info panel with one hero at a time and checks its upgrade buttons,
 * experience bar, attribute preview, skill boxes and layout. An owned hero goes in with its save
 * record, one not yet owned with its configuration alone. The helpers lead from the panel to its
 * upgrade view and on to the attribute cells. The fixture logs each button that the panel reports,
 * so a test can also see which taps got no response.
 */
#include "game/ui/menus/characters/character_info_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/bubbles/text_foldout_box.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/menus/characters/char_upgrade_view.h"
#include "game/ui/menus/characters/upgrade_attribute_cell_container.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using Button = CharacterUIEventArgs::ButtonIdx;

class CharacterInfoTest : public ScreenTest {
 protected:
  CharacterInfoTest() : ScreenTest("ui/roster_screen") {
    SetTutorialPassed(true);
    // Registered before the panel is shown, so that no response is missed.
    info().OnResponded.Add(this, [this](UIPanel&, const UIEventArgs& args) {
      responses.Add(GetName(args.As<CharacterUIEventArgs>().buttonIdx));
    });
    UIPanelManager::Instance()->ShowPanel<CharacterInfoPanel>();
  }

  static CharacterInfoPanel& info() { return *UIPanelManager::Instance()->GetPanel<CharacterInfoPanel>(); }
  static CharUpgradeView& view() { return *info().charUpgradeView; }
  static UpgradeAttributeCellContainer& stats() { return *view().upgradeAttributeCellContainer; }
  static Ref<CharacterSaveData> Owned(const std::string& id) {
    return PlayerSaveManager::Instance()->characterData().At(id);
  }
  // Button alone is the alias for the button index here, so the control needs its namespace.
  static bool Shown(const Handle<tide::Button>& button) { return button->object()->activeSelf(); }
  // A greyed button stays visible but its image takes no touches, so Shown and Pressable can
  // differ.
  static bool Pressable(const Handle<tide::Button>& button) { return button->GetComponent<Image>()->raycastTarget; }
  static std::string KeyOf(const Handle<Text>& text) { return text.As<LocalizeText>()->key; }

  List<std::string> responses;
};

TEST_F(CharacterInfoTest, TheUpgradeButtonsFollowTheLevelAndTheLimits) {
  const Ref<CharacterSaveData> pia = Owned("forager");
  info().SetupCharacterInfo(pia, true);
  EXPECT_TRUE(Shown(info().levelupButton));
  EXPECT_FALSE(Shown(info().limitbreakButton));
  EXPECT_TRUE(Pressable(info().awakenButton));

  // At the highest level the level-up button gives way to the limit break, and the bar is full
  // with the text for a maximum.
  pia->level = pia->maxLevel();
  info().SetupCharacterInfo(pia, true);
  EXPECT_FALSE(Shown(info().levelupButton));
  EXPECT_TRUE(Shown(info().limitbreakButton));
  EXPECT_TRUE(Pressable(info().limitbreakButton));
  EXPECT_EQ(view().fragBarImage->fillAmount(), 1);
  EXPECT_EQ(KeyOf(view().fragBarText), "char_frag_max");

  // The order counts: a limit break raises what maxLevel returns, so the level is set after it to
  // stand at the new maximum.
  pia->limitBreakLevel = pia->config()->maxLimitBreakLevel();
  pia->level = pia->maxLevel();
  info().SetupCharacterInfo(pia, true);
  EXPECT_TRUE(Shown(info().limitbreakButton));
  EXPECT_FALSE(Pressable(info().limitbreakButton)) << "The last limit break leaves the button greyed";

  // Three taps and two responses: the greyed limit break is the one left out.
  TapOn("LimitBreak");
  TapOn("Awaken");
  TapOn("Next");
  EXPECT_THAT(responses, ElementsAre("Awaken", "Next")) << "A greyed button takes no touch";
}

TEST_F(CharacterInfoTest, TheLevelBarShowsTheExperienceHeldAgainstTheNextLevel) {
  const Ref<CharacterSaveData> pia = Owned("forager");
  const int need = pia->GetLevelupExpNeededAtLevel(1);
  // With a need of 1 the integer half would be 0 and the bar empty.
  ASSERT_GT(need, 1);
  PlayerSaveManager::Instance()->SetCharacterExp(need / 2);
  info().SetupCharacterInfo(pia, true);
  EXPECT_EQ(view().fragBarText->text(), fmt::format("{}/{}", need / 2, need));
  // The half is a whole number, so the share is not always 0.5: a need of 7 gives 3, the text
  // "3/7" and a fill of about 0.43.
  EXPECT_FLOAT_EQ(view().fragBarImage->fillAmount(), (need / 2) / static_cast<float>(need));

  PlayerSaveManager::Instance()->SetCharacterExp(need * 3);
  info().SetupCharacterInfo(pia, true);
  EXPECT_EQ(view().fragBarImage->fillAmount(), 1) << "More than a level's worth fills the bar, no further";
}

TEST_F(CharacterInfoTest, AHeroThatIsNotOwnedShowsItsFirstLevelWithoutUpgrades) {
  // There is no save record here, so the panel falls back to level 1, awakening 0 and no upgrade
  // buttons.
  info().SetupCharacterConfig(*GameConfigManager::Instance()->characterConfig["captain"]);
  for (auto button : {info().levelupButton, info().limitbreakButton, info().awakenButton}) EXPECT_FALSE(Shown(button));
  EXPECT_EQ(view().charLevelText->text(), "1");
  EXPECT_FALSE(view().charAwakenLevelText->enabled());
  EXPECT_FALSE(view().awakenLevelIcon->enabled());
  EXPECT_EQ(KeyOf(view().activeTextBox->descText), "captain_awake_0_active_desc");
}

TEST_F(CharacterInfoTest, ThePreviewShowsTheNextLevelOnceAndTheCancelTakesItBack) {
  const Ref<CharacterSaveData> pia = Owned("forager");
  info().SetupCharacterInfo(pia, true);
  // Shows what the next level would add. An attribute going from 100 to 108 gets a change of 8;
  // one that stays equal gets 0 and its change text is switched off.
  view().HandleOnClickUpgradeAction();
  const List<int> now = pia->GetAttributeValues(pia->level);
  const List<int> next = pia->GetAttributeValues(pia->level + 1);
  for (int i = 0; i < now.count(); ++i) {
    const Handle<UpgradeAttributeCell> cell = stats().upgradeAttributeCells[i];
    EXPECT_EQ(cell->changeValue, next[i] - now[i]);
    EXPECT_EQ(cell->valueChangedText->enabled(), next[i] != now[i]) << "An unchanged attribute shows no change";
  }
  // A copy, so that the comparison below is not made between the list and itself.
  const List<int> shown = *stats().nextLevelChangedValues;
  // Moves the record on so that values worked out afresh would come from other levels than the
  // ones on show.
  pia->level += 5;
  view().HandleOnClickDisableAction();
  EXPECT_EQ(*stats().nextLevelChangedValues, shown) << "What shows already stays";
  // Cancelling is what removes the preview.
  info().PlayCancelAnimation();
  EXPECT_FALSE(stats().UpgradeValueShown());
}

TEST_F(CharacterInfoTest, TappingOneOfTwoOpenSkillsLeavesItAloneOpen) {
  info().SetupCharacterInfo(Owned("forager"), true);
  TextFoldoutBox& active = *view().activeTextBox;
  TextFoldoutBox& passive = *view().passiveTextBox;
  // Both boxes start in the same state, so a difference after the tap comes from the tap alone.
  active.SetState(2);
  passive.SetState(2);
  TapOn("Active/Title");
  EXPECT_TRUE(active.isFoldout());
  EXPECT_FALSE(passive.isFoldout());
  // The second tap on the same title brings the other box back beside it.
  TapOn("Active/Title");
  EXPECT_TRUE(active.isFoldout());
  EXPECT_TRUE(passive.isFoldout());
}

TEST_F(CharacterInfoTest, AnUpgradeThatEndsAfterThePanelHidLeavesTheButtonsToTheNextSetUp) {
  info().SetupCharacterInfo(Owned("forager"), true);
  int called = 0;
  info().PlayUpgradeAnimation(Button::LevelUp, {this, [&called] { ++called; }});
  // The button is blocked while the animation runs, and the upgrade picture lies over the hero.
  EXPECT_FALSE(Pressable(info().levelupButton));
  EXPECT_TRUE(view().upgradeCharIconImage->object()->activeSelf());
  // The panel is hidden before the animation ends. The callback must still run exactly once and
  // the picture must go, but the button stays blocked until the next set-up decides its state.
  info().HideContent();
  Advance(1.1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Pressable(info().levelupButton));
  EXPECT_FALSE(view().upgradeCharIconImage->object()->activeSelf());
}

TEST_F(CharacterInfoTest, TheFiguresAndSkillsStayInsideTheirPanelFromFourByThreeWithANotchToTwentyOneByNine) {
  info().SetupCharacterInfo(Owned("forager"), true);
  // Left, bottom, width and height of the part of the screen that a notch and a gesture bar leave free.
  const struct {
    Vec2Int size;
    Rect safe;
  } screens[] = {{{1440, 1080}, {0, 0, 1440, 1080}},
                 {{1440, 1080}, {100, 50, 1240, 1030}},
                 {{1920, 1080}, {0, 0, 1920, 1080}},
                 {{2520, 1080}, {0, 0, 2520, 1080}},
                 {{2340, 1080}, {120, 60, 2100, 1020}}};
  for (const auto& [size, safe] : screens) {
    Screen::Set(size, 160, safe);
    // The rectangles are read only after the layout has adapted to the new screen.
    Settle();
    const Rect panel = RectTransform::Of(*info().object()->FindRecursive("Details"))->worldRect();
    // Makes sure that the loop below really checks cells and does not pass on an empty list.
    ASSERT_EQ(stats().upgradeAttributeCells.count(), 6);
    for (const Handle<UpgradeAttributeCell>& cell : stats().upgradeAttributeCells) {
      const Rect area = RectTransform::Of(*cell->object())->worldRect();
      // Two screens share the width 1440, so a failure prints the left inset as well to tell them
      // apart.
      EXPECT_GE(area.min().x, panel.min().x) << size.x << " with " << safe.x;
      EXPECT_LE(area.max().x, panel.max().x) << size.x << " with " << safe.x;
    }
    // The skills end above the panel's lower edge, on which the upgrade buttons sit, within the safe area.
    const Rect passive = RectTransform::Of(*view().passiveTextBox->object())->worldRect();
    EXPECT_GE(passive.min().y, panel.min().y) << size.x << " with " << safe.x;
    const Rect levelUp = RectTransform::Of(*info().levelupButton->object())->worldRect();
    // The button straddles the panel's lower edge. With the edge at 200 it could reach from 170 to
    // 230, as long as its bottom is not below the safe area.
    EXPECT_LT(levelUp.min().y, panel.min().y) << size.x << " with " << safe.x;
    EXPECT_GT(levelUp.max().y, panel.min().y) << size.x << " with " << safe.x;
    EXPECT_GE(levelUp.min().y, safe.y) << size.x << " with " << safe.x;
  }
}

}  // namespace
}  // namespace tide
