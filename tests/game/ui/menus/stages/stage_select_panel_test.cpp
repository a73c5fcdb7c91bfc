/*
 * Drives the stage map through its seasons, its stage cells and the unlocking of the last stage.
 * The fixture builds its own progress records and hands them over through UpdateUI before the
 * panel is shown; what the player chooses comes back through OnResponded into a list of ids. Tests
 * set the flags on these shared records first and then call Show or ChangeSeason, which lay the
 * row out from them. Taps and animations need time to pass, so the moment at which a result is
 * read matters.
 */
#include "game/ui/menus/stages/stage_select_panel.h"

#include "engine/ui/controls/button.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/menus/stages/stage_cell_container.h"
#include "game/ui/menus/stages/stage_select_event_args.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class StageSelectTest : public ScreenTest {
 protected:
  StageSelectTest() : ScreenTest("ui/roster_screen") {
    SetTutorialPassed(true);
    // Three states to choose from: pair is cleared, preset is revealed but locked, and open keeps
    // the flags it was made with.
    pair->revealed = pair->unlocked = pair->cleared = true;
    preset->revealed = true;
    map().OnResponded.Add(this, [this](UIPanel&, const UIEventArgs& args) {
      reported.Add(args.As<StageSelectEventArgs>().stageData->stageId);
    });
  }

  static StageSelectPanel& map() { return *UIPanelManager::Instance()->GetPanel<StageSelectPanel>(); }
  static StageCellContainer& row() { return *map().stageCellContainer; }
  static Ref<StageProgressData> Stage(const std::string& id) { return MakeRef<StageProgressData>(id); }
  void Show(const std::string& season, Ref<StageProgressData> last, int tokens) {
    map().UpdateUI(season, std::move(last), seasons, false, tokens);
    UIPanelManager::Instance()->ShowPanel<StageSelectPanel>();
    Settle();
  }

  Ref<StageProgressData> pair = Stage("roster_pair");
  Ref<StageProgressData> preset = Stage("roster_preset");
  Ref<StageProgressData> open = Stage("roster_open");
  // Declared after the stages it holds, because members are initialised in the order of their
  // declaration. There is no Season003, and Season004 has no stages, which gives the arrows a gap
  // and an empty season to deal with.
  StageSelectPanel::StageDataDict seasons{{"Season001", {pair, preset}}, {"Season002", {open}}, {"Season004", {}}};
  List<std::string> reported;
};

TEST_F(StageSelectTest, TheArrowsLeadOnlyToSeasonsThatThePlayerHas) {
  Show("Season001", preset, 0);
  EXPECT_TRUE(map().nextStageButton->object()->activeSelf());
  EXPECT_FALSE(map().prevStageButton->object()->activeSelf());
  TapOn("NextSeason");
  EXPECT_EQ(row().currentSelectedSeason, "Season002");
  EXPECT_TRUE(map().prevStageButton->object()->activeSelf());
  // Season004 is in the dictionary, yet Season002 offers no way forward: the season between is
  // absent and the one after it is empty.
  EXPECT_FALSE(map().nextStageButton->object()->activeSelf());
  map().ChangeSeason("Season004");
  EXPECT_FALSE(map().prevStageButton->object()->activeSelf());
  EXPECT_EQ(row().GetNumberOfCell(), 0);
}

TEST_F(StageSelectTest, ALockedStageIsReportedAtOnceAndAClearedOneAfterItRises) {
  // One token is less than the 4 that pay for the unlocking in a later test, so the stage at index
  // 1 stays locked.
  Show("Season001", preset, 1);
  TapOn("Stage_1");
  EXPECT_THAT(reported, ElementsAre("roster_preset")) << "No rise for a locked stage";
  Settle();  // The row scrolls to the chosen stage.
  TapOn("Stage_0");
  // The tap has started the rise but has not reported yet. The report comes only at its end,
  // within the 0.45 s below.
  EXPECT_TRUE(reported.count() == 1 && row().IsPlayingSelectAnimation());
  EXPECT_TRUE(map().HandleBackButton()) << "The back key waits for the animation";
  Advance(0.45);
  EXPECT_THAT(reported, ElementsAre("roster_preset", "roster_pair"));
  Settle();
  // The same stage is already the chosen one. It must rise and report again, or the player could
  // not reopen its information after closing it.
  TapOn("Stage_0");
  Advance(0.45);
  EXPECT_THAT(reported, ElementsAre("roster_preset", "roster_pair", "roster_pair")) << "Chosen again, reported again";
}

TEST_F(StageSelectTest, AStageThatIsNotRevealedCannotBeTapped) {
  preset->revealed = false;
  // With 99 tokens the cost cannot be what holds the unlocking back; there is no last stage to
  // unlock.
  Show("Season001", nullptr, 99);
  EXPECT_FALSE(map().shouldPlayUnlockLastAnimation) << "A season without a revealed stage has nothing to unlock";
  EXPECT_FALSE(row().GetCell<StageCell>(1)->buttons[0]->interactable());
  EXPECT_FALSE(map().touchBlockGO->activeSelf());
}

TEST_F(StageSelectTest, HoldingExactlyTheUnlockCostPlaysTheUnlockingOnce) {
  // The boundary: a comparison that asked for more than the cost would fail here with 4.
  Show("Season001", preset, 4);
  EXPECT_TRUE(map().shouldPlayUnlockLastAnimation);
  EXPECT_TRUE(map().touchBlockGO->activeSelf());
  Advance(1);
  // The flag and the touch block go together. A block left on would keep the map from being used,
  // and a flag left set would ask for the animation again.
  EXPECT_FALSE(map().shouldPlayUnlockLastAnimation);
  EXPECT_FALSE(map().touchBlockGO->activeSelf());
  EXPECT_EQ(row().GetCell<StageCell>(1)->starsGO->localScale(), Vec3::one);
}

TEST_F(StageSelectTest, ClaimedChallengesLightTheFirstStarsAndAClearedLastSeasonEndsWithComingSoon) {
  pair->claimedAchievementIds = {"unharmed", "no_achievement"};
  open->revealed = open->unlocked = open->cleared = true;
  Show("Season001", preset, 0);
  const Handle<StageCell> cell = row().GetCell<StageCell>(0);
  // Two ids are claimed, so the stars at 0 and 1 switch to index 1 and the third stays at 0.
  EXPECT_EQ(cell->stars[0]->CurrentIndex(), 1);
  EXPECT_EQ(cell->stars[1]->CurrentIndex(), 1);
  EXPECT_EQ(cell->stars[2]->CurrentIndex(), 0);
  EXPECT_FALSE(row().comingSoonCell->object()->activeSelf());
  map().ChangeSeason("Season002");
  EXPECT_TRUE(row().comingSoonCell->object()->activeSelf()) << "Its last stage is tagged LAST";
  map().ChangeSeason("Season004");
  EXPECT_FALSE(row().comingSoonCell->object()->activeSelf()) << "An empty season shows nothing";
  // Changed while another season is on show; coming back to Season001 lays it out with the new
  // flags. All its stages are then cleared, which leaves the missing tag as the only difference
  // from Season002.
  preset->unlocked = preset->cleared = true;
  map().ChangeSeason("Season002");
  map().ChangeSeason("Season001");
  EXPECT_FALSE(row().comingSoonCell->object()->activeSelf()) << "Finished, but not tagged LAST";
}

}  // namespace
}  // namespace tide
