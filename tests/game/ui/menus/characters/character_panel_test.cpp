/*
 * Checks the roster of heroes: its order under the sort keys, the buttons on its cells, stepping
 * to a neighbouring hero and the marks of the chosen squad. The fixture prepares the profile
 * before it shows the panel, then logs each response as the button's name and the hero's id. The
 * roster tests read the order from the grid's list of ids. The two comparison tests at the end
 * need no screen and call the function for a pair of rows directly.
 */
#include "game/ui/menus/characters/character_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/menus/characters/character_cell_container.h"
#include "game/ui/menus/characters/character_ui_event_args.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using Button = CharacterUIEventArgs::ButtonIdx;
using Sorting = CharacterCompareUtils::CharacterSortingEnum;

/// The real heroes: forager, woodcutter, fisher and cook are Normal, miner, scout and herbalist Rare, ranger, tinker
/// and warden Epic, captain and tidecaller Legendary. The two ledger heroes of the test rows are hidden.
class RosterTest : public ScreenTest {
 protected:
  RosterTest() : ScreenTest("ui/roster_screen") {
    SetTutorialPassed(true);
    // A new profile owns the four Normal heroes.
    for (const char* id : {"warden", "miner"}) profile().AddCharacterFragment(id, 1);
    // The warden is the rarer hero and the miner the one with the higher level, so sorting by
    // rarity and sorting by level put them in opposite orders.
    profile().characterData().At("warden")->level = 3;
    profile().characterData().At("miner")->level = 7;
    roster().OnResponded.Add(this, [this](UIPanel&, const UIEventArgs& args) {
      const auto& choice = args.As<CharacterUIEventArgs>();
      responses.Add(fmt::format("{} {}", GetName(choice.buttonIdx), choice.characterId));
    });
    UIPanelManager::Instance()->ShowPanel<CharacterPanel>();
    Settle();
  }

  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  static CharacterPanel& roster() { return *UIPanelManager::Instance()->GetPanel<CharacterPanel>(); }
  static CharacterCellContainer& grid() { return *roster().characterCellContainer; }
  // Returns a copy, so a list that a test keeps does not change with the next sorting.
  static List<std::string> Shown() { return grid().characterKeyList; }
  // The list must hold at least count ids, as the range is not checked.
  static List<std::string> First(const List<std::string>& ids, int count) {
    return List<std::string>(ids.begin(), ids.begin() + count);
  }
  // Setting the two fields does not reorder the grid by itself; Reload applies them.
  void SortBy(Sorting sorting, bool ascending) {
    roster().sortingEnum = sorting;
    roster().ascending = ascending;
    roster().Reload();
  }

  List<std::string> responses;
};

TEST_F(RosterTest, OwnedHeroesComeFirstInEitherDirection) {
  // The panel opens sorted by rarity, ascending. The six owned heroes fill the places 0 to 5, so
  // index 6 is the first one not owned.
  const List<std::string> byRarity = Shown();
  ASSERT_EQ(byRarity.count(), 12) << "The hidden heroes never show";
  // Equal rarities go by their names: Bram, Marisol, Odo and Pia.
  EXPECT_THAT(First(byRarity, 6), ElementsAre("woodcutter", "cook", "fisher", "forager", "miner", "warden"));
  EXPECT_EQ(byRarity[6], "herbalist") << "Sage before Wren";
  EXPECT_EQ(byRarity.back(), "tidecaller");

  SortBy(Sorting::rarity, false);
  // Descending turns the names around as well: among the four Normal heroes Pia, the forager, now
  // leads.
  EXPECT_THAT(First(Shown(), 3), ElementsAre("warden", "miner", "forager"));
  EXPECT_EQ(Shown()[6], "tidecaller") << "Descending stays within the characters that are not owned";
  EXPECT_EQ(Shown().back(), "herbalist");

  SortBy(Sorting::level, false);
  // The miner has level 7 and the warden level 3, so the rarer hero now comes second.
  EXPECT_THAT(First(Shown(), 3), ElementsAre("miner", "warden", "forager"));
  EXPECT_EQ(Shown()[6], "scout") << "Without a level, the rarity decides, ascending whatever the direction";
  EXPECT_EQ(Shown().back(), "captain");
}

TEST_F(RosterTest, TheSortButtonCyclesThroughTheNineKeys) {
  List<std::string> labels;
  // Nine presses go once round the keys and end at rarity, where the panel started.
  for (int press = 0; press < 9; ++press) {
    TapOn("Sort");
    labels.Add(roster().sortLable.As<LocalizeText>()->key);
    EXPECT_EQ(labels.back(), "charactersorting_" + GetName(roster().sortingEnum));
  }
  EXPECT_EQ(roster().sortingEnum, Sorting::rarity);
  EXPECT_EQ(labels.front(), "charactersorting_level");
  // Index 7 is the eighth press, the last one before rarity comes round again.
  EXPECT_EQ(labels[7], "charactersorting_name") << "It wraps from speed to name";
}

TEST_F(RosterTest, TapsOpenAnOwnedHerosButtonsAndReportTheChoice) {
  // The cell is held on to, so that its buttons can be checked again after another hero is tapped.
  const Handle<CharacterCell> miner = grid().GetCell<CharacterCell>(grid().GetIndex("miner"));
  TapOn("miner");
  EXPECT_TRUE(miner->buttonGroup->activeSelf());
  TapOn("fisher");
  EXPECT_FALSE(miner->buttonGroup->activeSelf()) << "The other hero's buttons close";
  // The Info choice is reported as LevelUp, as the list at the end shows.
  TapOn("fisher/Choices/Info");
  TapOn("fisher");
  TapOn("fisher/Choices/Team");
  // The heroes not yet owned stand past the edge of the row, which a finger brings in sideways.
  const Vec2 middle = MiddleOf(FindOnScreen("Roster/Grid"));
  Drag(*this, middle, middle - Vec2(600, 0), 30);
  // Time for the scrolled row to come to rest before the next tap.
  Advance(1);
  TapOn("herbalist");
  // Tapping an owned hero opens its buttons and reports nothing, while a hero not yet owned
  // reports LevelUp straight away.
  EXPECT_THAT(responses, ElementsAre("LevelUp fisher", "AddToTeam fisher", "LevelUp herbalist"));
}

TEST_F(RosterTest, NextAndPreviousWrapAroundTheRosterOrder) {
  // The tidecaller stands last, so the next hero is the first, the woodcutter. The fisher has the
  // cook before it and the forager after it.
  roster().ShowNextChar("tidecaller");
  roster().ShowPreviousChar("fisher");
  roster().ShowNextChar("fisher");
  // An id that is not in the roster gives no response, hence three entries for four calls.
  roster().ShowNextChar("nobody");
  EXPECT_THAT(responses, ElementsAre("LevelUp woodcutter", "LevelUp cook", "LevelUp forager"));
}

TEST_F(RosterTest, ASquadChangeAnywhereRedrawsTheHighlights) {
  profile().SetSelectedCharacters({"miner"});
  const Handle<CharacterCell> miner = grid().GetCell<CharacterCell>(grid().GetIndex("miner"));
  // A member of the squad has a white frame and a button that removes it; outside the squad the
  // frame is clear and the button adds.
  EXPECT_EQ(miner->selectImage->color(), Color::white);
  EXPECT_EQ(miner->teamButtonText.As<LocalizeText>()->key, "character_cell_remove");
  // The same cell is looked at again without a reload by the test, so the profile's change alone
  // has to redraw it.
  profile().SetSelectedCharacters({"fisher"});
  EXPECT_EQ(miner->selectImage->color(), Color::clear);
  EXPECT_EQ(miner->teamButtonText.As<LocalizeText>()->key, "character_cell_add");
}

TEST(CharacterCompare, TiesFallToTheNameUnderRarityAndToTheRarityOtherwise) {
  // A plain test has no fixture, so it brings up the game itself before it asks for the
  // configuration, and keeps it until the end.
  GameRun run;
  auto& rows = GameConfigManager::Instance()->characterConfig;
  const CharacterConfig& pia = *rows["forager"];
  const CharacterConfig& gruff = *rows["miner"];
  using CharacterCompareUtils::CompareCharacterConfig;
  // A negative result puts the first argument in front. The Normal forager precedes the Rare miner
  // when ascending, and descending turns the sign.
  EXPECT_LT(CompareCharacterConfig(&pia, &gruff, Sorting::rarity, true), 0);
  EXPECT_GT(CompareCharacterConfig(&pia, &gruff, Sorting::rarity, false), 0);
  EXPECT_GT(CompareCharacterConfig(nullptr, &pia, Sorting::name, true), 0) << "A missing row goes last";
  // The direction does not turn this sign: a missing row goes last in both.
  EXPECT_LT(CompareCharacterConfig(&pia, nullptr, Sorting::name, false), 0);
  EXPECT_EQ(CompareCharacterConfig(&pia, &pia, Sorting::level, false), 0);
}

TEST(CharacterCompare, NamesGoInReadingOrderWhateverTheirCaseAndAccents) {
  GameRun run;
  // Builds a row outside the configuration, so that the test can pick the name to compare.
  const auto row = [](const std::string& id) {
    const Ref<CharacterConfig> config = MakeRef<CharacterConfig>();
    config->id = id;  // Without a text, the name shown is the key.
    return config;
  };
  // The references keep the rows alive, since the comparison takes plain pointers.
  const Ref<CharacterConfig> alvaro = row("Álvaro");
  const Ref<CharacterConfig> bruno = row("bruno");
  const Ref<CharacterConfig> carla = row("Carla");
  using CharacterCompareUtils::CompareCharacterConfig;
  // Comparing bytes would fail here: in UTF-8 the accented letter starts with a byte above all
  // ASCII letters, and the capital C, 67, comes before the small b, 98.
  EXPECT_LT(CompareCharacterConfig(alvaro.get(), bruno.get(), Sorting::name, true), 0);
  EXPECT_LT(CompareCharacterConfig(bruno.get(), carla.get(), Sorting::name, true), 0);
  EXPECT_GT(CompareCharacterConfig(alvaro.get(), carla.get(), Sorting::name, false), 0);
}

}  // namespace
}  // namespace tide
