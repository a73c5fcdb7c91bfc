/*
 * Drives the stage clock by single ticks or by jumps and checks what hangs on it: pauses, day
 * phases, light, temperature, food upkeep, warmth and healing. A test sets the time, lets ticks or
 * frames pass, then reads the result from the stage, the upkeep or a unit. The clock, stage and
 * upkeep are shared instances, so the order of a jump, a food change and a tick decides what gets
 * counted.
 */
#include "actor_test.h"
#include "engine/render/light.h"
#include "game/combat/auto_recover_hp.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/survival/temperature_effect_config.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/clock/day_time_object_activator.h"
#include "game/survival/clock/survival_day_night_mode.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/survival/clock/weather_manager.h"

namespace tide {
namespace {

using testing::ElementsAre;

class StageClockTest : public ActorTest {
 protected:
  static SurvivalUpkeep& upkeep() { return *SurvivalUpkeep::Instance(); }

  // Steps the clock by hand with no frames in between; ten ticks make one second of game time.
  static void Tick(int count) {
    for (int i = 0; i < count; ++i) clock().TickTime();
  }
  /// Waits for the clock to notice.
  void JumpTo(float dayTime) {
    clock().SetDayTime(dayTime);
    clock().IncrementGameTime(0, true);
    // A wait of 0.15 s spans at least one 0.1 s tick, so the time read afterwards is already
    // slightly past dayTime and checks on it need a tolerance.
    Advance(0.15);
  }
};

TEST_F(StageClockTest, TicksAddUpToSecondsAndDays) {
  int seconds = 0;
  clock().GameTimeTickedOneSecond.Add(this, [&] { ++seconds; });
  clock().SetDayTime(1439.8f);
  Tick(1);
  // One tick adds about 0.387 minutes, so 1439.8 passes 1440 and wraps to 0.187.
  EXPECT_NEAR(clock().DayTime(), 0.187f, 0.001f);
  Tick(29);
  EXPECT_EQ(seconds, 3);

  clock().SetDayTime(300);
  // 300 + 3000 = 3300, which is two full days of 1440 minutes and 420 more.
  clock().IncrementDayTime(3000);
  EXPECT_EQ(clock().DayTime(), 420);
  EXPECT_EQ(clock().Day(), 3);
}

TEST_F(StageClockTest, EachPauseHoldsItsOwnPart) {
  std::string events;
  clock().DayTimeTicked.Add(this, [&] { events += "d"; });
  clock().RealTimeTicked.Add(this, [&] { events += "r"; });
  clock().GameTimeTicked.Add(this, [&] { events += "g"; });
  Tick(1);
  // This pause silences "d" alone, and the game time pause below adds "g" to it while real time
  // goes on. The three ticks therefore give "drg", "rg" and "r".
  clock().SetDayTimePaused(true);
  Tick(1);
  clock().SetGameTimePaused(true);
  Tick(1);
  EXPECT_EQ(events, "drgrgr");
  EXPECT_EQ(Time::scale(), 1);

  clock().SetGamePaused(true);
  clock().SetUIGamePauseCount(1);
  clock().SetUIGamePauseCount(-1);
  // The UI count and the game pause are separate holds, so giving up the first leaves the scale at
  // 0.
  EXPECT_EQ(Time::scale(), 0);
  // A default set during a pause takes effect when the pause ends: the scale goes to 2, not back
  // to 1.
  clock().SetDefaultTimeScale(2);
  clock().SetGamePaused(false);
  EXPECT_EQ(Time::scale(), 2);
}

TEST_F(StageClockTest, PhasesFollowEachOtherAndAGapBetweenThemPasses) {
  List<std::string> phases;
  clock().ModeChanged.Add(this, [&](const SurvivalDayNightModeChangedEventArgs& args) { phases.Add(args.mode->name); });
  // Ending the night early opens a gap in which no phase is current. The two names expected below
  // also show that entering the gap raises no event.
  clock().NightMode()->endTime = 1315;
  JumpTo(1200);
  JumpTo(1316);
  EXPECT_FALSE(clock().CurrentMode());
  Advance(2);
  EXPECT_THAT(phases, ElementsAre("Night", "MidNight"));
}

TEST_F(StageClockTest, AResumedStageKeepsItsTimeAndFood) {
  JumpTo(1440 + 1400);
  stage().SetFood(12);
  SaveAndResume();
  // Three minutes are about eight ticks, which covers the time that runs on around the jump and
  // the resume.
  EXPECT_NEAR(clock().TotalDayTimeInMinutes(), 2840, 3);
  EXPECT_EQ(stage().Food(), 12);
  EXPECT_TRUE(actor().consumption->cold());
}

TEST_F(StageClockTest, AtNightACampfireWarmsWhoStandsByItAlsoAfterAResume) {
  SpawnEntity("campfire", {2, 0, 0}, 0);
  // Kept as an id, not a handle, because the cook is looked up afresh after the resume.
  const std::string away = SpawnEntity("cook", {25, 0, 0}, 0)->id();
  JumpTo(1400);
  Advance(0.5);
  for (const bool resumed : {false, true}) {
    SCOPED_TRACE(resumed);
    // Must be 1 in both rounds: a saved count with a fresh entry on top of it would give 2.
    EXPECT_EQ(hero()->campfireAuraCount(), 1);
    EXPECT_FALSE(actor().consumption->cold());
    EXPECT_TRUE(FindEntity(away).As<Unit>()->survivalActor->consumption->cold());
    EXPECT_EQ(upkeep().upkeepConsumption(), 3) << "one meal by the fire, two in the cold";
    if (!resumed) SaveAndResume();
    Advance(0.5);
  }
}

TEST_F(StageClockTest, TheLightFadesToTheNewPhase) {
  const Handle<Light> sun = Instantiate(Assets::LoadTemplate("stage/daylight"))->GetComponent<Light>();
  JumpTo(0);
  Advance(2);
  // Halfway through a fade of about four seconds, the intensity is the mean of the old and the new
  // phase.
  EXPECT_NEAR(sun->intensity, (clock().DayMode()->lightIntensity + clock().MidNightMode()->lightIntensity) / 2, 0.03f);
  Advance(2.1);
  EXPECT_FLOAT_EQ(sun->intensity, clock().MidNightMode()->lightIntensity);
}

TEST_F(StageClockTest, TheTemperatureFollowsThePhaseAndPicksTheNearestRow) {
  WeatherManager& weather = *WeatherManager::Instance();
  DayTimeMode& midnight = *clock().MidNightMode();
  // The range is fixed at 10 to 20, so the expected 10.83 and 16.25 lie 8.3% and 62.5% of the way
  // up. The tolerance absorbs the tick inside JumpTo.
  midnight.endTime = 360;
  midnight.minTemperature = 10;
  midnight.maxTemperature = 20;
  JumpTo(1400);
  EXPECT_NEAR(weather.CurrentTemperature(), 10.83f, 0.11f);
  JumpTo(0);
  EXPECT_NEAR(weather.CurrentTemperature(), 16.25f, 0.11f);

  weather.ChangeTemperature(15);
  EXPECT_EQ(weather.CurrnetTemperatureEffect()->id, "cold") << "The earlier row wins a tie";
}

TEST_F(StageClockTest, AnObjectShowsOnlyWithinItsWindow) {
  const Handle<Entity> rock = SpawnEntity("test_rock", {5, 0, 5});
  const auto glow = SceneObject::Create("Glow", rock->object())->AddComponent<DayTimeObjectActivator>();
  // The start is later than the end, so the window runs across midnight: 100 is inside it and 301
  // just past it.
  glow->startTime = 1320;
  glow->endTime = 300;
  // Called by hand because the component joins an entity that has already been spawned.
  glow->OnEntityCreated();
  JumpTo(100);
  EXPECT_TRUE(glow->activeState());
  const std::string id = rock->id();
  JumpTo(301);
  EXPECT_TRUE(AdvanceUntil([&] { return !glow->object()->activeSelf(); }));
  EXPECT_NE(rock->id(), id);
}

TEST_F(StageClockTest, TheSquadEatsOnTheHourAndWarnsWhenFoodIsLow) {
  SpawnEntity("cook", {3, 0, 0}, 0);
  int warnings = 0;
  upkeep().UpkeepRunningLow.Add(this, [&] { ++warnings; });
  // Two minutes before the hour at 480. One second adds nearly four minutes, so exactly one meal
  // for two falls due: 53 becomes 51.
  JumpTo(478);
  stage().SetFood(53);
  Advance(1);
  EXPECT_EQ(stage().Food(), 51);
  EXPECT_EQ(warnings, 0);

  // Skips past 540, 600 and 660 at once.
  clock().IncrementDayTime(200);
  Tick(2);
  EXPECT_EQ(stage().Food(), 49) << "Several hours passed in one tick cost one meal";
  EXPECT_EQ(warnings, 1);
}

TEST_F(StageClockTest, ColdDoublesTheUpkeepAwayFromWarmth) {
  JumpTo(1400);
  EXPECT_EQ(upkeep().upkeepConsumption(), 2);
  hero()->SetCampfireAuraCount(1);
  EXPECT_FALSE(actor().consumption->cold());
  EXPECT_EQ(upkeep().upkeepConsumption(), 1);
  hero()->SetCampfireAuraCount(0);
  // The buff takes away the hunger, not the cold: the meal drops to 0 while cold() stays true.
  hero()->statModifiers->noHunger.AddBuff();
  EXPECT_EQ(upkeep().upkeepConsumption(), 0);
  EXPECT_TRUE(actor().consumption->cold());
}

TEST_F(StageClockTest, ATorchWarmsThoseNearItUntilItBurnsOut) {
  const Handle<Unit> friendly = SpawnEntity<Unit>("cook", {2, 0, 0}, 0);
  JumpTo(1400);
  const Ref<SurvivalWeaponData> torch = Give("torch");
  // Little enough to outlast the first check, one second in, and be used up by the second, four
  // seconds in.
  torch->SetDurability(3);
  actor().UseItem(torch);
  Advance(1);
  EXPECT_FALSE(actor().consumption->cold());
  EXPECT_FALSE(friendly->survivalActor->consumption->cold());

  Advance(3);
  EXPECT_TRUE(inventory().isEmpty());
  EXPECT_TRUE(actor().consumption->cold());
  EXPECT_TRUE(friendly->survivalActor->consumption->cold());
}

TEST_F(StageClockTest, HeroesStarveWithoutFoodAndHealWithIt) {
  HitPoint& hp = *hero()->hitPoint();
  stage().SetFood(0);
  // Ten seconds without food cost a tenth of full health.
  Tick(100);
  EXPECT_NEAR(hp.NormalizedValue(), 0.9f, 0.001f);

  stage().SetFood(100);
  Hit(hero(), 1, SpawnEntity("test_walker", {30, 0, 0}));
  const float wounded = hp.value();
  // Healing must not start within 4.9 s of the hit, but must have begun by 7 s.
  Tick(49);
  EXPECT_EQ(hp.value(), wounded);
  Tick(21);
  EXPECT_GT(hp.value(), wounded);
}

TEST_F(StageClockTest, WhatMendsItselfWaitsForPeaceAndFood) {
  const Handle<Entity> hut = SpawnEntity("test_hut", {9, 0, 9});
  hut->object()->AddComponent<AutoRecoverHp>()->OnEntityCreated();
  Hit(hut, 60);
  Tick(49);
  EXPECT_EQ(hut->hitPoint()->value(), 40);
  stage().SetFood(0);
  // Passes the end of the wait after the hit, so the lack of food is what holds the repair back
  // here.
  Tick(20);
  EXPECT_EQ(hut->hitPoint()->value(), 40);
  stage().SetFood(100);
  // Ten ticks with food bring exactly one step of autoHpRecovery.
  Tick(10);
  EXPECT_EQ(hut->hitPoint()->value(), 40 + GameConfigManager::Instance()->generalConfig()->autoHpRecovery);
}

using EmptyStageTest = StageTest;

// With no one to feed, a meal leaves the food at 100, neither lowered nor raised.
TEST_F(EmptyStageTest, NobodyEatsAndNoFoodAppears) {
  SurvivalUpkeep::Instance()->ConsumeUpkeep();
  EXPECT_EQ(StageDataManager::Instance()->Food(), 100);
}

}  // namespace
}  // namespace tide
