/*
 * Drives a stage's data through its setters and managers and checks what the rest of the game sees
 * of it: announcements, timers, modifiers, music, defeat and the profile's rewards. The fixture
 * enters one stage, and the tests then work on shared singletons, so a change made through one
 * manager shows up in another. Where a value has to survive, the stage is saved and resumed in
 * between and the value is read afresh. The season conversions need no stage and stand outside the
 * fixture.
 */
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/audio/stage_bgm.h"
#include "game/stage/countdown_timer_manager.h"
#include "game/stage/on_death_game_over.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/entity/hit_point.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using GameState = StageData::GameState;
using testing::ElementsAre;

class StageDataTest : public StageTest {
 protected:
  StageDataTest() : StageTest("ledger_one") {}

  static StageDataManager& stage() { return *StageDataManager::Instance(); }
  static CountdownTimerManager& timers() { return *CountdownTimerManager::Instance(); }
  static void Tick(float seconds) {
    SurvivalTimeManager& clock = *SurvivalTimeManager::Instance();
    clock.RealTimeTicked.Invoke(clock, {.deltaRealTime = seconds});
  }

  /// Notes each announcement as "old>new/what the getter reads meanwhile".
  template <class T>
  void Watch(const std::string& name, std::function<T()> read) {
    const auto note = [this, read](const PropertyChangingExtendedEventArgs<T>& change) {
      heard_.Add(fmt::format("{}>{}/{}", change.oldValue, change.newValue, read()));
    };
    PropertyChangingNotifier::Instance()->ListenToProperty<T>(&stage(), name, {this, note});
  }

  List<std::string> heard_;
};

// The part after the slash tells when a setter announces: food and the switch already read the new
// value, the day count and the fog still the old one. The second round shows who repeats an
// unchanged value: DayCount gives 4>4 and the switch true>true, while food and fog stay silent.
// Food -5 is held at 0, so its second call changes nothing.
TEST_F(StageDataTest, EachSetterAnnouncesInItsOwnWay) {
  stage().SetFood(3);
  Watch<float>("Food", [] { return stage().Food(); });
  Watch<int>("DayCount", [] { return stage().DayCount(); });
  Watch<bool>("Switch7", [] { return stage().Switches().Get(7); });
  Watch<bool>("EnableFog", [] { return stage().EnableFog(); });
  for (int i = 0; i < 2; ++i) {
    stage().SetFood(-5);
    stage().SetDayCount(4);
    stage().SetSwitch(7, true);
    stage().SetEnableFog(false);
  }
  EXPECT_THAT(heard_, ElementsAre("3>0/0", "0>4/0", "false>true/true", "true>false/true", "4>4/4", "true>true/true"));
}

TEST_F(StageDataTest, CookingAddsToTheDaysCountAcrossStages) {
  // SetFoodProduced takes the stage's running total, and its growth is what counts for the day.
  // The first stage brings 8.5 and the second climbs to 2.1, which makes 10 whole ones; adding up
  // the calls would give 12. The fall back to 0 takes nothing away.
  stage().SetFoodProduced(8.5f);
  EnterStage("ledger_one");
  stage().SetFoodProduced(1.9f);
  stage().SetFoodProduced(2.1f);
  stage().SetFoodProduced(0);
  EXPECT_EQ(PlayerSaveManager::Instance()->DailyFoodCreated(), 10);
}

TEST_F(StageDataTest, AnUnlistedAchievementIsClearedButNeverPaid) {
  stage().SetAchievementCleared("unheard_of");
  ExpectError("unheard_of");
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.RevealStage("ledger_one");
  StageStateManager::Instance()->Victory(false);
  profile.ProcessStageReward("ledger_one");
  EXPECT_TRUE(profile.IsStageClearedBefore("ledger_one"));
  EXPECT_TRUE(profile.GetStageAchievementData("ledger_one").empty());
}

TEST_F(StageDataTest, TimersRunSlowButReachAnyDuration) {
  timers().StartTimer(0, 60, "minute");
  timers().StartTimer(1, 0.125f, "odd");
  timers().StartTimer(2, 5, "held");
  Tick(0.1f);
  timers().PauseTimer(2, true);
  // Starts at 1 because of the tick above. At 0.1 s each, 60 s would take 600 ticks, but the timer
  // needs 624. The bound of 1000 ends the loop if the timer stalls.
  int ticks = 1;
  for (; ticks < 1000 && timers().GetTimerData(0)->remainingTime() > 0; ++ticks) Tick(0.1f);
  EXPECT_EQ(ticks, 624);
  EXPECT_EQ(timers().GetTimerData(1)->remainingTime(), 0);

  SaveAndResume();
  EXPECT_TRUE(timers().GetTimerData(2)->isPaused);
  EXPECT_NEAR(timers().GetTimerData(2)->elapsedTime, 0.1, 0.011);
}

TEST_F(StageDataTest, ATriggersModifierReachesNewEntitiesAfterAResume) {
  const std::string oldHut = SpawnEntity("test_hut")->id();
  stage().StageGlobalBuff().triggerEntityPropertyModifiers = {{"gone", 0}, {"harden", 5}, {"harden", 0}};
  SaveAndResume();
  EXPECT_EQ(FindEntity(oldHut)->hitPoint()->value(), 100);
  // The hut made after the resume has half the hit points, while the restored one keeps its 100.
  EXPECT_EQ(SpawnEntity("test_hut")->hitPoint()->value(), 50);
  EXPECT_FALSE(SpawnEntity("test_lodge")->hitPoint()->Invincible);
}

TEST_F(StageDataTest, OnlyANoticeableDifficultyIsAppliedAndAgainAfterAResume) {
  StageConfig& row = *StageStateManager::Instance()->currentStage;
  row.enemyHpMultiplier = 1.005f;
  row.enemyAttackMultiplier = 0.8f;
  for (int savePoint : {SavePoint::kFresh, SavePoint::kRunning}) {
    EnterStage(row.id, savePoint);
    EXPECT_THAT(stage().GetStageData()->entityModifierData.Keys(), ElementsAre("EnemyStageAttackBuff"));
    // Emptied before the save, so the second round finds the modifier only if the resume applies
    // it again.
    stage().GetStageData()->entityModifierData.clear();
    SaveStage();
  }
}

TEST_F(StageDataTest, ADifficultyModifierMarksOnlyNewEnemies) {
  const Handle<Entity> earlier = SpawnEntity("test_hut", {}, 1);
  stage().ApplyStageDifficultyModifier("ledger_mark", 0.5f);
  EXPECT_EQ(SpawnEntity("test_hut", {}, 1)->effectHandler()->statusEffectList.front()->data->customData.customValue,
            0.5f);
  EXPECT_TRUE(SpawnEntity("test_lodge", {}, 0)->effectHandler()->statusEffectList.empty());
  EXPECT_TRUE(earlier->effectHandler()->statusEffectList.empty());
}

TEST_F(StageDataTest, TheKeyObjectsDeathLosesTheStageUnlessItIsWon) {
  const auto destroyBase = [this] {
    const Handle<Entity> base = SpawnEntity("test_hut");
    // The component joins an entity that is already spawned, so its creation hook is called by
    // hand.
    base->AddOrGetComponent<OnDeathGameOver>()->OnEntityCreated();
    Hit(base, 1000);
  };
  destroyBase();
  // The loss comes in two steps: BaseDestroyed still stands at 1.9 s, and by 2.1 s or so it has
  // become GameOver.
  Advance(1.9);
  EXPECT_EQ(stage().gameState(), GameState::BaseDestroyed);
  Advance(0.3);
  EXPECT_EQ(stage().gameState(), GameState::GameOver);

  EnterStage("ledger_one");
  StageStateManager::Instance()->Victory(false);
  destroyBase();
  // Longer than the delay seen above, so a game over that was still pending would have struck by
  // now.
  Advance(3);
  EXPECT_TRUE(PlayerSaveManager::Instance()->GetStageCompletionData("ledger_one")->victory);
}

TEST_F(StageDataTest, OverrideMusicReplacesTheStagesOwnAndOutlastsAResume) {
  const auto isPlaying = [](const std::string& name) { return static_cast<bool>(FindObject(name + "(Clone)")); };
  stage().GetStageData()->bgmOverride = {"audio/BossMusic", "audio/MusicPlayer"};
  SaveAndResume();
  Instantiate(Assets::LoadTemplate("audio/StageAudio"));
  EXPECT_TRUE(isPlaying("BossMusic") && isPlaying("MusicPlayer"));

  stage().GetStageData()->bgmOverride.Remove("audio/MusicPlayer");
  stage().UpdateBGM();
  // A dropped track may take a while to go, hence the wait. The other override plays on, and the
  // stage's own music stays silent.
  EXPECT_TRUE(AdvanceUntil([&] { return !isPlaying("MusicPlayer"); }));
  EXPECT_TRUE(isPlaying("BossMusic"));
  EXPECT_TRUE(StageBGM::instance()->playingBGM().empty());
}

TEST(SeasonTest, OrdersAndGroupIdsConvert) {
  // A leading zero is read as part of the number, and a name of another form gives 0. The other
  // way pads to three digits, so 5 becomes 005, while 1234 keeps its four.
  EXPECT_EQ(StageDataManager::GetSeasonOrder("Season012"), 12);
  EXPECT_EQ(StageDataManager::GetSeasonOrder("regatta"), 0);
  EXPECT_EQ(StageDataManager::GetSeasonGroupId(5), "Season005");
  EXPECT_EQ(StageDataManager::GetSeasonGroupId(1234), "Season1234");
}

}  // namespace
}  // namespace tide
