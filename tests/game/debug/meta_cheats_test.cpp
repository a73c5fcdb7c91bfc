/*
 * Checks the cheat entries for the profile, the hub, research, draws and languages, and the
 * deletion of saves. A test starts a group, which fills the menu, then presses entries by their
 * label and looks at the profile, the managers or the saved file. Labels therefore act as keys: a
 * changed wording breaks the press as well as the list checks.
 */
#include "engine/base/files.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/characters/levelup_config.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/research_config.h"
#include "game/debug/meta/meta_tests.h"
#include "game/debug/meta/player_save_test.h"
#include "game/debug/meta/recruit_island_on_gui_test.h"
#include "game/debug/registered_entries.h"
#include "game/meta/research_manager.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_data.h"
#include "support/profile_test.h"

namespace tide {
namespace {

constexpr const char* kAnn = "ledger_ann";

/// The player owns Ann alone, at level 8 of 10, with nothing to pay with.
class MetaCheatsTest : public ProfileTest {
 protected:
  // The rarity row is changed before Ann is added, because she takes her level and cap from it
  // when her fragments unlock her. The old roster and selection are emptied first.
  MetaCheatsTest() {
    CharacterRarityConfig& rarity = *tables().characterRarityConfig["Normal"];
    rarity.initialLevel = 8;
    rarity.initialMaxLevel = 10;
    rarity.levelupConfig()->charExp = {1, 2, 4, 8};
    rarity.levelupConfig()->coin = {10, 20, 40, 80};
    profile().characterData().clear();
    profile().SetSelectedCharacters({});
    profile().AddCharacterFragment(kAnn, 99);
  }

  // Entries appear only once the group has started, so frames run before it is handed back.
  template <class T>
  Handle<T> Start() {
    const Handle<T> group = Spawn<T>();
    RunFrames();
    return group;
  }
  static CharacterSaveData& ann() { return *profile().characterData().At(kAnn); }
};

TEST_F(MetaCheatsTest, ProfileEntriesComeInOrderAndFiveForEachCharacter) {
  Start<PlayerSaveTest>();
  const List<std::string> labels = Labels();
  // The slice below takes 13 labels, so a shorter list must end the test here.
  ASSERT_GT(labels.count(), 13);
  EXPECT_THAT(List<std::string>(labels.begin(), labels.begin() + 13),
              testing::ElementsAre("Delete Player Save", "+100 Gem", "+10000 Coin", "End tutoriual",
                                   "Unlock recruit island", "Clear All Stages", "Unlock All Daily Stages",
                                   "Clear All Tutorial Stages", "All Research Points +100", "+10000 Exp",
                                   "LimitBreakToken + 100", "All Char Points + 100", "Set All Characters to level"));
  // The count is exact: a new entry for the profile adds one to the 13, and a new entry for
  // characters raises the 5.
  EXPECT_EQ(labels.count(), 13 + 5 * tables().characterConfig.GetIds().count());
  EXPECT_TRUE(labels.Contains("Ann + 10pt") && labels.Contains("Ann Lv up x10") && labels.Contains("Ann Max"));
}

TEST_F(MetaCheatsTest, LevellingCheatsStopAtTheCapAndPayForThemselves) {
  const Handle<PlayerSaveTest> cheats = Start<PlayerSaveTest>();
  cheats->setAllCharacterToLevel = 5;
  Press("Set All Characters to level");
  EXPECT_EQ(ann().level, 8) << "A target below the level changes nothing";
  // A target above the cap is lowered to it, so 99 ends at 10. The cheat brings its own payment,
  // and the coins are back at 0 afterwards.
  cheats->setAllCharacterToLevel = 99;
  Press("Set All Characters to level");
  EXPECT_EQ(ann().level, 10);
  EXPECT_EQ(profile().Coin(), 0);

  // One level of room lets "Ann Max" do something; the second press, at the cap, must change
  // nothing.
  ann().level = 9;
  Press("Ann Max");
  EXPECT_EQ(ann().level, 10);
  Press("Ann Max");
  EXPECT_EQ(ann().level, 10);
}

TEST_F(MetaCheatsTest, TheHubsCheatsReviveTheRosterAndOverfillStamina) {
  profile().KillCharacter(kAnn);
  ASSERT_TRUE(ann().isDead);
  Start<RecruitIslandOnGUITest>();
  // Nothing has been pressed yet: starting the group is what revives her.
  EXPECT_FALSE(ann().isDead);

  const int full = tables().generalConfig()->defaultMaxStamina;
  // Stamina starts at its full value so that the 10 added show that the cheat ignores the limit.
  profile().SetStamina(full);
  Press("+stamina");
  EXPECT_EQ(profile().Stamina(), full + 10);
  Press("Kill");
  EXPECT_TRUE(ann().isDead);
}

TEST_F(MetaCheatsTest, TutorialStagesAloneAreClearedFirstThenEveryStage) {
  Start<PlayerSaveTest>();
  // The narrower cheat must be pressed first, since clearing every stage would also clear
  // "test_stage" and hide the difference.
  Press("Clear All Tutorial Stages");
  EXPECT_TRUE(profile().IsStageClearedBefore("screen_last"));
  EXPECT_FALSE(profile().IsStageClearedBefore("test_stage")) << "Its tutorial setting is Never";
  Press("Clear All Stages");
  EXPECT_TRUE(profile().IsStageClearedBefore("test_stage"));
}

TEST_F(MetaCheatsTest, TheDailyRewardStartsOverAndIsSavedAtOnce) {
  Start<RecruitIslandOnGUITest>();
  // The three fields are given values other than their reset state, so that the checks can tell a
  // reset from an untouched profile.
  save().dailyRewardIdx = 3;
  save().dailyRewardRefreshTime = 1e12;
  save().dailyRewardData["normal"] = {};
  Press("Daily Reward");
  // The test never saves by itself, so a reset profile found on disk was written by the entry.
  const Ref<PlayerSaveData> saved = SavedProfile();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->dailyRewardData.empty());
  EXPECT_EQ(saved->dailyRewardIdx, 0);
  EXPECT_EQ(saved->dailyRewardRefreshTime, 0);
}

TEST_F(MetaCheatsTest, ResearchEntriesShowTheirLevelAndMaxingSkipsFullNodes) {
  const Ref<ResearchConfig> node = tables().researchConfig.GetValues().front();
  Start<ResearchTest>();
  // An entry shows the description when it is a known text key, and otherwise the id of the node.
  const std::string name = LocalizationManager::Instance()->ContainsKey(node->desc()) ? node->desc() : node->id;
  EXPECT_TRUE(Labels().Contains(fmt::format("{} (0/{})", name, node->maxLevel)));
  Press("Max all research");
  EXPECT_EQ(ResearchManager::Instance()->GetNodeLevel(node->id), node->maxLevel);
  // The label is made anew after the purchase, going from 0 to the full level. A second press
  // finds the node full and leaves its level as it is.
  EXPECT_TRUE(Labels().Contains(fmt::format("{} ({}/{})", name, node->maxLevel, node->maxLevel)));
  Press("Max all research");
  EXPECT_EQ(ResearchManager::Instance()->GetNodeLevel(node->id), node->maxLevel);
}

TEST_F(MetaCheatsTest, ADrawWithoutARowGivesNothingButItsHeading) {
  EXPECT_TRUE(GachaTest::Draw("no_such_gacha").empty());
  // The heading is logged even when the draw finds no row and returns an empty list.
  EXPECT_TRUE(Logged("Gacha result:no_such_gacha"));
  TakeErrors("no_such_gacha");
}

TEST_F(MetaCheatsTest, EachLanguageHasAnEntryThatSwitchesToIt) {
  Start<LanguageTest>();
  // The entries are the language codes themselves, in the order of the manager's list.
  EXPECT_EQ(Labels(), LocalizationManager::Instance()->languages());
  Press("es");
  EXPECT_EQ(LocalizationManager::Instance()->currentLanguage(), "es");
}

TEST_F(MetaCheatsTest, DeletingEverySaveLeavesNoSaveFile) {
  profile().Save(false);
  // Without a file to begin with, the empty result at the end would prove nothing.
  ASSERT_FALSE(Files::Find(options.dataFolder, "*.sav", true).empty());
  DeleteSave::DeleteAll();
  EXPECT_TRUE(Files::Find(options.dataFolder, "*.sav", true).empty());
}

}  // namespace
}  // namespace tide
