/*
 * Checks the hub at two levels. One fixture sends scripts of taps through PlayScript and judges
 * the dumps, with a data folder shared by the runs of a test so that saved state carries over. The
 * other enters the hub inside the test's own process, where a test can prepare the profile and
 * read units and figures directly. There, each test advances time after entering the hub before it
 * looks at the result.
 */
#include "app/screen_survey.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/meta/hub/fortress_hologram_table_effect.h"
#include "game/meta/hub/recruit_island.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/units/unit.h"
#include "support/game_test.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"
#include "support/stage_run.h"
#include "support/touch.h"

namespace tide {
namespace {

using testing::Contains;
using testing::Not;

/// Plays the hub through the real program, on one data folder for all the runs of a test.
class HubPlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    return Words(PlayScript(folder.path(), script, {.stage = "recruitIslandScene"}));
  }

  // GoogleTest builds a new fixture for each test, so runs within one test share this folder while
  // separate tests do not.
  TemporaryFolder folder;
};

/// The name under a way out of the hub is part of its button: a tap on "Missions" or "Research" does what a tap on the
/// disc above it does.
TEST_F(HubPlayTest, ATapOnAButtonsNameUnderItDoesWhatTheButtonDoes) {
  const List<List<std::string>> shown = Play(std::string(kHubGifts) + R"(
    tap text "Missions"
    until text "This week" 5
    dump
    back
    wait 1
    tap text "Research"
    wait 1
    dump)");
  ASSERT_EQ(shown.count(), 2);
  EXPECT_THAT(shown[0], Contains("Today"));
  // Research is still locked on a new profile, so the words that explain the lock are the proof
  // that the tap on the name arrived.
  EXPECT_THAT(shown[1], Contains("Clear stage 3 to open research."));
}

TEST_F(HubPlayTest, GiftsAreCollectedOnceAndAChosenLanguageStays) {
  const List<List<std::string>> first = Play(std::string(kHubGifts) + R"(
    dump
    tap ui Missions
    until text "This week"
    dump
    back
    wait 1
    tap ui Settings
    until text "Graphics"
    tap ui Low
    tap ui Languages
    wait 0.5
    tap text "Español"
    wait 1
    back
    wait 1
    dump)");
  ASSERT_EQ(first.count(), 3);
  EXPECT_THAT(first[0], Contains("Set sail"));
  EXPECT_THAT(first[1], Contains("Today"));
  EXPECT_THAT(first[2], Contains("Zarpar"));

  // The second run leaves out the gift steps and goes straight to the main view. It chooses no
  // language either, so Spanish words here can only come from what the first run saved.
  const List<List<std::string>> again = Play(R"(
    until ui Play
    wait 2
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(again[0], Contains("Zarpar")) << "Nothing is due a second time today, and the language is kept";
  EXPECT_THAT(again[0], Not(Contains("Recompensa")));
}

TEST_F(HubPlayTest, TheStoryLeadsFromTheMainViewIntoAStage) {
  const List<List<std::string>> played = Play(std::string(kHubGifts) + R"(
    tap ui Play
    until text "Where to?"
    tap ui Story
    until ui Stage_0/Marker
    wait 1.5
    tap ui Stage_0/Marker
    until ui StageInfoPanel/Area/Info/Start
    dump
    tap ui StageInfoPanel/Area/Info/Start
    until entity woodcutter 60
    dump)");
  ASSERT_EQ(played.count(), 2);
  EXPECT_THAT(played[0], Contains("Driftwood Spit")) << "a new camp has only the first stage open";
  EXPECT_THAT(played[1], Not(Contains("Set sail"))) << "The hub's menus are gone with the hub";
}

TEST_F(HubPlayTest, StartsWeeksApartKeepTheMenuThroughEachRenewedScheduleAndTheFestival) {
  // Each start is the first of its week, so the week's events are picked anew while the day's offer and gifts are
  // handed out; the festival runs throughout, and its own rotation falls due on some of them.
  for (const char* now : {"2026-12-22T10:00:00Z", "2026-12-29T10:00:00Z", "2027-01-05T17:00:00Z",
                          "2027-01-13T09:00:00Z", "2027-01-27T20:00:00Z", "2027-02-08T12:00:00Z"}) {
    // The starts lie 7, 7, 8, 14 and 12 days apart and share one folder, so each run meets the
    // profile that the run before it left. The trace names the date in a failure, which would
    // otherwise look the same for all six.
    SCOPED_TRACE(now);
    const List<Json> dumps = PlayScript(folder.path(), std::string(kHubGifts) + R"(
    wait 1
    dump
    tap ui Play
    until text "Where to?" 3
    tap ui Events
    until text "Changes in" 3
    wait 1
    back
    wait 1
    back
    wait 1
    dump)",
                                        {.stage = "recruitIslandScene", .now = now});
    ASSERT_EQ(dumps.count(), 2);
    for (const Json& dump : dumps) {
      // One dump is taken before the visit to the events and one after the two steps back, so the
      // button must be there and clear both times. Only the presence of the covered key is tested,
      // not its value.
      const Json play = FindControl(dump, "MainOptionPanel/Main/Play");
      ASSERT_FALSE(play.isNull()) << dump.ToString();
      EXPECT_FALSE(play.Contains("covered"));
      EXPECT_TRUE(ShowsText(dump, "Set sail"));
    }
  }
}

/// The hub in the test's own process, entered as `--stage` enters it after start-up.
class HubInProcessTest : public GameTest, public StageDriver {
 protected:
  // Bases are built in the order they are listed, so GameTest is complete by the time StageDriver
  // is handed this object as a TestRun.
  HubInProcessTest() : StageDriver(static_cast<TestRun&>(*this)) { NoteAdLayerReadiness(*this); }
};

TEST_F(HubInProcessTest, ItsMainViewOpensAtOnceAndIsSurveyedAndTappedAsInTheProgram) {
  EnterStage("recruitIslandScene");
  Advance(1);
  const Json dump = ScreenSurvey().ToJson();
  for (const char* control :
       {"MainOptionPanel/Main/Play", "MainOptionPanel/Main/Left/Heroes", "MainOptionPanel/Main/Settings"}) {
    const Json found = FindControl(dump, control);
    ASSERT_FALSE(found.isNull()) << control << " in " << dump.ToString();
    EXPECT_FALSE(found.Contains("covered")) << control;
  }
  EXPECT_TRUE(ShowsText(dump, "Set sail"));
  // The result of FindObject is dereferenced unchecked; the loop above has already stopped the
  // test if this control is not on the screen.
  Tap(*this, *ScreenSurvey().FindObject("MainOptionPanel/Main/Play"));
  EXPECT_TRUE(AdvanceUntil([] { return ScreenSurvey().FindText("Where to?").has_value(); }, 3));
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(HubInProcessTest, TheTableShowsTheCreaturesOfClearedStoryStagesAndTheSquadWalksToItsPlaces) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  for (const char* stageId : {"Stage001", "Stage003"}) {
    // The record has to be in the map before the next line fetches it by id and marks it cleared.
    profile.stageProgressData()[stageId] = MakeRef<StageProgressData>(stageId);
    profile.GetStageProgressData(stageId)->cleared = true;
  }
  for (const char* hero : {"scout", "miner", "captain"}) {
    profile.AddCharacterFragment(hero, 1);
    profile.SelectCharacter(hero);
  }
  EnterStage("recruitIslandScene");
  Advance(1);
  const Handle<FortressHologramTableEffect> table = FortressHologramTableEffect::instance();
  ASSERT_TRUE(table->objectHologram());
  // The figure on the table wears the mesh of one of the creatures met.
  const auto meshOf = [](Handle<SceneObject> figure) {
    // A skinned mesh is preferred and a plain one is the fallback, so the same helper serves
    // creature templates and the figure on the table.
    const Handle<SkinnedMeshRenderer> skin = figure->GetComponentInChildren<SkinnedMeshRenderer>(true);
    return skin ? skin->mesh : figure->GetComponentInChildren<MeshRenderer>(true)->mesh;
  };
  const List<std::string> met{"crab", "night_wolf", "bat"};
  // Any one of the three creatures will do, as the test does not fix which of them the table
  // shows.
  EXPECT_TRUE(met.Any([&](const std::string& id) {
    return meshOf(Assets::LoadTemplate(GameConfigManager::Instance()->entityConfig[id]->templatePath)) ==
           meshOf(table->objectHologram());
  }));

  RecruitIsland& hub = *RecruitIsland::instance();
  ASSERT_GE(profile.SelectedCharacters().count(), 4);
  // The torch is expected of whoever stands third in the selection, not of a named hero. The count
  // checked above keeps this index, and the one used for the leaving hero, in range.
  const Handle<Unit> third = hub.GetUnitWithCharId(profile.SelectedCharacters()[2]);
  EXPECT_EQ(third->survivalActor->equippedWeapon()->itemConfigId, "torch");
  // A hero who joins steps off the jetty and walks to the freed place.
  const std::string leaving = profile.SelectedCharacters()[1], coming = "ranger";
  // The place is read while the leaving hero still stands there, since that unit is gone by the
  // end of the test.
  const Vec3 place = hub.GetUnitWithCharId(leaving)->position();
  profile.AddCharacterFragment(coming, 1);
  // Unselecting comes first, so that a place is free when the newcomer is selected.
  profile.UnselectCharacter(leaving);
  profile.SelectCharacter(coming);
  Advance(0.5);
  // Half a second in, the newcomer must still be more than 4 away, which tells a walk from simply
  // appearing at the place.
  EXPECT_GT(Distance(hub.GetUnitWithCharId(coming)->position(), place), 4);
  // The wait ends once the leaving hero's unit can no longer be found, and the newcomer must be
  // within 1 of the place by that same moment.
  EXPECT_TRUE(AdvanceUntil([&] { return !hub.GetUnitWithCharId(leaving); }, 15));
  EXPECT_LT(Distance(hub.GetUnitWithCharId(coming)->position(), place), 1);
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(HubInProcessTest, TheHubsHeroesShowNoStageBubbleWhateverTheySay) {
  EnterStage("recruitIslandScene");
  Advance(1);
  const List<Handle<Unit>> heroes = CharacterControlManager::Instance()->survivalCharacters;
  // Without any heroes the loops below would pass with nothing checked.
  ASSERT_FALSE(heroes.empty());
  for (const Handle<Unit>& hero : heroes) hero->survivalActor->CreateActorMessage("char_msg_hungry");
  Advance(0.5);
  for (const Handle<Unit>& hero : heroes) {
    for (const Handle<UIBubble>& bubble : hero->GetComponentsInChildren<UIBubble>(true)) {
      // A bubble may exist under a hero as long as it is not active; a hero with no bubble passes
      // too.
      EXPECT_FALSE(bubble->object()->activeInHierarchy()) << hero->object()->name() << " " << bubble->object()->name();
    }
  }
  // The hub's own words are still on screen, so the bubbles are not missing merely because the
  // whole interface is.
  EXPECT_TRUE(ScreenSurvey().FindText("Set sail").has_value());
}

}  // namespace
}  // namespace tide
