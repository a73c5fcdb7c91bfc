/*
 * Checks the strip that shows the chosen characters: which slots it draws, when it redraws them
 * after the selection changes, and how it slides in and out. The fixture shows the panel and
 * records its taps and auto-hide toggles in two lists that the tests compare. Most tests change
 * the selection through the profile and then step the clock, so an assertion often belongs to one
 * moment inside an animation.
 */
#include "game/ui/menus/characters/selected_character_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/menus/characters/selected_character_cell_container.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class SquadStripTest : public ScreenTest {
 protected:
  SquadStripTest() : ScreenTest("ui/roster_screen") {
    SetTutorialPassed(true);
    // SetSelectedCharacters replaces the whole list, so a test that changes one character has to
    // name the others again.
    profile().SetSelectedCharacters({"forager", "woodcutter", "fisher", "cook"});
    UIPanelManager::Instance()->ShowPanel<SelectedCharacterPanel>();
    // One string per tap holds the id, the slot limit and the locked count, with "-" for an empty
    // slot, so a single comparison covers the whole event.
    strip().OnResponded.Add(this, [this](UIPanel&, const UIEventArgs& args) {
      const auto& tap = args.As<SelectedCharacterUIEventArgs>();
      taps.Add(
          fmt::format("{} of {} ({} locked)", tap.characterId.empty() ? "-" : tap.characterId, tap.limit, tap.locked));
    });
    strip().OnToggleAutoHidePanel.Add(this, [this](bool autoHide) { toggles.Add(autoHide); });
    Advance(1.5);  // The change slid the strip in, and a second later out again.
  }

  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  static SelectedCharacterPanel& strip() { return *UIPanelManager::Instance()->GetPanel<SelectedCharacterPanel>(); }
  static SelectedCharacterCellContainer& slots() { return *strip().characterCellContainer; }
  static Handle<SelectedCharacterCell> Slot(int i) { return slots().GetCell<SelectedCharacterCell>(i); }

  List<std::string> taps;
  List<bool> toggles;
};

// The stage's preset puts "cook" in locked slot 0 of three. The limit leaves the profile's own
// four alone, so removing it brings them back.
TEST_F(SquadStripTest, AStageFixesItsSlotsAndItsPresetsAreLocked) {
  strip().ForceShow();
  Settle();
  strip().SetSlotLimit(*GameConfigManager::Instance()->stageConfig["roster_preset"]);
  ASSERT_EQ(slots().cells().count(), 3);
  EXPECT_THAT(slots().SelectedCharacters(), ElementsAre("cook"));
  EXPECT_TRUE(Slot(0)->lockImage->enabled());
  EXPECT_FALSE(Slot(1)->iconImage->enabled());
  TapOn("Slot_0");
  TapOn("Slot_2");
  EXPECT_THAT(taps, ElementsAre("- of 3 (1 locked)")) << "A locked slot reports nothing";

  strip().RemoveSlotLimit();
  ASSERT_EQ(slots().cells().count(), 4);
  EXPECT_THAT(slots().SelectedCharacters(), ElementsAre("forager", "woodcutter", "fisher", "cook"));
  EXPECT_FALSE(Slot(0)->lockImage->enabled());
}

// Dropping "woodcutter" empties slot 1. At 0.1 s that slot is nearly gone while the old four are
// still listed; at 0.25 s the strip is redrawn and the slot is back at full size for "fisher".
TEST_F(SquadStripTest, ASingleRemovalShrinksItsSlotAwayBeforeTheRedraw) {
  strip().ForceShow();
  Settle();
  profile().SetSelectedCharacters({"forager", "fisher", "cook"});
  Advance(0.1);
  EXPECT_LT(Slot(1)->TweenTransform()->localScale().x, 0.2f);
  EXPECT_EQ(slots().SelectedCharacters().count(), 4) << "Not yet redrawn";
  TapOn("Slot_0");
  EXPECT_TRUE(taps.empty()) << "Taps wait for the animation";
  Advance(0.15);
  EXPECT_THAT(slots().SelectedCharacters(), ElementsAre("forager", "fisher", "cook"));
  EXPECT_EQ(Slot(1)->TweenTransform()->localScale(), Vec3::one);

  // No time passes before either check, so the redraw has to happen within the call itself.
  profile().SetSelectedCharacters({"forager", "fisher", "cook", "miner"});
  EXPECT_EQ(slots().SelectedCharacters().count(), 4) << "A grown squad redraws at once";
  profile().SetSelectedCharacters({"forager", "woodcutter"});
  EXPECT_THAT(slots().SelectedCharacters(), ElementsAre("forager", "woodcutter")) << "So do two changes at once";
}

// The second change comes 0.85 s after the first. At 1.45 s the strip would be gone had the wait
// not restarted; at 1.95 s, 1.1 s after the second change, it is away.
TEST_F(SquadStripTest, AChangeWhileAwaySlidesInAndOutAgainASecondAfterTheLastChange) {
  ASSERT_FALSE(strip().shown);
  profile().SetSelectedCharacters({"forager", "woodcutter", "fisher", "miner"});
  EXPECT_TRUE(strip().animating);
  Advance(0.25);
  EXPECT_TRUE(strip().shown);
  EXPECT_THAT(slots().SelectedCharacters(), ElementsAre("forager", "woodcutter", "fisher", "miner"));
  Advance(0.6);
  profile().SetSelectedCharacters({"forager", "woodcutter", "fisher", "scout"});
  Advance(0.6);
  EXPECT_TRUE(strip().shown) << "The second change restarted the second";
  Advance(0.5);
  EXPECT_FALSE(strip().shown);
  Advance(0.25);
  EXPECT_FLOAT_EQ(strip().ContentTransform()->anchoredPosition().y, 0);
}

TEST_F(SquadStripTest, TheTabSlidesOnlyBetweenSlidesAndReportsTheAutoHide) {
  TapOn("Tab");
  Advance(0.3);
  ASSERT_TRUE(strip().shown);
  const auto pressTab = [] { strip().showToggleButton->onClick.Invoke(); };
  pressTab();
  EXPECT_TRUE(strip().animating);
  pressTab();
  strip().ForceShow();
  Advance(0.3);
  EXPECT_FALSE(strip().shown) << "Neither the second press nor the forced show interrupted the slide";
  // The tap that brought the strip in reported false and the press that sent it away true. The
  // press during the slide added nothing.
  EXPECT_THAT(toggles, ElementsAre(false, true));
}

// The new list comes first, the old one second, and the result is an index into the old one. {"a",
// "d"} is also one shorter than {"a", "b", "c"}, but both "b" and "c" are missing, so it gives -1.
TEST(SquadSlots, OnlyOneMissingIdIsARemoval) {
  using Slots = SelectedCharacterCellContainer;
  EXPECT_EQ(Slots::FindRemoveIndex({"a", "c"}, {"a", "b", "c"}), 1);
  EXPECT_EQ(Slots::FindRemoveIndex({"a"}, {"a", "b", "c"}), -1);
  EXPECT_EQ(Slots::FindRemoveIndex({"a", "d"}, {"a", "b", "c"}), -1);
  EXPECT_EQ(Slots::FindRemoveIndex({}, {}), -1);
}

}  // namespace
}  // namespace tide
