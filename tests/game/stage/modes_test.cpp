/*
 * Plays whole stages through the game's own singletons and checks what sets each mode apart: a
 * greeting that holds the clock, pay for gathered goods, power saving, pay per wave, growing raids
 * and the cold. Tests start with Enter, which waits for the woodcutter to land, and those on the
 * idle and the endless stage then read the greeting, because the stage stands paused behind it.
 * The fixture keeps no stage state of its own: the tests give orders or press buttons, let game
 * time run, and read the outcome back from the managers.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/core/quality/power_save.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/survival/temperature_effect_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_completion_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_mission_data.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/clock/weather_manager.h"
#include "game/ui/framework/bubbles/actor_avatar_cell.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/add_on_buttons.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/results/idle_result_popup.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "support/game_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

using GameState = StageData::GameState;

/// Plays the idle and the endless stage with the squad that a new profile offers.
class ModesTest : public GameTest, public StageDriver {
 protected:
  // The driver works on this same object, seen as its TestRun. GameTest stands first among the
  // bases, so it is built before StageDriver's constructor runs.
  ModesTest() : StageDriver(static_cast<TestRun&>(*this)) {}

  void Enter(const std::string& stageId) {
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    // The list is optional and has to be created before the loop can add to it.
    args->selectedCharacters.emplace();
    for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
      args->selectedCharacters->Add(character->id);
    EnterStage(args);
    // The woodcutter's arrival stands for the landing; Hero takes the front of a row's list, so it
    // needs at least one entity there.
    ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("woodcutter").empty(); })) << "The squad did not land";
  }
  static Handle<Entity> Hero(const std::string& id) { return EntitiesOfRow(id).front(); }
  /// The stage's dialogue bubble, while it is open.
  static Handle<CutSceneDialogBubble> Bubble() {
    const Handle<CutSceneDialogBubble> bubble = FindComponent<CutSceneDialogBubble>();
    // A bubble that exists but is switched off counts as none, so a loop on Bubble() ends when the
    // dialogue closes.
    return bubble && bubble->isActiveAndEnabled() ? bubble : nullptr;
  }
  /// Waits for the greeting and turns its pages, as a player who has read it does.
  void ReadTheGreeting() {
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(Bubble()); }, 5)) << "The stage opens with a greeting";
    // The bubble is looked up anew on each round, because turning the last page closes it; the two
    // frames let a turn take effect before the next look.
    while (Bubble()) {
      Bubble()->NextMsg();
      RunFrames(2);
    }
  }
  static StageData& Data() { return *StageDataManager::Instance()->GetStageData(); }
  static PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }
};

/// A mode, and a raider that would come there while its greeting stood unread, if any.
struct Greeting {
  const char* stageId;
  // Null means that the test makes no check for raiders.
  const char* firstComer = nullptr;
};
// GoogleTest finds this by the argument's namespace, so it has to stay beside Greeting; cases are
// then reported by stage id.
void PrintTo(const Greeting& greeting, std::ostream* out) { *out << greeting.stageId; }

class ModesGreetingTest : public ModesTest, public testing::WithParamInterface<Greeting> {};

// The greeting hides the stage's interface, so the stage waits for it: nothing comes and nothing is gathered behind it.
// It is spoken by a hero whom a new player has.
TEST_P(ModesGreetingTest, HoldsTheStageUntilReadAndIsSpokenByAHeroOfTheSquad) {
  Enter(GetParam().stageId);
  // Waits without turning a page, as the checks below need the greeting unread.
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(Bubble()); }, 5));
  const List<Ref<Sprite>> squad = GameConfigManager::Instance()->defaultAvailableCharacters().Select(
      [](const Ref<CharacterConfig>& hero) { return UIResourceManager::Instance()->GetPlayerIcon(hero->playerIcon); });
  // The null check matters: if a hero's icon were missing, the list could hold a null that a
  // bubble without a picture would match.
  EXPECT_TRUE(Bubble()->avatar->AvatarSp() && squad.Contains(Bubble()->avatar->AvatarSp()));

  const float clock = SurvivalTimeManager::Instance()->ElapsedRealTime();
  Advance(90);  // longer than the reef's respite
  ASSERT_TRUE(Bubble()) << "Left unread, the greeting stays";
  EXPECT_TRUE(SurvivalTimeManager::Instance()->GamePaused());
  // Exact equality is meant, since a paused clock must not move by even one frame.
  EXPECT_EQ(SurvivalTimeManager::Instance()->ElapsedRealTime(), clock);
  if (GetParam().firstComer) EXPECT_TRUE(EntitiesOfRow(GetParam().firstComer).empty());

  ReadTheGreeting();
  EXPECT_FALSE(SurvivalTimeManager::Instance()->GamePaused()) << "Once read, the stage goes on";
}

INSTANTIATE_TEST_SUITE_P(Modes, ModesGreetingTest,
                         testing::Values(Greeting{"IdleMap"}, Greeting{"EndlessMap001", "crab"}));

TEST_F(ModesTest, TheLagoonPaysForWhatReachedTheCampWhenTheSquadLeaves) {
  Enter("IdleMap");
  ReadTheGreeting();
  // Two heroes gather different goods, so that both wood and stone, which differ in worth, enter
  // the sum below.
  Hero("woodcutter")->commandReceiver->IssueCollectCommand(EntitiesOfRow("driftwood").front());
  Hero("forager")->commandReceiver->IssueCollectCommand(EntitiesOfRow("loose_stones").front());
  // The counts may not exist before something reaches the camp, hence the check ahead of Get.
  const auto gathered = [] {
    const auto& counts = Data().resourceGatheredCount;
    return counts && counts->Get("wood") >= 1 && counts->Get("stone") >= 1;
  };
  ASSERT_TRUE(AdvanceUntil(gathered, 600));
  Advance(300);
  EXPECT_EQ(Data().gameState, GameState::Normal) << "Nothing in the lagoon ends the stage by itself";
  EXPECT_EQ(Time::scale(), 1) << "nor stops a squad left to itself";

  // Taken before the popup opens, so the final comparison covers whatever the popup or the
  // departure pays.
  const int coins = Profile().Coin();
  InGameMenuControl::Instance()->ShowIdleResultPopup();
  Advance(1);
  const Handle<IdleResultPopup> result = PopupManager::Instance()->FindActivePopup<IdleResultPopup>();
  ASSERT_TRUE(result);
  const StageData::Amounts counts = *Data().resourceGatheredCount;
  // For example, 3 wood, 2 stone, 4 berries and 1 fish are worth 3*2 + 2*3 + 4 + 1*2 = 18 coins.
  // Iron is left out because it pays idle tokens instead.
  const int worth = ToInt(counts.Get("wood")) * 2 + ToInt(counts.Get("stone")) * 3 + ToInt(counts.Get("berries")) +
                    ToInt(counts.Get("fish")) * 2;
  EXPECT_EQ(result->GetCoinValue(), worth);
  EXPECT_EQ(result->GetIdleTokenValue(), ToInt(counts.Get("iron")));

  result->leaveBtn->onClick.Invoke();
  ASSERT_TRUE(AdvanceUntil([] { return StageStateManager::Instance()->currentStage->id == "recruitIslandScene"; }, 60));
  EXPECT_EQ(Profile().Coin(), coins + worth);
  EXPECT_TRUE(Profile().GetStageProgressData("IdleMap")->cleared);
}

TEST_F(ModesTest, TheLagoonSavesPowerUntilTheScreenIsTapped) {
  Enter("IdleMap");
  ReadTheGreeting();  // a dialogue would end power saving
  Advance(1);
  const Handle<AddOnButtons> addOns = FindComponent<AddOnButtons>();
  ASSERT_TRUE(addOns && addOns->powerSaveButton->isActiveAndEnabled());
  addOns->powerSaveButton->onClick.Invoke();
  // The handle is kept so that the overlay can still be asked about once it is switched off.
  const Handle<PowerSaveUI> overlay = PowerSave::Instance()->powerSaveUI;
  ASSERT_TRUE(overlay && overlay->isActiveAndEnabled() && PowerSave::Instance()->powerSaving());
  EXPECT_FALSE(StageSharedObjects::instance()->uiCanvas->isActiveAndEnabled());
  Advance(4);
  EXPECT_FALSE(overlay->powerSaveBG->activeSelf()) << "The black fades after its countdown";
  EXPECT_TRUE(overlay->isActiveAndEnabled()) << "and what is left still takes the tap";

  overlay->GetComponent<Button>()->onClick.Invoke();
  // The stage's own flag, the manager's and the overlay must all be off; one left on fails the
  // check.
  EXPECT_FALSE(Data().powerSave || PowerSave::Instance()->powerSaving() || overlay->isActiveAndEnabled());
  EXPECT_TRUE(StageSharedObjects::instance()->uiCanvas->isActiveAndEnabled());
}

TEST_F(ModesTest, TheRingReefPaysEachWaveHeldAndEndsWonWhenTheCampIsAboutToFall) {
  Enter("EndlessMap001");
  ReadTheGreeting();
  // A reference, so the waits below see the stage raise its wave count. Slot 0 counts waves that
  // have come, slot 2 those that have been held.
  float& wave = StageDataManager::Instance()->Variables()[0];
  ASSERT_TRUE(AdvanceUntil([&] { return wave >= 1; }, 90)) << "The first wave comes after a respite";
  EXPECT_FALSE(EntitiesOfRow("crab").empty());
  ASSERT_TRUE(AdvanceUntil([&] { return wave >= 2; }, 120));
  const List<GameReward>& pay = *Data().bonusReward;
  // A single entry has to be 40 coins; two entries of 20 would not match.
  EXPECT_TRUE(pay.Any([](const GameReward& reward) { return reward.currency == Currency{CurrencyType::Coin, 40}; }));
  // An achievement without an entry counts as not cleared.
  const auto cleared = [](const std::string& id) {
    const Ref<StageAchievementData> achievement = StageDataManager::Instance()->MissionData()->achievements.Get(id);
    return achievement && achievement->cleared;
  };
  EXPECT_FALSE(cleared("five_waves"));
  float& held = StageDataManager::Instance()->Variables()[2];
  EXPECT_GE(held, 1);
  held = 4;  // as if three more had been held
  // The write went into the stage's own variable, so one more wave held makes 4 + 1 = 5, enough
  // for five_waves and short of ten_waves.
  ASSERT_TRUE(AdvanceUntil([&] { return held >= 5; }, 100));
  Advance(0.5);
  EXPECT_TRUE(cleared("five_waves"));
  EXPECT_FALSE(cleared("ten_waves"));

  // The blows stop once the camp is at 30% of its hit points or less, so it still stands when the
  // stage is won. With a maximum of 1000 and the full 40 taken each time, 18 blows leave 280.
  const Handle<Entity> camp = EntitiesOfRow("base_station1").front();
  while (camp->hitPoint()->value() > camp->hitPoint()->maxValue() * 0.3f) Hit(camp, 40);
  ASSERT_TRUE(AdvanceUntil([] { return Data().gameState == GameState::Victory; }, 5))
      << camp->hitPoint()->value() << " of " << camp->hitPoint()->maxValue();
  const Ref<StageCompletionData> result = Profile().GetStageCompletionData("EndlessMap001");
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->victory && result->firstTime);
  EXPECT_FALSE(result->bonusRewards->empty());
}

TEST_F(ModesTest, TheMeadowsRaidsGrowByAWolfEachAndKeepTheirCountAcrossAResume) {
  Enter("daily_survival_easy");
  // Asked afresh on each call, unlike a kept reference, because the resume may put other storage
  // in place.
  const auto raids = [] { return StageDataManager::Instance()->Variables()[0]; };
  const auto wolves = [] {
    return EntitiesOfRow("night_wolf").Select([](const Handle<Entity>& wolf) { return wolf->id(); });
  };
  ASSERT_TRUE(AdvanceUntil([&] { return raids() >= 1; }, 150)) << "The first raid comes in about two minutes";
  EXPECT_EQ(wolves().count(), 2);
  // Part of the wait for the second raid passes before the save, so the resume has a wait to take
  // up.
  Advance(20);
  SaveAndResume();
  EXPECT_EQ(raids(), 1) << "The raids counted so far come back with the stage";

  // Taken after the resume, so wolves that came back with the stage are known by the ids they have
  // now.
  const List<std::string> before = wolves();
  ASSERT_TRUE(AdvanceUntil([&] { return raids() >= 2; }, 150)) << "The wait for the next raid goes on";
  // Counting only new ids keeps survivors out: with 2 old wolves standing among 5, the comers are
  // 3, and the result is the same if the old ones have died.
  const int comers = wolves().Where([&](const std::string& id) { return !before.Contains(id); }).count();
  EXPECT_EQ(comers, 3) << "The second raid brings one wolf more than the first";
}

TEST_F(ModesTest, TheFrostTideIsColdByDayAndFreezingAtMidnight) {
  Enter("frost_tide_easy");
  SurvivalTimeManager& clock = *SurvivalTimeManager::Instance();
  const WeatherManager& weather = *WeatherManager::Instance();
  // Both bounds are exclusive, so a temperature of exactly 0 fits neither the cold row nor the
  // freezing one.
  struct Hour {
    float dayTime;
    float lowest, highest;
    const char* row;
  };
  for (const auto& [dayTime, lowest, highest, row] : {Hour{720, 0, 12, "cold"}, Hour{0, -10, 0, "freezing"}}) {
    // Names the hour in a failure message, as both rounds share the same checks.
    SCOPED_TRACE(dayTime);
    clock.SetDayTime(dayTime);
    clock.IncrementGameTime(0, true);
    // The weather is read only after the stage has run a moment at the new hour.
    Advance(0.15);
    EXPECT_GT(weather.CurrentTemperature(), lowest);
    EXPECT_LT(weather.CurrentTemperature(), highest);
    ASSERT_TRUE(weather.CurrnetTemperatureEffect());
    EXPECT_EQ(weather.CurrnetTemperatureEffect()->id, row) << "the cold slows the squad's work";
  }
}

}  // namespace
}  // namespace tide
