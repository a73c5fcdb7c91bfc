/*
 * Plays through days and weeks by moving the device clock, and checks what refreshes, what can be
 * claimed and what is written to the profile. A test opens a session, acts through the managers or
 * the profile, then restarts with some time away or advances the clock during play. The fixture
 * counts day and week announcements, and its counters run on across restarts, so expected values
 * are totals for the whole test.
 */
#include "game/data/missions/daily_mission_config.h"
#include "game/meta/daily_mission_manager.h"
#include "game/meta/daily_reward_manager.h"
#include "game/meta/events/event_game_mode_manager.h"
#include "game/meta/events/game_event_manager.h"
#include "game/meta/events/game_mode_manager.h"
#include "game/meta/game_timer_manager.h"
#include "game/meta/reward_pass_manager.h"
#include "support/profile_test.h"

namespace tide {

namespace {

/// Starts on a Saturday at 10:00.
class CalendarTest : public ProfileTest {
 protected:
  // Looks the instance up on each call, so no test carries a reference across a restart.
  static DailyMissionManager& missions() { return *DailyMissionManager::Instance(); }

  // Listeners are attached anew after each restart and before the first frames run, since a
  // refresh that is due is announced in those frames. Attached later, they would miss it and the
  // counters would stay behind.
  void StartSession(TimeSpan away) {
    Restart(away);
    GameTimerManager& timers = *GameTimerManager::Instance();
    timers.NewDay.Add(this, [this] { ++days; });
    timers.NewWeekMission.Add(this, [this] { ++missionWeeks; });
    timers.NewWeekDailyEvent.Add(this, [this] { ++eventWeeks; });
    missions();
    RunFrames(2);
  }

  void StartSessionAt(DateTime date) { StartSession(date - DeviceClock::UtcNow()); }

  // Puts a fresh progress entry in place of whatever the stage had before.
  static void Unlock(const std::string& stageId) {
    (profile().stageProgressData()[stageId] = MakeRef<StageProgressData>(stageId))->unlocked = true;
  }

  // Calls each listed daily setter through a member pointer with the same amount. A new kind of
  // daily mission counts as done here only if its setter is added to the list.
  static void DoEverything() {
    using P = PlayerSaveManager;
    for (const auto set : {&P::SetDailyStageCompleted, &P::SetDailyCharacterUpgraded, &P::SetDailyEnemyDefeated,
                           &P::SetDailyShopPurchased, &P::SetDailyCharacterSkillUsed, &P::SetDailyWeaponCrafted,
                           &P::SetDailyFoodCreated, &P::SetDailyBuildingConstructed, &P::SetDailyEventCompleted}) {
      (profile().*set)(100);
    }
    profile().AddCoin(1000);
  }

  int days = 0, missionWeeks = 0, eventWeeks = 0;
};

TEST_F(CalendarTest, TwoWeeksOfDailyVisits) {
  bool isGacha = false;
  for (int day = 0; day < 14; ++day) {
    // The comparison gives 0 on the first pass and 1 afterwards, so the clock does not move before
    // the first day.
    StartSession(TimeSpan::FromDays(day > 0));
    EXPECT_EQ(days, day + 1);
    EXPECT_FALSE(DailyRewardManager::Instance()->TryClaimDailyReward("Default", isGacha).empty());
    EXPECT_TRUE(missions().ClaimAllDailyMissionReward().empty());
    DoEverything();
    EXPECT_FALSE(missions().ClaimAllDailyMissionReward().empty());

    // Restarting with no time away must not bring back a reward that was already claimed.
    StartSession({});
    EXPECT_TRUE(DailyRewardManager::Instance()->TryClaimDailyReward("Default", isGacha).empty());
    EXPECT_TRUE(missions().ClaimAllDailyMissionReward().empty());
    // Five missions a day add up over seven days and then start again: 35 on day 6, 5 on day 7.
    EXPECT_EQ(save().dailyMissionMilestoneRewardData.completedCount, 5 * (day % 7 + 1));
  }
  // Mission weeks are counted from the first visit, so they begin on days 0 and 7. Event weeks
  // follow the calendar: the first visit counts, and two week changes fall within the fourteen
  // days.
  EXPECT_EQ(missionWeeks, 2);
  EXPECT_EQ(eventWeeks, 3);
  EXPECT_EQ(save().dailyRewardData["Default"].level, 1);
  EXPECT_EQ(save().dailyRewardData["Default"].idx, 7);

  // A long absence is announced once and not made up day by day, so each counter grows by one.
  StartSession(TimeSpan::FromDays(20));
  EXPECT_EQ((List<int>{days, missionWeeks, eventWeeks}), (List<int>{15, 3, 4}));
}

TEST_F(CalendarTest, ARefreshDuringPlayComesOnceDespiteAFailingListener) {
  // Play starts 4.3 seconds before 16:00, when the day refreshes, and the ten seconds below run
  // past it.
  StartSessionAt(DateTime::FromDate(2026, 12, 26, 15, 59, 55).AddSeconds(0.7));
  int heard = 0;
  // Added before the counting listener, so its exception would keep the next one from being called
  // if it were not caught for each listener.
  GameTimerManager::Instance()->NewDay.Add(this, [] { throw Error("Broken listener"); });
  GameTimerManager::Instance()->NewDay.Add(this, [&] { ++heard; });
  Advance(10);
  ExpectError("Broken listener");
  EXPECT_EQ((List<int>{heard, days, missionWeeks}), (List<int>{1, 2, 1}));
}

TEST_F(CalendarTest, ClaimsAreOnFileWithTheirRewards) {
  StartSession({});
  DoEverything();
  missions().ClaimAllDailyMissionReward();
  EXPECT_FALSE(missions().ClaimMilestoneRward(0, "").empty());
  // Read from the stored profile, so the claim must have been written by the time the call
  // returns.
  EXPECT_EQ(SavedProfile()->dailyMissionMilestoneRewardData.dailyMissionMilestoneReward[0]->missionStatus,
            MissionStatus::RewardClaimed);
  EXPECT_TRUE(missions().ClaimMilestoneRward(0, "").empty());

  ASSERT_TRUE(DailyRewardManager::Instance()->GetDailyAdRewardInfo());
  DailyRewardManager::Instance()->ClaimDailyAdReward();
  EXPECT_TRUE(SavedProfile()->dailyAdRewardClaimed);
}

TEST_F(CalendarTest, APassOpensItsMilestonesUntilItExpiresAndLostRowsAreHarmless) {
  const std::string pass = "dailyMissionRewardPass";
  StartSession({});
  DoEverything();
  missions().ClaimAllDailyMissionReward();
  // The refused claim must not use up the milestone, because the same claim has to succeed once
  // the pass is active.
  EXPECT_TRUE(missions().ClaimMilestoneRward(0, pass).empty());
  RewardPassManager::Instance()->ActivatePass(pass);
  EXPECT_FALSE(missions().ClaimMilestoneRward(0, pass).empty());

  // These ids stand for rows that no longer exist. They are planted before the restart, so that
  // the next sessions have to cope with them.
  RewardPassManager::Instance()->ActivatePass("removed");
  save().dailyMissionData.dailyMissions.Add(MakeRef<DailyMissionData>("removed"));
  // The pass still holds after 29 days and is gone after 31.
  StartSession(TimeSpan::FromDays(29));
  EXPECT_TRUE(RewardPassManager::Instance()->IsPassActive(pass));
  StartSession(TimeSpan::FromDays(2));
  EXPECT_FALSE(RewardPassManager::Instance()->IsPassActive(pass));
}

TEST_F(CalendarTest, EachDayOfTheScheduleHasOneDoubleReward) {
  Unlock("test_outing");
  const auto today = GameModeManager::Instance()->todayDailyEventStages();
  TakeErrors("Cannot pick daily event");
  EXPECT_EQ(today.CountIf([](const Ref<DailyEventStageData>& pick) { return pick->isDoubleReward; }), 1);
  EXPECT_EQ(SavedProfile()->pickedDailyEventSchedule->count(), 7);

  // Takes today out of a schedule that is already picked. The result is an empty list, not a new
  // pick.
  save().pickedDailyEventSchedule->Remove(GameModeManager::Instance()->todayDayOfWeek());
  EXPECT_TRUE(GameModeManager::Instance()->todayDailyEventStages().empty()) << "a saved schedule that lacks today";
}

// The event opens at noon on the first and closes at noon on the third; both sessions begin three
// seconds before.
TEST_F(CalendarTest, ATimedEventOpensAndCloses) {
  StartSessionAt(DateTime::FromDate(2031, 1, 1, 11, 59, 57));
  Unlock("test_regatta");
  std::string running = GameEventManager::Instance()->currentEventId();
  // After the first reading the variable changes only through the refresh signal, so the checks
  // also prove that the signal was raised.
  const auto follow = [&] { running = GameEventManager::Instance()->currentEventId(); };
  EXPECT_EQ(running, "");
  GameEventManager::Instance()->gameEventRefreshed.Add(this, follow);
  Advance(5);
  EXPECT_EQ(running, "test_regatta");
  EXPECT_TRUE(EventGameModeManager::Instance()->GetPickedTimedEventGameMode().front()->isDoubleReward);

  StartSessionAt(DateTime::FromDate(2031, 1, 3, 11, 59, 57));
  // The restart calls for a new subscription. The variable still holds the event's id, so it can
  // only become empty through a refresh in this session.
  GameEventManager::Instance()->gameEventRefreshed.Add(this, follow);
  Advance(6);
  EXPECT_EQ(running, "");
}

}  // namespace

}  // namespace tide
