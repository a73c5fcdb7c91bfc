/*
 * Checks how the stage's objectives and challenges reach two displays, the mission popup and the
 * list in the top bar. Tests write objectives, achievements and variables into StageDataManager,
 * let the interface follow, and then read the words and switches on show. The popup is handed its
 * data when it opens, yet it has to keep up with later changes while it stays open.
 */
#include "game/ui/stage/mission_popup.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/persistence/stage_progress_data.h"
#include "game/stage/countdown_timer_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_mission_data.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/ui/stage/missions/challenge_cells.h"
#include "game/ui/stage/missions/mission_cells.h"
#include "game/ui/stage/missions/mission_msg_text.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class MissionPopupTest : public StageTest, public ScreenDriver {
 protected:
  MissionPopupTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {}

  // Passing an id used before updates that objective, which is how the tests clear one. The
  // numbers in variables are indices into the stage's Variables(), not values to print.
  static void Objective(const std::string& id, const std::string& desc, bool optional = false, bool cleared = false,
                        List<int> variables = {}) {
    const auto record = MakeRef<StageMissionObjectiveData>();
    record->desc = desc;
    record->optional = optional;
    record->cleared = cleared;
    record->variables = std::move(variables);
    StageDataManager::Instance()->UpdateMissionObjective(id, record);
  }

  Handle<MissionPopup> Show(List<std::string> claimedEarlier = {}) {
    const auto info = MakeRef<MissionPopupInfo>();
    info->stageConfig = StageStateManager::Instance()->currentStage;
    info->missionData = StageDataManager::Instance()->MissionData();
    // The progress record is built here and not read from a save, so the challenges claimed
    // earlier are exactly those the test names.
    info->progressData = MakeRef<StageProgressData>("squad_stage");
    info->progressData->claimedAchievementIds = std::move(claimedEarlier);
    const Handle<MissionPopup> popup = PopupManager::Instance()->ShowPopup<MissionPopup>("MissionPopup", info);
    Settle();
    return popup;
  }

  /// The objectives' words from the top of the list down.
  static List<std::string> ShownObjectives(const MissionPopup& popup) {
    List<std::string> words;
    // Children are walked in hierarchy order, which stands for the order of the list. Inactive
    // cells are skipped because they are in the container without being shown.
    for (Handle<SceneObject> cell : popup.missionCellContainer->ContainerTransform()->children()) {
      if (cell->activeSelf()) words.Add(cell->GetComponent<MissionCell>()->objectiveText->text());
    }
    return words;
  }
};

TEST_F(MissionPopupTest, OpenObjectivesShowMandatoryOnTopWithLiveValues) {
  Objective("well", "Find the well", true);
  Objective("net", "Mend the net");
  Objective("gulls", "Feed the gulls: {0} of {1}", false, false, {0, 7});
  Objective("fire", "Light the fire", false, true);
  // {0} reads variable 0, here 3, and {1} reads variable 7, which the test leaves unset and which
  // prints as 0. The result is "3 of 0", not the "0 of 7" that the indices themselves would give.
  StageDataManager::Instance()->Variables()[0] = 3;
  const Handle<MissionPopup> popup = Show();
  // The fire is missing because it is already cleared, and the well comes last although it was
  // recorded first, because it is optional.
  EXPECT_EQ(ShownObjectives(*popup), (List<std::string>{"Feed the gulls: 3 of 0", "Mend the net", "Find the well"}));
  EXPECT_TRUE(FindOnScreen("CloseButton"));

  StageDataManager::Instance()->Variables()[0] = 4;
  // A changed variable needs no new objective record: the open popup picks it up within a frame.
  RunFrames();
  EXPECT_TRUE(Shows("Feed the gulls: 4 of 0"));
  Objective("net", "Mend the net", false, true);
  Settle();
  EXPECT_EQ(ShownObjectives(*popup), (List<std::string>{"Feed the gulls: 4 of 0", "Find the well"}));

  EXPECT_GT(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0);
  TapOn("CloseButton");
  EXPECT_FALSE(PopupManager::Instance()->FindActivePopup<MissionPopup>());
  EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0) << "the pause it took is given back";
}

TEST_F(MissionPopupTest, AChallengeClaimedEarlierShowsWonUntilTheMissionsChange) {
  const Handle<MissionPopup> popup = Show({"swift"});
  const auto star = [&](int cell) {
    return popup->challageCellContainer->GetCell<ChallengeCell>(cell)->clearedSwitch->CurrentIndex();
  };
  ASSERT_TRUE(Shows("Be quick") && Shows("Waste nothing"));
  EXPECT_EQ(star(0), 1);
  EXPECT_EQ(star(1), 0);
  EXPECT_FALSE(popup->challageCellContainer->GetCell<ChallengeCell>(0)->clearedGems->Image()->enabled());

  // Clearing one challenge refreshes both cells from the current play, so the first loses the star
  // it owed to the earlier claim.
  StageDataManager::Instance()->SetAchievementCleared("thrifty");
  Settle();
  EXPECT_EQ(star(0), 0) << "this play has not won it";
  EXPECT_EQ(star(1), 1);
}

TEST_F(MissionPopupTest, TheTopBarListsOpenObjectivesUnderTheCountdown) {
  UIPanelManager::Instance()->ShowPanel<GameInfoPanel>();
  const Handle<MissionMsgText> list = FindComponent<MissionMsgText>();
  EXPECT_FALSE(list->missionCellContainer->object()->activeSelf()) << "nothing to do yet";
  Objective("net", "Mend the net");
  Objective("well", "Find the well");
  Settle();
  EXPECT_TRUE(Shows("Mend the net") && Shows("Find the well"));
  Objective("net", "Mend the net", false, true);
  Objective("well", "Find the well", false, true);
  Settle();
  EXPECT_FALSE(list->missionCellContainer->object()->activeSelf());

  CountdownTimerManager::Instance()->StartTimer(0, 125.7f, "test_countdown_tide");
  // The clock drops the fraction: 125.7 less 0.3 leaves 125.4, shown as 2:05. Restarting timer 0
  // at 61 leaves 60.7 after the same wait, shown as 1:00, where rounding up would give 1:01.
  Advance(0.3);
  EXPECT_TRUE(Shows("High tide in 2:05"));
  CountdownTimerManager::Instance()->StartTimer(0, 61, "");
  Advance(0.3);
  EXPECT_TRUE(Shows("1:00"));
  CountdownTimerManager::Instance()->StopTimer(0);
  Advance(0.3);
  EXPECT_FALSE(list->countdownTimerGO->activeSelf());
}

}  // namespace
}  // namespace tide
