/*
 * Drives a stage inside the test process, with no taps on a script, to check how the fall of the
 * camp or the squad ends it. SetUp enters the stage and keeps the camp in a handle that the
 * helpers aim at; once a retry or a resume makes another camp, that handle must be read again
 * before they are used. Frames pass only when a test advances them, so orders and hits are
 * followed by a few frames or by a wait with a limit.
 */
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/triggers/trigger_data.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/game_test.h"
#include "support/screen_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

using GameState = StageData::GameState;

/// Gull Cove raided by the boglings of its second night, with the squad that a new profile has.
class DefeatPlayTest : public GameTest, public StageDriver, public ScreenDriver {
 protected:
  // GameTest stands first among the bases, so it is built before either driver is handed the run.
  DefeatPlayTest() : StageDriver(static_cast<TestRun&>(*this)), ScreenDriver(static_cast<TestRun&>(*this)) {}

  void SetUp() override {
    TutorialManager::Instance()->DebugEndTutorial();
    SetTutorialPassed(true);
    // As a player who has come this far: the hub open and the third stage reached.
    PlayerSaveManager::Instance()->playerSave()->recruitIslandUnlocked = true;
    const Ref<StageProgressData> cove = MakeRef<StageProgressData>("Stage003");
    cove->revealed = cove->unlocked = true;
    // The progress and the squad have to be in the save before EnterStage, which starts the stage
    // from this profile.
    PlayerSaveManager::Instance()->stageProgressData()["Stage003"] = cove;
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = "Stage003";
    List<std::string> squad;
    for (const Ref<CharacterConfig>& hero : GameConfigManager::Instance()->defaultAvailableCharacters())
      squad.Add(hero->id);
    args->selectedCharacters = squad;
    // The same squad goes into the save and into the arguments, so the two cannot disagree about
    // who lands.
    PlayerSaveManager::Instance()->SetSelectedCharacters(squad);
    EnterStage(args);
    // Entering takes some frames, and the camp is looked up only once heroes are alive in the
    // stage.
    ASSERT_TRUE(AdvanceUntil([] { return !Heroes().empty(); }));
    base = EntityManager::Instance()->Base();
  }

  // A copy, so a loop that hits or orders heroes is not disturbed if the manager's own list
  // changes meanwhile.
  static List<Handle<Unit>> Heroes() { return CharacterControlManager::Instance()->aliveSurvivalCharacters.Copy(); }

  // Serves as a wait across the change from the lost stage to the next. The managers may be gone
  // in between, so each is asked whether it exists before its instance is used, and the state must
  // be Normal so that the lost stage, still there at first, does not count.
  static bool NewTryUnderWay() {
    return StageDataManager::Exists() && StageDataManager::Instance()->GetStageData() &&
           StageDataManager::Instance()->gameState() == GameState::Normal && CharacterControlManager::Exists() &&
           !Heroes().empty();
  }

  /// Boglings ashore beside the camp, as the night's raid orders them: at the camp.
  List<Handle<Entity>> Raid(Vec3 from, int count) {
    List<Handle<Entity>> raiders;
    for (int i = 0; i < count; ++i) {
      // The raiders stand one unit apart along x: three from x = 5 stand at 5, 6 and 7.
      const Handle<Unit> raider = SpawnEntity<Unit>("bogling", from + Vec3(i, 0, 0), 1);
      // The order names the camp in the base handle, so that handle has to be the current camp by
      // now.
      raider->commandReceiver->IssueAttackCommand(base);
      raiders.Add(raider);
    }
    return raiders;
  }

  /// The squad walks off to the far end of the beach, out of the raid's way.
  void SendSquadAway() {
    for (const Handle<Unit>& hero : Heroes()) hero->commandReceiver->IssueMoveCommand(Vec3(-30, 0, 20));
    // Arrival means within 6 units of the point, since several heroes sent to one spot cannot all
    // stand on it.
    ASSERT_TRUE(AdvanceUntil(
        [&] {
          return Heroes().All(
              [&](Handle<Unit> hero) { return Distance(hero->object()->position(), Vec3(-30, 0, 20)) < 6; });
        },
        60));
  }

  /// How far the camera looks from the point.
  static float OffCentre(Vec3 point) {
    Vec3 offset = CameraGestureControl::Instance()->object()->position() - point;
    // Height is dropped, leaving the distance along the ground.
    offset.y = 0;
    return offset.magnitude();
  }

  /// The raid takes what is left of the camp while the player watches the squad; the camera goes to the camp, and the
  /// defeat screen comes up.
  void LoseTheCamp() {
    // An ASSERT that fails in here or in SendSquadAway leaves only that helper; the calling test
    // still runs on, so its later failures may stem from the first one.
    SendSquadAway();
    const Vec3 camp = base->object()->position();
    // The camera is first sent away from the camp; otherwise finding it there after the defeat
    // would show nothing.
    CameraGestureControl::Instance()->FocusPosition(Vec3(-30, 0, 20));
    RunFrames(2);
    ASSERT_GT(OffCentre(camp), 20) << "the camp is out of view";
    // The hit is sized 30 short of what the camp has, so that the raiders and not this call bring
    // it down, and soon.
    Hit(base, base->hitPoint()->value() - 30);
    Raid(camp + Vec3(3, 0, 3), 3);
    // Waits for any end of the stage, and the next line says which; a wrong ending thus fails at
    // once and not after the whole limit.
    ASSERT_TRUE(AdvanceUntil([] { return StageDataManager::Instance()->gameState() != GameState::Normal; }, 60));
    EXPECT_EQ(StageDataManager::Instance()->gameState(), GameState::BaseDestroyed);
    RunFrames(3);
    // Three frames after the fall the camera must be within half a unit, so it has to jump to the
    // camp, not glide there slowly.
    EXPECT_LT(OffCentre(camp), 0.5f) << "the camera is on the camp";
    ASSERT_TRUE(AdvanceUntil([] { return Shows("Try again"); }, 30));
  }

  Handle<Entity> base;
};

TEST_F(DefeatPlayTest, IdleHeroesBesideTheCampDriveOffItsRaidersByThemselves) {
  // The squad stands about the camp as it landed; the raid comes at the camp from the ridge, its hunters shooting
  // from afar.
  const Vec3 camp = base->object()->position();
  List<Handle<Entity>> raiders = Raid(camp + Vec3(8, 0, 9), 3);
  for (int i = 0; i < 2; ++i) {
    const Handle<Unit> hunter = SpawnEntity<Unit>("bogling_hunter", camp + Vec3(10 + i, 0, 11), 1);
    hunter->commandReceiver->IssueAttackCommand(base);
    raiders.Add(hunter);
  }
  int mostFighting = 0;
  // Eighty steps of 0.5 make 40 in all. The fight is sampled at every step because heroes begin
  // and stop attacking at different times, and the greatest number seen at once is what counts.
  for (int step = 0; step < 80; ++step) {
    Advance(0.5);
    const int fighting = Heroes().CountIf([](Handle<Unit> hero) { return hero->entityState().starts_with("Attack"); });
    mostFighting = std::max(mostFighting, fighting);
  }
  EXPECT_GE(mostFighting, 2) << "the heroes beside the camp take on the raid by themselves";
  // A handle whose raider has been removed is false and counts as dead.
  EXPECT_TRUE(raiders.All([](Handle<Entity> raider) { return !raider || raider->isDead(); })) << "the raid is over";
  EXPECT_EQ(StageDataManager::Instance()->gameState(), GameState::Normal) << "the camp stands";
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, TheCampFallingLosesTheStageAndTheDefeatScreenSaysWhyAndLeadsHome) {
  LoseTheCamp();
  const List<std::string> texts = ShownTexts();
  // Other texts may be on the screen as well; these have to be among them.
  EXPECT_THAT(texts, testing::IsSupersetOf({"Defeat", "3  Gull Cove", "The camp was destroyed.", "Leave"}));
  EXPECT_THAT(texts, testing::Contains(testing::StartsWith("The squad held out until day 0")));
  EXPECT_THAT(texts, testing::Contains(testing::HasSubstr("the 5 energy that this try cost")));
  EXPECT_EQ(Time::scale(), 0) << "the stage stands still behind it";
  TapText("Leave");
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::active()->name() == "recruitIslandScene"; }, 60));
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, ADialogueLeftUnreadAsTheCampFallsDoesNotHoldOffTheDefeat) {
  SendSquadAway();
  // A line of the story that stops the stage until it is read, begun just as the raid breaks the camp.
  const auto dialogue = MakeRef<DialogActionParams>();
  dialogue->msg = {"Hold the camp!"};
  dialogue->pause = true;
  TriggerActions::ShowDialogue(dialogue, {nullptr, [] {}}, false);
  RunFrames(2);
  // Shows that the pause was in force before the camp falls; without it the test would not touch
  // the case it is about.
  ASSERT_EQ(Time::scale(), 0) << "the dialogue stops the stage";
  // One more than the camp has left, so a single hit is enough and no raid is needed, which could
  // not move in stopped time.
  Hit(base, base->hitPoint()->value() + 1);
  RunFrames(3);
  ASSERT_EQ(StageDataManager::Instance()->gameState(), GameState::BaseDestroyed);
  // Nothing taps the dialogue, so the defeat has to clear it and come up while the story still
  // waits to be read.
  EXPECT_TRUE(AdvanceUntil([] { return Shows("Try again"); }, 30)) << "the defeat comes without a tap";
  EXPECT_TRUE(Shows("The camp was destroyed."));
  EXPECT_FALSE(Shows("Hold the camp!"));
  TapText("Leave");
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::active()->name() == "recruitIslandScene"; }, 60));
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, TheCampFallingInACutSceneStillEndsInADefeatThatTakesTaps) {
  SendSquadAway();
  // The story takes the camera and the player's hands, as the cove's landfall does, and the camp falls before it
  // gives them back.
  const auto trigger = MakeRef<TriggerData>();
  trigger->id = "landfall";
  const auto cutscene = MakeRef<SetCutsceneModeActionParams>();
  // The routine is left running and nothing here ends the cut scene, so the player's input is
  // still off when the camp falls.
  TriggerManager::Instance()->StartRoutine(TriggerActions::SetCutsceneMode(trigger, cutscene));
  RunFrames(2);
  ASSERT_FALSE(StageDataManager::Instance()->EnablePlayerInput());
  Hit(base, base->hitPoint()->value() + 1);
  ASSERT_TRUE(AdvanceUntil([] { return Shows("Try again"); }, 30)) << "the defeat comes";
  EXPECT_TRUE(Shows("The camp was destroyed."));
  // The button must answer although input was taken away; reaching the hub below proves that the
  // tap was heard.
  TapText("Leave");
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::active()->name() == "recruitIslandScene"; }, 60));
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, TheCampIsLostAsSurelyOnceItIsEnlargedPackedOntoItsWagonOrUnpackedAgain) {
  // Each change makes the camp anew from another row; the new one is the camp whose fall loses the stage.
  const std::function<Handle<Entity>()> changes[] = {
      [] {
        const Handle<Entity> banner = EntityManager::Instance()->TransformationFacility();
        // No wait follows, so the larger camp has to be in place when this call returns; the loop
        // below rejects the old one.
        banner->GetComponent<SurvivalProductionFacility>()->UpgradeTargetFacility();
        return EntityManager::Instance()->BaseStation();
      },
      [this] {
        EXPECT_TRUE(base->commandReceiver->IssueTransformToCarCommand());
        EXPECT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->MainCampCar()); }, 30));
        return EntityManager::Instance()->MainCampCar();
      },
      [this] {
        EXPECT_TRUE(base->commandReceiver->IssueTransformToCarCommand());
        EXPECT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->MainCampCar()); }, 30));
        // Where it stood, once the squad has made room.
        SendSquadAway();
        // Looked up after the walk, just before the order, which asks for the very place where the
        // wagon stands.
        const Handle<Entity> wagon = EntityManager::Instance()->MainCampCar();
        EXPECT_TRUE(wagon->commandReceiver->IssueTransformToBaseCommand(wagon->object()->position()));
        EXPECT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->BaseStation()); }, 30));
        return EntityManager::Instance()->BaseStation();
      },
  };
  // Each round changes the camp, destroys the result and starts a new try, so the next change
  // begins from a fresh first camp.
  for (const auto& change : changes) {
    const Handle<Entity> camp = change();
    // A change that did nothing would hand back the old camp, whose fall loses the stage anyway
    // and would hide the fault.
    ASSERT_TRUE(camp && camp != base);
    RunFrames(2);
    Hit(camp, camp->hitPoint()->value() + 1);
    RunFrames(3);
    EXPECT_EQ(StageDataManager::Instance()->gameState(), GameState::BaseDestroyed) << camp->entityConfigId();
    ASSERT_TRUE(AdvanceUntil([] { return Shows("Try again"); }, 30)) << camp->entityConfigId();
    EXPECT_TRUE(Shows("The camp was destroyed.")) << camp->entityConfigId();
    TapText("Try again");
    ASSERT_TRUE(AdvanceUntil([] { return NewTryUnderWay(); }, 60));
    // The changes reach the camp through this handle, which still names the one from the lost try
    // until it is read again.
    base = EntityManager::Instance()->Base();
  }
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, AStageSavedMidChangeOfItsCampIsLostWithTheCampItGoesOnWith) {
  // Saved with the camp half raised, packed onto its wagon, or packed and then unpacked after the resume: the camp
  // that the resumed stage makes, and each one made from it afterwards, loses the stage when it falls.
  const auto pack = [this] {
    EXPECT_TRUE(base->commandReceiver->IssueTransformToCarCommand());
    EXPECT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->MainCampCar()); }, 30));
  };
  // The base handle is left alone here, so the check in the loop compares the resumed camp with
  // the one from before the save.
  const auto resume = [this] {
    SaveAndResume();
    ASSERT_TRUE(AdvanceUntil([] { return CharacterControlManager::Exists() && !Heroes().empty(); }));
  };
  const std::function<Handle<Entity>()> changes[] = {
      [&] {
        SurvivalProductionFacility& banner =
            *EntityManager::Instance()->TransformationFacility()->GetComponent<SurvivalProductionFacility>();
        // The camp's store is given exactly what the upgrade takes, so that queueing it cannot
        // fail for want of goods.
        SurvivalMainCamp::Instance()->AddItemCollection(banner.GetUpgrade()->ingredients);
        EXPECT_TRUE(banner.AddRecipeToQueue(banner.GetUpgrade(), SurvivalMainCamp::Instance()));
        // Long enough for the work to begin and too short for it to end; the state checked next
        // confirms that the save falls in the middle.
        Advance(2);
        EXPECT_EQ(base->entityState(), "BaseUpgrading");
        resume();
        // Waits for the row of the enlarged camp, because the half-raised one must finish after
        // the resume before it can be struck.
        EXPECT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("base_station2").empty(); }, 40));
        return EntityManager::Instance()->BaseStation();
      },
      [&] {
        pack();
        resume();
        return EntityManager::Instance()->MainCampCar();
      },
      [&] {
        pack();
        resume();
        // The squad clears the ground after the resume, as it would otherwise stand where the camp
        // is to unfold.
        SendSquadAway();
        const Handle<Entity> wagon = EntityManager::Instance()->MainCampCar();
        EXPECT_TRUE(wagon && wagon->commandReceiver->IssueTransformToBaseCommand(wagon->object()->position()));
        EXPECT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->BaseStation()); }, 30));
        return EntityManager::Instance()->BaseStation();
      },
  };
  for (const auto& change : changes) {
    const Handle<Entity> camp = change();
    ASSERT_TRUE(camp && camp != base);
    RunFrames(2);
    // Replacing a camp takes the old one away, and that must not be mistaken for its destruction.
    ASSERT_EQ(StageDataManager::Instance()->gameState(), GameState::Normal) << "the change itself loses nothing";
    Hit(camp, camp->hitPoint()->value() + 1);
    RunFrames(3);
    EXPECT_EQ(StageDataManager::Instance()->gameState(), GameState::BaseDestroyed) << camp->entityConfigId();
    ASSERT_TRUE(AdvanceUntil([] { return Shows("Try again"); }, 30)) << camp->entityConfigId();
    EXPECT_TRUE(Shows("The camp was destroyed.")) << camp->entityConfigId();
    TapText("Try again");
    ASSERT_TRUE(AdvanceUntil([] { return NewTryUnderWay(); }, 60));
    base = EntityManager::Instance()->Base();
  }
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, AResumedStageIsStillLostWithItsCamp) {
  // The camp that a resumed stage makes from its record is lost as the first was.
  Advance(5);
  SaveAndResume();
  ASSERT_TRUE(AdvanceUntil([] { return CharacterControlManager::Exists() && !Heroes().empty(); }));
  // LoseTheCamp hits and raids whatever this handle names, so it must be the camp made by the
  // resume.
  base = EntityManager::Instance()->Base();
  LoseTheCamp();
  EXPECT_TRUE(Shows("The camp was destroyed."));
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, TryAgainPaysForANewTryAndStartsTheIslandAfresh) {
  LoseTheCamp();
  // Read after the loss, so the difference below is the price of the retry alone: 30 would become
  // 25.
  const int energy = PlayerSaveManager::Instance()->Stamina();
  TapText("Try again");
  // Checked before any frame is advanced, so the energy has to be taken by the tap itself.
  EXPECT_EQ(PlayerSaveManager::Instance()->Stamina(), energy - 5);
  ASSERT_TRUE(AdvanceUntil([] { return NewTryUnderWay(); }, 60));
  EXPECT_EQ(StageDataManager::Instance()->gameState(), GameState::Normal);
  const Handle<Entity> camp = EntityManager::Instance()->Base();
  ASSERT_TRUE(camp);
  EXPECT_GT(camp->hitPoint()->NormalizedValue(), 0.99f) << "a new camp";
  EXPECT_EQ(EntitiesOfRow("base_station1").count(), 1) << "and only that one";
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, TryAgainWithTooLittleEnergyOffersTheVideoForTheNextTry) {
  LoseTheCamp();
  // Two is below the price of 5, so the retry cannot be paid for with energy.
  PlayerSaveManager::Instance()->SetStamina(2);
  TapText("Try again");
  ASSERT_TRUE(Shows("Not enough energy")) << Join(ShownTexts(), " | ");
  TapText("Watch video");
  Advance(6);
  // The tap is made only if a confirmation is showing; the test passes through with or without
  // one.
  if (Shows("OK")) TapText("OK");
  ASSERT_TRUE(AdvanceUntil([] { return NewTryUnderWay(); }, 60)) << "the video pays for the try";
  // Still 2: the video stands in for the price, neither adding energy nor taking what was left.
  EXPECT_EQ(PlayerSaveManager::Instance()->Stamina(), 2) << "and the energy is left as it was";
  EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(DefeatPlayTest, TheSquadFallingIsTheReasonGivenWhenTheCampStands) {
  // The camp is not touched, so the only reason left for the defeat is the squad.
  for (const Handle<Unit>& hero : Heroes()) Hit(hero, hero->hitPoint()->value() + 1);
  ASSERT_TRUE(AdvanceUntil([] { return Shows("Try again"); }, 30));
  EXPECT_TRUE(Shows("The whole squad has fallen.")) << Join(ShownTexts(), " | ");
  EXPECT_THAT(errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tide
