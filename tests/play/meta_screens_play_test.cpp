/*
 * Taps through the hub's screens and checks the words, buttons and figures that each dump shows.
 * Every Play starts the program anew, so one run hands its state to the next only through the
 * files in the data folder; EditProfile and SignInToSharedAccount change those files between runs.
 * A first run on a profile goes through kHubGifts, which leaves 200 coins more in the wallet,
 * while later runs just wait for the Play button. Most tests compare lists of words, and those
 * that need positions or disabled buttons call PlayScript themselves and keep the JSON.
 */
#include "engine/base/files.h"
#include "platform/saved_games.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Compares whole texts, so "12" does not count as a "2".
int CountIn(const List<std::string>& words, const std::string& word) {
  return words.CountIf([&](const std::string& each) { return each == word; });
}

/// The hub's meta screens by taps through the real program, on one data folder for all the runs of a test.
class MetaScreensPlayTest : public testing::Test {
 protected:
  /// A profile as a player has it after Gull Cove: research open, and the wallet full.
  MetaScreensPlayTest() {
    // This short run makes the program write a profile of its own, which the edit below then has
    // to work on. Only the default folder gets it; another data folder starts without these
    // riches.
    Play("wait 0.1");
    EditProfile([](Json& profile) {
      // The sums in the tests start from here: the gifts make it 50200 coins before anything is
      // bought, and the gems stay at 5000 until a video or a draw.
      profile.Set("coin", 50'000);
      profile.Set("gem", 5'000);
      profile.Set("characterExp", 50'000);
      profile.Set("featuredUnlocked", Json::MakeArray({"research"}));
    });
  }

  // The edit reaches the game with the next Play, which reads the profile at its start, so it
  // belongs between two runs.
  void EditProfile(const std::function<void(Json&)>& edit, const std::string& dataFolder = "data") {
    EditSavedProfile(folder.path() + "/" + dataFolder, edit);
  }

  /// Gives the installation of this data folder the cloud account that the others given it share.
  void SignInToSharedAccount(const std::string& dataFolder) {
    const std::string path = folder.path() + "/" + dataFolder + "/preferences.json";
    // Preferences that are already there are kept and only the account's folder is set. Each data
    // folder given this call points to the same "account" folder, which is how two of them come to
    // share a save.
    Json preferences = Files::Exists(path) ? Json::Parse(Files::Read(path)) : Json::MakeObject();
    preferences.Set(LocalSavedGames::kFolderPreference, folder.path() + "/account");
    Files::Write(path, preferences.ToString());
  }

  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script, const std::string& dataFolder = "data") {
    return Words(PlayScript(folder.path(), script, {.stage = "recruitIslandScene", .dataFolder = dataFolder}));
  }

  TemporaryFolder folder;
};

TEST_F(MetaScreensPlayTest, ResearchAVideoDealADrawAndALevelUpAreAllTapsAndKeptAfterARestart) {
  // The dumps follow one wallet. Coins: 50200 after the gifts, 50000 after the research for 200,
  // 49950 after the level for 50. Gems: 5000, then 5010 with the video's ten, then 4980 after a
  // draw for 30. Each back closes one screen and gets a second to do so; the last one, on the main
  // view, brings up the question about leaving, and "Stay" answers it so that the script can run
  // to its end.
  const List<List<std::string>> first = Play(std::string(kHubGifts) + R"(
    tap ui Research
    until text "Heroes deal 4% more damage."
    tap text "Heroes deal 4% more damage."
    until ui Window/Confirm
    tap ui Window/Confirm
    until text "Improve"
    wait 1.5
    dump
    back
    wait 1
    back
    wait 1
    tap ui Shop
    until ui GemTab
    tap ui GemTab
    until ui gems_video
    tap ui gems_video
    until text "Your reward is on its way"
    until text "Thanks for watching. Here is your reward!" 10
    tap text "OK"
    until text "Thank you!"
    wait 1.5
    dump
    back
    wait 1
    tap ui DrawTab
    until ui gem_gacha
    tap ui gem_gacha
    until text "Do you want this?"
    tap ui Buttons/Button_0
    until ui TapToOpen 10
    tap ui TapToOpen
    until text "Again" 10
    back
    wait 1
    back
    wait 1
    tap ui Heroes
    until ui fisher
    tap ui fisher
    wait 0.5
    tap ui fisher/Choices/Info
    until ui Actions/LevelUp
    tap ui Actions/LevelUp
    until text "Confirm"
    tap text "Confirm"
    wait 1.5
    dump
    back
    wait 1
    back
    wait 1
    dump
    back
    wait 1
    dump
    tap text "Stay"
    wait 1)");
  ASSERT_EQ(first.count(), 5);
  EXPECT_THAT(first[0], IsSupersetOf({"Level 1", "50000"})) << "researched for 200 coins";
  EXPECT_THAT(first[1], Contains("5010")) << "ten gems, paid by a video";
  EXPECT_THAT(first[2], IsSupersetOf({"Level up", "49950"})) << "a level for 40 experience and 50 coins";
  // The regex has to match the whole text and its number cannot begin with 0, so "0/55" fails
  // while any other amount left will do.
  EXPECT_THAT(first[2], Contains(testing::MatchesRegex("[1-9][0-9]*/55")))
      << "the drawn experience left, towards the next";
  EXPECT_THAT(first[3], Contains("Set sail")) << "the back key leads out of every screen to the main view";
  EXPECT_THAT(first[3], Not(Contains("Sort by")));
  EXPECT_THAT(first[3], Contains("4980")) << "the draw's gems";
  EXPECT_THAT(first[4], Contains("Leave Tidecamp?")) << "and from there asks before leaving the game";

  // There are no gifts to go through this time, so the script waits for the Play button directly.
  const List<List<std::string>> again = Play(R"(
    until ui Play
    wait 2
    tap ui Research
    until text "Heroes deal 4% more damage."
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(again[0], IsSupersetOf({"Level 1", "4980"}));
}

TEST_F(MetaScreensPlayTest, TheCloudChoiceCountsDownAndRefusesATapUntilItsButtonsAreReady) {
  // The dumps come about 0.3, 1.3 and 2.5 seconds after the buttons appear, and show 2, 1 and then
  // the buttons' own words. That fits a count of two seconds rounded up, with 1.7 left shown as 2
  // and 0.7 as 1. The margins are small, so a changed wait can move a dump into another second.
  // The other cloud tests wait 2.5 for the same reason.
  const List<Json> shown = PlayScript(folder.path(), std::string(kHubGifts) + R"(
    tap ui Settings
    until text "Cloud save"
    tap text "Cloud save"
    until ui Buttons/Button_1
    wait 0.3
    dump
    tap ui Buttons/Button_0
    wait 1
    dump
    wait 1.2
    dump
    tap text "Upload"
    until text "Your progress is in the cloud." 10
    dump)",
                                      {.stage = "recruitIslandScene"});
  ASSERT_EQ(shown.count(), 4);
  for (const char* button : {"Buttons/Button_0", "Buttons/Button_1"}) {
    EXPECT_FALSE(Enabled(shown[0], button)) << button;
    EXPECT_TRUE(Enabled(shown[2], button)) << button;
  }
  EXPECT_EQ(CountIn(Words(shown[0]), "2"), 2) << "the seconds left, on both";
  EXPECT_EQ(CountIn(Words(shown[1]), "1"), 2) << "an early tap changed nothing";
  // The early tap fell on a button that was still counting; had it been taken, the transfer would
  // have begun and this text could be up.
  EXPECT_THAT(Words(shown[1]), Not(Contains("Talking to the cloud...")));
  EXPECT_THAT(Words(shown[2]), IsSupersetOf({"Upload", "Download"})) << "their own words once ready";
  EXPECT_THAT(Words(shown[3]), Contains("Your progress is in the cloud."));
}

TEST_F(MetaScreensPlayTest, ACloudUploadIsWhatADownloadBringsBack) {
  const List<List<std::string>> played = Play(std::string(kHubGifts) + R"(
    tap ui Settings
    until text "Cloud save"
    tap text "Cloud save"
    # Either choice overwrites a save, so both count down first.
    until ui Buttons/Button_1
    wait 2.5
    tap text "Upload"
    until text "Your progress is in the cloud." 10
    back
    wait 1
    back
    wait 1
    tap ui Research
    until text "Heroes deal 4% more damage."
    tap text "Heroes deal 4% more damage."
    until ui Window/Confirm
    tap ui Window/Confirm
    until text "Improve"
    wait 1.5
    back
    wait 1
    back
    wait 1
    dump
    tap ui Settings
    until text "Cloud save"
    tap text "Cloud save"
    # Either choice overwrites a save, so both count down first.
    until ui Buttons/Button_1
    wait 2.5
    tap text "Download"
    wait 3
    dump
    back
    wait 3
    dump)");
  ASSERT_EQ(played.count(), 3);
  // Buying after the upload makes the two states differ: 50200 lies in the cloud and 50000 on the
  // device. A download that did nothing would leave 50000 in the last dump.
  EXPECT_THAT(played[0], Contains("50000")) << "the research paid after the upload";
  EXPECT_THAT(played[2], Contains("50200")) << "the download brings back what was uploaded";
}

TEST_F(MetaScreensPlayTest, AProfileUploadedOnOneDeviceReplacesTheProgressOfAnother) {
  // The tablet has gone its own way, with a poorer wallet.
  Play("wait 0.1", "tablet");
  // An amount far from the phone's makes it plain whose profile is on screen: 700 and the gift of
  // 200 give 900 here, against 50200 on the phone.
  EditProfile([](Json& profile) { profile.Set("coin", 700); }, "tablet");
  // Both are signed in before the phone uploads, since upload and download meet only in the shared
  // folder.
  for (const char* device : {"data", "tablet"}) SignInToSharedAccount(device);

  const List<List<std::string>> phone = Play(std::string(kHubGifts) + R"(
    tap ui Settings
    until text "Cloud save"
    tap text "Cloud save"
    # Either choice overwrites a save, so both count down first.
    until ui Buttons/Button_1
    wait 2.5
    tap text "Upload"
    until text "Your progress is in the cloud." 10
    dump)");
  ASSERT_EQ(phone.count(), 1);
  EXPECT_THAT(phone[0], Contains("50200"));

  const List<List<std::string>> tablet = Play(std::string(kHubGifts) + R"(
    dump
    tap ui Settings
    until text "Cloud save"
    tap text "Cloud save"
    # Either choice overwrites a save, so both count down first.
    until ui Buttons/Button_1
    wait 2.5
    tap text "Download"
    until text "Your progress has been downloaded." 10
    back
    wait 1
    tap ui Research
    until text "Heroes deal 4% more damage."
    dump)",
                                              "tablet");
  ASSERT_EQ(tablet.count(), 2);
  EXPECT_THAT(tablet[0], Contains("900")) << "the tablet's own coins and the day's gift";
  EXPECT_THAT(tablet[1], Contains("50200")) << "the phone's coins, and with them its research";

  const List<List<std::string>> restarted = Play(R"(
    until ui Play
    wait 2
    dump)",
                                                 "tablet");
  ASSERT_EQ(restarted.count(), 1);
  // The gift is not paid a second time either, or the coins would read 50400.
  EXPECT_THAT(restarted[0], IsSupersetOf({"50200", "5000"})) << "the download is the tablet's profile from now on";
}

/// The hero page's six figures share the width of its panel on the widest screen as on the others, rather than
/// standing in a narrow block in its middle.
TEST_F(MetaScreensPlayTest, TheHeroPagesFiguresFillThePanelOnAWideScreen) {
  const List<Json> dumps = PlayScript(folder.path(), std::string(kHubGifts) + R"(
    tap ui Heroes
    until ui fisher
    tap ui fisher
    wait 0.5
    tap ui fisher/Choices/Info
    until ui Actions/LevelUp
    wait 1
    dump)",
                                      {.stage = "recruitIslandScene", .size = "1680x720", .dataFolder = "data"});
  ASSERT_EQ(dumps.count(), 1);
  // Turns a text's place from pixels into canvas units: the window is 720 high and the canvas
  // 1080, so pixel 400 becomes 600. A missing text fails the test but yields 0, so the remaining
  // lookups still run and report.
  const auto x = [&](const std::string& text) {
    const Json found = dumps[0]["texts"].items().Find([&](const Json& each) { return each["text"].AsText() == text; });
    EXPECT_FALSE(found.isNull()) << text << " in " << dumps[0].ToString();
    // Canvas units, on a canvas 1080 high.
    return found.isNull() ? 0.0f : found["x"].AsFloat() * 1080 / 720;
  };
  // The width inside the panel, from the middles of the experience caption (250 wide at its left) and of the skill's
  // row (as wide as the panel's inside); a figure's cell, from the middles of the values in the first and third
  // columns, 12 apart.
  const float middle = FindControl(dumps[0], "Details/Active/Title")["x"].AsFloat() * 1080 / 720;
  // The caption's middle lies 125 from the left edge and the panel's middle half the inside width
  // from it, so doubling their distance falls 250 short. With an inside of 624: 312 - 125 = 187,
  // twice that is 374, and 250 more gives 624 again.
  const float inside = 2 * (middle - x("Experience")) + 250;
  // The first and third columns are two cells and two gaps apart. With cells of 200 that is 424;
  // half is 212, and less the gap of 12 it is 200. Three such cells and two gaps make 624, the
  // full inside. The texts "10" and "246" are the fisher's values at this level, so a change to
  // them breaks the lookup.
  const float cell = (x("10") - x("246")) / 2 - 12;
  EXPECT_NEAR(3 * cell + 2 * 12, inside, inside * 0.03f);
}

TEST_F(MetaScreensPlayTest, AHeroAwakensForFragmentsAndCoinsAndKeepsTheStrongerTalent) {
  // The fragments must be in the profile before the run starts. The lookups are dereferenced
  // unchecked, so they count on the constructor's run having saved an entry for the fisher.
  EditProfile([](Json& profile) { profile.Find("characterData")->Find("fisher")->Set("characterFragment", 200); });
  const List<List<std::string>> played = Play(std::string(kHubGifts) + R"(
    tap ui Heroes
    until ui fisher
    tap ui fisher
    wait 0.5
    tap ui fisher/Choices/Info
    until ui Actions/Awaken
    tap ui Actions/Awaken
    until text "Confirm"
    wait 1
    dump
    tap text "Confirm"
    wait 1.5
    dump)");
  ASSERT_EQ(played.count(), 2);
  EXPECT_THAT(played[0], IsSupersetOf({"Awakening 1", "Moves 8% faster and never feels the cold.", "200/10", "400"}));
  // 50200 coins less the price of 400 shown in the dialog.
  EXPECT_THAT(played[1], IsSupersetOf({"Moves 8% faster and never feels the cold.", "49800"}))
      << "the talent of the first awakening";

  const List<List<std::string>> again = Play(R"(
    until ui Play
    wait 2
    tap ui Heroes
    until ui fisher
    tap ui fisher
    wait 0.5
    tap ui fisher/Choices/Info
    until ui Actions/Awaken
    wait 1
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(again[0], Contains("Moves 8% faster and never feels the cold.")) << "after a restart";
}

TEST_F(MetaScreensPlayTest, AHeroAtTheHighestLevelBreaksTheLimitForTokensAndCoinsAndLevelsOn) {
  EditProfile([](Json& profile) {
    profile.Set("limitBreakToken", 100);
    // Level 30 is the highest before a break, and there the page offers LimitBreak. The break
    // takes 20 of the 100 tokens and 2000 of the 50200 coins, which leaves 80 and 48200, and the
    // page goes back to offering levels.
    profile.Find("characterData")->Find("fisher")->Set("level", 30);
  });
  const List<List<std::string>> played = Play(std::string(kHubGifts) + R"(
    tap ui Heroes
    until ui fisher
    tap ui fisher
    wait 0.5
    tap ui fisher/Choices/Info
    until ui Actions/LimitBreak
    tap ui Actions/LimitBreak
    until text "Confirm"
    wait 1
    dump
    tap text "Confirm"
    wait 1.5
    dump)");
  ASSERT_EQ(played.count(), 2);
  EXPECT_THAT(played[0], IsSupersetOf({"Highest level 30", "Highest level 40", "100/20", "2000"}));
  EXPECT_THAT(played[1], IsSupersetOf({"Level up", "48200", "80"})) << "20 tokens and 2000 coins paid";
  EXPECT_THAT(played[1], Not(Contains("Break limit")));
}

TEST_F(MetaScreensPlayTest, TheMissionsAndTheWayToAStageAreLeftByTheBackKeyStepByStep) {
  const List<List<std::string>> played = Play(std::string(kHubGifts) + R"(
    tap ui Missions
    until text "This week"
    back
    wait 1
    dump
    tap ui Play
    until text "Where to?"
    tap ui Story
    until ui Stage_0/Marker
    wait 1.5
    tap ui Stage_0/Marker
    until ui StageInfoPanel/Area/Info/Start
    wait 1
    back
    wait 1
    dump
    back
    wait 1
    dump
    back
    wait 1
    dump)");
  ASSERT_EQ(played.count(), 4);
  EXPECT_THAT(played[0], IsSupersetOf({"Set sail"}));
  // The text that must be gone matters as much as the one expected: it shows that the missions
  // really closed and are not just lying over the main view.
  EXPECT_THAT(played[0], Not(Contains("This week")));
  EXPECT_THAT(played[1], Contains("Story")) << "from the stage's page to the story map";
  EXPECT_THAT(played[1], Not(Contains("Begin")));
  EXPECT_THAT(played[2], Contains("Where to?")) << "to the choice of mode";
  EXPECT_THAT(played[3], Contains("Set sail")) << "to the main view";
  EXPECT_THAT(played[3], Not(Contains("Where to?")));
}

TEST_F(MetaScreensPlayTest, AFinishedMissionIsClaimedForTheWeeksTrackAndStaysClaimedAfterARestart) {
  // Opening the missions once puts the day's mission data into the saved profile, which the edit
  // below needs to find there.
  Play(std::string(kHubGifts) + "tap ui Missions\nuntil text \"This week\"\nwait 1");
  // Today's missions, whichever were picked, all reached.
  EditProfile([](Json& profile) {
    // Held by reference, so the counts are set in the profile itself; a copy would be lost at the
    // end of the edit.
    Json& today = *profile.Find("dailyMissionData");
    for (const char* count :
         {"stageCompleted", "charcaterUpgraded", "enemyDefeated", "shopPurchased", "characterSkillUsed",
          "weaponCrafted", "foodCreated", "buildingConstructed", "dailyEventCompleted"})
      today.Set(count, 99);
  });
  const List<List<std::string>> played = Play(R"(
    until ui Play
    wait 2
    tap ui Missions
    until text "This week"
    wait 1
    dump
    tap text "Claim"
    until text "Here is what you have earned."
    tap text "OK"
    wait 1.5
    dump
    back
    wait 1
    dump)");
  ASSERT_EQ(played.count(), 3);
  EXPECT_THAT(played[0], IsSupersetOf({"Claim", "0/5"}));
  // Every counter was raised, so more than one mission may be ready, but a single tap on "Claim"
  // must move the track by one step only.
  EXPECT_THAT(played[1], Contains("1/5")) << "one mission claimed, and counted towards the week's track";
  EXPECT_THAT(played[2], Not(Contains("This week"))) << "the back key closes the missions";

  const List<List<std::string>> again = Play(R"(
    until ui Play
    wait 2
    tap ui Missions
    until text "This week"
    wait 1
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(again[0], Contains("1/5")) << "after a restart";
}

TEST_F(MetaScreensPlayTest, VolumesAndGraphicsChosenInTheSettingsAreKeptAfterARestart) {
  // Reads the file at each call, so it has to be called after the run whose result is wanted.
  const auto options = [&] { return ReadSavedProfile(folder.path() + "/data")["gameOptionsData"]; };
  const List<List<std::string>> played = Play(std::string(kHubGifts) + R"(
    tap ui Settings
    until ui Low
    tap ui Low
    tap ui Effects/Volume/Slider
    tap ui Music/Volume/Slider
    wait 1
    back
    wait 1
    dump)");
  ASSERT_EQ(played.count(), 1);
  EXPECT_THAT(played[0], Contains("Set sail")) << "the back key closes the settings";
  EXPECT_THAT(played[0], Not(Contains("Graphics")));

  // The options are read only after this second run, which changes nothing itself. Had the start
  // fallen back to defaults and saved them, the checks below would see it.
  Play("until ui Play\nwait 2");
  const Json kept = options();
  EXPECT_EQ(kept["qualityLevel"].AsInt(), 0);
  // A tap lands in the middle of the control, which on a slider means about half; the tolerance
  // allows for the handle and the margins.
  EXPECT_NEAR(kept["sfxVolume"].AsFloat(), 0.5, 0.1) << "a tap in the middle of the slider";
  EXPECT_NEAR(kept["bgmVolume"].AsFloat(), 0.5, 0.1);
}

TEST_F(MetaScreensPlayTest, AResearchNodeSaysWhatItsNextLevelChangesAndShowsTheNextStepOnceImproved) {
  const List<List<std::string>> shown = Play(std::string(kHubGifts) + R"(
    tap ui Research
    until text "Heroes deal 4% more damage."
    tap text "Heroes deal 4% more damage."
    until ui Window/Confirm
    wait 1
    dump
    tap ui Window/Confirm
    until text "Improve"
    wait 1.5
    dump)");
  ASSERT_EQ(shown.count(), 2);
  // Not yet researched: nothing now, 4 (per cent more damage) after it.
  EXPECT_THAT(shown[0], IsSupersetOf({"Effect", "--", "4"}));
  // Whole texts are compared, so the "8" and "4" here are the figures of the effect's row, and the
  // "4" within "Heroes deal 4% more damage." does not count. One improvement moves the row on by a
  // step, from "--" and 4 to 4 and 8.
  EXPECT_THAT(shown[0], Not(Contains("8")));
  EXPECT_THAT(shown[1], IsSupersetOf({"Effect", "4", "8"}));
  EXPECT_THAT(shown[1], Not(Contains("--")));
}

}  // namespace
}  // namespace tide
