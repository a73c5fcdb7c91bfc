/*
 * Plays whole stages the way a player does, from the profile's entry through the loading screen to
 * victory, defeat or a killed run, and checks what the save files and the profile hold afterwards.
 * Start asks for a new stage and Resume for the saved one; both wait until the scene is loaded.
 * Crash turns saving off before it restarts, so the next Resume sees just what had reached the
 * disk. Many tests therefore wait for an autosave, change something more, crash, and look at which
 * of the values comes back.
 */
#include "engine/base/workers.h"
#include "engine/fog/fog_of_war.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/files/file_io.h"
#include "game/core/files/save_file_handler.h"
#include "game/core/random_util.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/startup/game_initialization.h"
#include "game/data/stages/stage_config.h"
#include "game/debug/menu/on_gui_debug_manager.h"
#include "game/debug/stage/basic_island_test.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/records/data_synchronizer_group.h"
#include "game/world/records/entity_data.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/profile_test.h"

namespace tide {
namespace {

using GameState = StageData::GameState;
using testing::ElementsAre;

constexpr const char* kStage = "ledger_one";

/// A record that may be tied to itself, which no save can hold.
class KnotData : public IComponentData {
  REFLECTED(KnotData, IComponentData)

 public:
  Ref<KnotData> next;
};
REFLECT(KnotData) { FIELD(next); }

/// Enters stages as the menus do: through the profile and the loading screen.
class StageFlowTest : public ProfileTest {
 protected:
  StageFlowTest() { profile().RevealStage(kStage); }

  static StageDataManager& stage() { return *StageDataManager::Instance(); }
  static StageSaveManager& saves() { return *StageSaveManager::Instance(); }
  static StageStateManager& state() { return *StageStateManager::Instance(); }
  std::string SavePath(int savePoint = 0) const { return PathOf(StageSaveManager::GetSaveFileName(kStage, savePoint)); }

  bool Request(bool newStage, const std::string& stageId = kStage) {
    const auto args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    // Subscribed before the entry, since a stage saved with its base destroyed ends while it is
    // still resuming.
    state().OnStageCompleted.AddOnce(this, &StageFlowTest::OnCompleted);
    return profile().EnterStage(args, true, newStage);
  }
  void AwaitLoading() { ASSERT_TRUE(AdvanceUntil(&SceneLoadingManager::sceneLoaded)); }
  void Start(const std::string& stageId = kStage) {
    ASSERT_TRUE(Request(true, stageId));
    AwaitLoading();
  }
  void Resume() {
    ASSERT_TRUE(Request(false));
    AwaitLoading();
  }
  /// Ends the run without a last save of the stage.
  void Crash() {
    // Restart alone writes a running stage on its way out, and tests that want that save call it
    // directly. With saving off, the file stays as the last save left it.
    saves().enableSaveLoad = false;
    Restart();
  }

  List<CompleteStageArgs> results_;

 private:
  void OnCompleted(const CompleteStageArgs& args) { results_.Add(args); }
};

TEST_F(StageFlowTest, AStageIsAutosavedAndResumedAfterACrash) {
  // Entry costs 5: with 4 it is refused, with 10 it leaves 5. The refused second tap takes
  // nothing, and neither does the resume later on.
  profile().SetStamina(4);
  EXPECT_FALSE(Request(true));
  profile().SetStamina(10);
  EXPECT_TRUE(Request(true));
  EXPECT_FALSE(Request(true)) << "a second tap";
  AwaitLoading();
  EXPECT_EQ(SavedProfile()->stamina, 5);
  EXPECT_EQ(SavedProfile()->lastPlayingStageId, kStage);
  EXPECT_TRUE(saves().isNewSave() && !stage().isNewGame());
  EXPECT_TRUE(FindObject("Driftwood"));
  EXPECT_EQ(stage().fogOfWar()->mapSize, 171);
  EXPECT_EQ(stage().fogOfWar()->mapResolution, (Vec2Int{75, 75}));

  stage().SetFood(12);
  // Drawn before the autosave, so the saved counter covers this id and the resumed stage must
  // answer the next one.
  const int lastId = stage().NewEntityId();
  stage().StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount = -1;
  stage().fogOfWar()->Unfog({0, 0}, {75, 75});
  EXPECT_FALSE(Files::Exists(SavePath()));
  ASSERT_TRUE(AdvanceUntil([&] { return Files::Exists(SavePath()); }, 6));
  // The state of the random generator goes into the save. This draw happens after it, so the
  // resumed run must draw the same number again, just as food falls back from 99 to 12.
  const int nextDraw = RandomUtil::Random().Next();
  stage().SetFood(99);

  Crash();
  Resume();
  EXPECT_EQ(profile().Stamina(), 5);
  EXPECT_FALSE(saves().isNewSave());
  EXPECT_FALSE(FindObject("Driftwood"));
  EXPECT_EQ(saves().GetSaveFileVersion(), "1.0.0");
  EXPECT_EQ(stage().Food(), 12);
  EXPECT_EQ(stage().NewEntityId(), lastId + 1);
  EXPECT_EQ(stage().StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount, 0);
  EXPECT_FALSE(stage().fogOfWar()->IsInCompleteFog({}));
  EXPECT_EQ(RandomUtil::Random().Next(), nextDraw);
}

TEST_F(StageFlowTest, TheIdCountersOfADamagedSavePointNeverOverflow) {
  Start();
  StageData& data = *stage().GetStageData();
  const std::pair<int StageData::*, int (StageDataManager::*)()> counters[] = {
      {&StageData::entityIdCounter, &StageDataManager::NewEntityId},
      {&StageData::itemIdCounter, &StageDataManager::NewItemId},
      {&StageData::triggerIdCounter, &StageDataManager::NewTriggerId},
      {&StageData::genericIdCounter, &StageDataManager::NewGenericId},
  };
  for (const auto& [counter, draw] : counters) {
    // Each counter is pushed to the largest int. A draw must then throw and leave the counter
    // where it is, since there is no higher id to hand out.
    const int before = std::exchange(data.*counter, std::numeric_limits<int>::max());
    EXPECT_THROW((stage().*draw)(), Error) << "an id past the top of the range";
    EXPECT_EQ(data.*counter, std::numeric_limits<int>::max());
    // Put back, so that the autosave further down carries one damaged counter, the -5, and not
    // four.
    data.*counter = before;
  }
  stage().GetStageData()->entityIdCounter = -5;
  ASSERT_TRUE(AdvanceUntil([&] { return Files::Exists(SavePath()); }, 6));
  Crash();
  Resume();
  ExpectError("entityIdCounter -5 is below 0");
  EXPECT_GT(stage().NewEntityId(), 0);
}

// A counter that lags behind the ids in its save point could hand out an id twice, and one thing
// would take the place of another. Each kind is therefore saved with a counter that is too low,
// first -4 and then one below the last id, and the resume must report it and count on from the
// highest id restored.
TEST_F(StageFlowTest, ACounterBehindTheIdsOfItsSavePointCountsOnAfterThem) {
  // The counter's name is needed for the message the resume logs; make and ids let one body check
  // items, triggers and status effects alike.
  struct Kind {
    const char* counter;
    int StageData::* field;
    /// Makes one of the kind and answers its id.
    std::function<int()> make;
    std::function<std::set<int>()> ids;
  };
  const auto unitEffects = [] {
    std::set<int> ids;
    for (const Handle<Unit> unit : EntityManager::Instance()->GetUnits({})) {
      for (const Ref<StatusEffect>& effect : unit->effectHandler()->statusEffectList) ids.insert(effect->data->id);
    }
    return ids;
  };
  const Kind kinds[] = {
      {"itemIdCounter", &StageData::itemIdCounter,
       [] { return ParseInt(SurvivalItemManager::Instance()->CreateItem("sword")->id); },
       [] {
         std::set<int> ids;
         for (const auto& [id, item] : SurvivalItemManager::Instance()->itemDict()) ids.insert(ParseInt(item->id));
         return ids;
       }},
      {"triggerIdCounter", &StageData::triggerIdCounter,
       [] {
         const Ref<TriggerConfig> dormant =
             StageStateManager::Instance()->currentStage->stageSettings->FindTrigger("dormant");
         return ParseInt(TriggerManager::Instance()->CreateTrigger(dormant)->id);
       },
       [] {
         std::set<int> ids;
         for (const auto& [id, trigger] : TriggerManager::Instance()->ActiveTriggers()) ids.insert(ParseInt(id));
         return ids;
       }},
      {"genericIdCounter", &StageData::genericIdCounter,
       [] {
         const Handle<Entity> wolf = RTSExtensions::GetRootEntity(
             EntityFactory::Default()->CreateEntityWithConfig("wolf", -1, {4, 0, 4}, true));
         const auto effect = MakeRef<StatusEffect>("test_lasting_speed", wolf);
         EXPECT_TRUE(wolf->effectHandler()->AddStatus(effect));
         return effect->data->id;
       },
       unitEffects},
  };
  for (const Kind& kind : kinds) {
    for (const bool negative : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", kind.counter, negative ? "below 0" : "behind"));
      Start();
      kind.make();
      const int last = kind.make();
      // Taken before the counter is damaged: this is the set the resume has to bring back in full.
      const std::set<int> saved = kind.ids();
      ASSERT_TRUE(saved.contains(last));
      (*stage().GetStageData()).*kind.field = negative ? -4 : last - 1;
      saves().Save();
      Crash();
      Resume();
      ExpectError(fmt::format("{} {} is {}", kind.counter, negative ? -4 : last - 1,
                              negative ? "below 0" : "behind the ids it restores"));
      EXPECT_EQ(kind.ids(), saved);
      const int made = kind.make();
      EXPECT_GT(made, *saved.rbegin()) << "counts on after the highest restored";
      // Say ids 1 and 2 are restored and 3 is made: the set must then be 1, 2, 3. Had the new one
      // reused an id, the set would be no larger than before.
      std::set<int> now = saved;
      now.insert(made);
      EXPECT_EQ(kind.ids(), now) << "every restored one is still there, beside the new one";
      Crash();
    }
  }
}

TEST_F(StageFlowTest, ADamagedSavePointIsKeptAsideAndTheStagePlaysAnew) {
  Start();
  // Stops at the first autosave, so there is no earlier generation to fall back on and the stage
  // has to begin anew.
  ASSERT_TRUE(AdvanceUntil([&] { return Files::Exists(SavePath()); }, 6));
  Crash();
  // One text fails at the container around it, the other opens well and then breaks off inside its
  // JSON.
  for (const std::string& damage : {std::string("not a container"), FileIO::EncodeContainer(R"({"entities": )")}) {
    Files::Write(SavePath(), damage);
    Resume();
    EXPECT_TRUE(saves().isNewSave()) << damage;
    EXPECT_EQ(Files::Read(SavePath() + ".damaged1"), damage) << "kept, not written over by the next autosave";
    Files::Delete(SavePath() + ".damaged1");
    TakeErrors("");
    Crash();
  }
}

TEST_F(StageFlowTest, ADamagedSavePointGoesOnFromTheOneBeforeItAndANewStageNeverDoes) {
  const std::string previous = SavePath() + SaveFileHandlerBase::kPreviousSuffix;
  Start();
  stage().SetFood(12);
  ASSERT_TRUE(AdvanceUntil([&] { return Files::Exists(SavePath()); }, 6));
  // Food 12 is in the first autosave and 30 in the second, so the number read after the damage
  // tells which of the two files was used.
  stage().SetFood(30);
  ASSERT_TRUE(AdvanceUntil([&] { return Files::Exists(previous); }, 6)) << "the second autosave keeps the first";
  Crash();

  const std::string damage = FileIO::EncodeContainer(R"({"entities": )");
  Files::Write(SavePath(), damage);
  Resume();
  EXPECT_FALSE(saves().isNewSave());
  EXPECT_EQ(stage().Food(), 12) << "the state before the last write, not a new stage";
  EXPECT_EQ(Files::Read(SavePath() + ".damaged1"), damage);
  TakeErrors("");
  Crash();

  // A new stage deletes both generations, so that a damage of its first save point can never bring back the old run.
  Start();
  EXPECT_FALSE(Files::Exists(previous));
  EXPECT_TRUE(saves().isNewSave());
}

TEST_F(StageFlowTest, ASavePointDeletedWhileTheStageLoadsIsNotRestoredFromTheFileReadBeforeIt) {
  Start();
  stage().SetFood(12);
  ASSERT_TRUE(AdvanceUntil([&] { return Files::Exists(SavePath()); }, 6));
  Crash();
  // The save point is read while the scene is set up; it is deleted after that, before the restore takes it.
  SceneLoadingManager::Instance()->SceneLoaded.Add(
      this, [] { StageSaveManager::DeleteSavePoint(SavePoint::kRunning, kStage); });
  Resume();
  EXPECT_FALSE(Files::Exists(SavePath()));
  EXPECT_TRUE(saves().isNewSave());
  // The 12 had already been read when the file was deleted, so another value shows that the
  // earlier reading was dropped.
  EXPECT_NE(stage().Food(), 12);
}

TEST_F(StageFlowTest, TheSquadStartsOnACircleAndComesBackFromTheSave) {
  StageConfig& row = *tables().stageConfig[kStage];
  row.characterSlot = 2;
  profile().SetSelectedCharacters({});
  EXPECT_FALSE(profile().EnterStage(row, true, true));

  row.presetCharacters = {"ledger_bo"};
  // The preset and the choice make four entries, but ledger_bo and ledger_ann each come twice, so
  // two heroes are left for the two slots.
  profile().SetSelectedCharacters({"ledger_ann", "ledger_bo", "ledger_ann"});
  const auto places = [] {
    return EntityManager::Instance()->GetUnits({}).Select([](Handle<Unit> hero) { return hero->object()->position(); });
  };
  // Opposite points of a circle of radius 2 around (5, 0, 5). ElementsAre also fixes the order, so
  // the heroes must come back in it.
  const auto onTheCircle = ElementsAre(IsNear({7, 0, 5}, 0.3f), IsNear({3, 0, 5}, 0.3f));
  ASSERT_TRUE(profile().EnterStage(row, true, true));
  AwaitLoading();
  EXPECT_THAT(places(), onTheCircle);

  Restart();
  Resume();
  EXPECT_THAT(places(), onTheCircle);
}

TEST_F(StageFlowTest, RestoreStepsRunByPriorityAndLateOnesAtOnce) {
  std::string trace;
  const auto step = [&](std::string name) {
    return StageSaveManager::RestoreHandler(this, [&trace, name] { trace += name + " "; });
  };
  // One handler object is registered twice. The second call moves it from 3 to 7 instead of adding
  // a second run, which is why it comes after entity.
  const StageSaveManager::RestoreHandler moved = step("moved");
  // The steps are registered once the scene is up, while the restore has yet to run them. The
  // general event comes before the first step and the restored one after the last.
  SceneLoadingManager::Instance()->SceneLoaded.Add(this, [&] {
    saves().OnSaveRestored.Add(this, [&] { trace += "restored "; });
    saves().OnGeneralDataLoaded.Add(this, [&] { trace += "general "; });
    saves().AddSaveRestoreRoutine(moved, 3);
    saves().AddSaveRestoreRoutine({this,
                                   [&] {
                                     // Added while the step at 99 runs, with 5 long past, so it
                                     // runs on the spot and writes its name before trigger does.
                                     saves().AddSaveRestoreRoutine(step("spawn"), 5);
                                     trace += "trigger ";
                                     Runtime::Current().SetPaused(true);
                                     Runtime::Current().SetPaused(false);
                                   }},
                                  99);
    saves().AddSaveRestoreRoutine(moved, 7);
    saves().AddSaveRestoreRoutine(step("entity"), 5);
  });
  Start();
  // Once the restore is over, a step of priority 6 still runs at once, whereas one of 10000 is not
  // run.
  saves().AddSaveRestoreRoutine(step("never"), 10000);
  saves().AddSaveRestoreRoutine(step("late"), 6);
  EXPECT_EQ(trace, "general entity moved spawn trigger restored late ");
  EXPECT_FALSE(Files::Exists(SavePath())) << "a pause during the restore must write nothing";
}

TEST_F(StageFlowTest, AVictoryPaysItsRewardsOnce) {
  Start();
  stage().GetStageData()->stageRewardMultiplier = 1.5f;
  stage().GetStageData()->bonusReward->Add(GameReward({CurrencyType::Coin, 2}));
  state().DebugVictory({true, true});
  // The stage is already won, so a second victory and a game over must add no result.
  state().Victory(false);
  state().GameOver();
  ASSERT_EQ(results_.count(), 1);
  EXPECT_TRUE(results_[0].completionData->victory && results_[0].completionData->firstTime);
  // Longer than the 6 s in which an autosave is due elsewhere, and Restart would save a running
  // stage as well.
  Advance(6);
  Restart();
  EXPECT_FALSE(Files::Exists(SavePath())) << "a finished stage is not saved";

  const Ref<StageCompletionData> result = profile().GetStageCompletionData(kStage);
  // Twice in this run and once more after a restart, the reward is asked for three times and paid
  // once.
  for (int i = 0; i < 2; ++i) profile().ProcessStageReward(kStage);
  Restart();
  profile().ProcessStageReward(kStage);
  EXPECT_EQ(profile().Gem(), 50);
  // The plain 7 coins times 1.5 give 10.5, cut to 10; the bonus of 2 times 1.5 gives 3.
  EXPECT_EQ(profile().Coin(), 10 + 3);
  EXPECT_EQ(profile().CharacterExp(), 15);
  EXPECT_EQ(profile().EventToken(), 3);
  EXPECT_EQ(profile().DailyStageCompleted(), 1);
  EXPECT_TRUE(profile().IsStageClearedBefore(kStage) && profile().IsStageRevealed("ledger_two"));

  result->boostedCoinReward = true;
  // Boosting pays the same 13 coins once more, and the repeated call adds nothing, which makes 26.
  for (int i = 0; i < 2; ++i) profile().ProcessStageBoostedReward(*result);
  EXPECT_EQ(profile().Coin(), 26);

  Start();
  state().DebugVictory({true, false, true});
  profile().ProcessStageReward(kStage);
  // A replay pays its 7 coins, from 26 to 33, but no gems. The 100 event tokens come with the
  // third flag, which the first run did not set.
  EXPECT_EQ(profile().Gem(), 50);
  EXPECT_EQ(profile().Coin(), 33);
  EXPECT_EQ(profile().EventToken(), 103);
}

TEST_F(StageFlowTest, AKillOnTheWayFromAVictoryToItsResultNeitherPaysTwiceNorLosesTheReward) {
  const StageCategory category = tables().stageConfig[kStage]->category;
  profile().SetStamina(100);
  // Killed once the result is stored, and once it is paid but before the save points are deleted.
  for (const bool paid : {false, true}) {
    SCOPED_TRACE(paid ? "killed after paying" : "killed before paying");
    // The profile lives on from one round to the next, so coins are compared with the round's
    // start. Gems stay at 50 in both, as the stage is cleared for the first time just once.
    const int coins = profile().Coin();
    Start();
    ASSERT_TRUE(AdvanceUntil([&] { return Files::Exists(SavePath()); }, 6));
    state().Victory(false);
    if (paid) profile().ProcessStageReward(kStage);
    Crash();

    // The next start offers to carry on with what the profile names, and the result screen pays what it finds.
    if (SavedProfile()->lastPlayingStageIdsByCategory.Contains(category)) {
      EXPECT_FALSE(paid) << "a paid victory is offered to carry on with";
      Resume();
      EXPECT_EQ(stage().gameState(), GameState::Normal);
      state().Victory(false);
      profile().ProcessStageReward(kStage);
      // The save point goes last, after the payment, so a kill in between leaves the paid case
      // that the second round covers.
      state().DeleteCurrentSave();
    } else {
      EXPECT_TRUE(paid) << "an unpaid victory is not offered";
      EXPECT_EQ(SavedProfile()->lastPlayingStageId, "");
      EXPECT_TRUE(Files::Exists(SavePath())) << "the kill came before the save point was deleted";
    }
    EXPECT_EQ(profile().Coin() - coins, 7) << "the replay reward, once";
    EXPECT_EQ(profile().Gem(), 50) << "the first clear, once";
    EXPECT_EQ(SavedProfile()->coin, profile().Coin());
    Start();
    EXPECT_TRUE(saves().isNewSave()) << "entered again, the stage starts anew";
    EXPECT_FALSE(Files::Exists(SavePath())) << "and the save point from before the victory is gone";
    Crash();
  }
}

TEST_F(StageFlowTest, ADoubleRewardIsSpentByItsVictoryAndAnIdleStagePaysForWhatWasGathered) {
  const auto pick = MakeRef<DailyEventStageData>();
  pick->groupId = "ledger_event";
  pick->isDoubleReward = true;
  profile().SetNewPickedSpecialGameModeStages({{0, {pick}}});
  profile().RevealStage("ledger_easy");
  tables().stageConfig["ledger_easy"]->type = StageType::Idle;

  // The first win pays double, 7 times 2. The pick is then used up, and the second win adds the
  // plain 7 for 21 in all.
  for (int coins : {14, 21}) {
    Start("ledger_easy");
    stage().IncrementResourceGatheredCount("ledger_shell", 2.9f);
    state().Victory(false);
    profile().ProcessStageReward("ledger_easy");
    EXPECT_EQ(profile().Coin(), coins);
  }
  EXPECT_EQ(profile().IdleToken(), 2 * 6);
  EXPECT_EQ(profile().DailyEventCompleted(), 2);
}

TEST_F(StageFlowTest, AStageSavedWithItsBaseDestroyedEndsAsItResumes) {
  for (bool disableGameOver : {false, true}) {
    Start();
    stage().SetGameState(GameState::BaseDestroyed);
    // With the base gone this victory must not take. A finished stage is not saved, and the resume
    // below needs the save.
    state().Victory(false);
    Restart();
    // The same saved state ends in two ways: as an instant loss that pays nothing, or, where game
    // over is disabled, as a victory worth 7 coins.
    tables().stageConfig[kStage]->disableGameOver = disableGameOver;
    results_.clear();
    Resume();
    ASSERT_EQ(results_.count(), 1);
    EXPECT_EQ(results_[0].completionData->victory, disableGameOver);
    EXPECT_EQ(results_[0].instant, !disableGameOver);
    profile().ProcessStageReward(kStage);
    EXPECT_EQ(profile().IsStageClearedBefore(kStage), disableGameOver);
    EXPECT_EQ(profile().Coin(), disableGameOver ? 7 : 0);
  }
}

TEST_F(StageFlowTest, ADamagedSavePointStillEndsTheLoadingScreen) {
  // The texts break at different steps: the container, the JSON inside it, the type of the stage
  // record, the fog data, the entities, and a string in the stage record. In every case the
  // loading screen has to end and the stage must still know which one was entered.
  const std::string damaged[] = {
      "noise",
      FileIO::EncodeContainer(Bytes{1}),
      FileIO::EncodeContainer(R"({"GeneralData": {"StageData")"),
      FileIO::EncodeContainer(R"({"GeneralData": {"StageData": null}})"),
      FileIO::EncodeContainer(R"({"GeneralData": {"StageData": {"$type": "EnterStageArgs"}}})"),
      FileIO::EncodeContainer(R"({"GeneralData": {"StageData": {"$type": "StageData", "fogOfWarData": "AAAA"}}})"),
      FileIO::EncodeContainer(R"({"EntityData": {"1": {"$type": "EntityData", "entityConfigId": "sunken"}, "2": 5}})"),
      FileIO::EncodeContainer(R"({"GeneralData": {"StageData": {"$type": "StageData", "id": "tide\uDE00"}}})")};
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    Files::Write(SavePath(), content);
    Resume();
    // Damaged deep inside a text that reads well up to there, it fails where the parser finds the fault.
    if (content == damaged[std::size(damaged) - 1]) {
      ExpectError("column 70: syntax error while parsing value - invalid string: surrogate");
    } else {
      EXPECT_GT(TakeErrors(""), 0);
    }
    EXPECT_EQ(stage().enterStageArgs()->stageId, kStage);
    EXPECT_FALSE(stage().isNewGame());
  }
}

TEST_F(StageFlowTest, SaveOperationsTakeEffectInOrderAndAFailedOneLeavesThePreviousFile) {
  Start();
  saves().AutoSave();
  // Asked for after the autosave, the deletion must win; a save still under way may not bring the
  // file back.
  StageSaveManager::DeleteSavePoint(0);
  RunFrames();
  EXPECT_FALSE(Files::Exists(SavePath()));

  saves().AutoSave();
  stage().SetFood(5);
  // This save holds 5 and must land after the autosave asked for just before it, which holds the
  // older food.
  saves().Save();
  stage().SetFood(6);
  // From here on each attempt fails while the records are gathered. Food 6 is therefore lost and
  // the file with 5 stays.
  saves().SaveGameData.Add(this, [] { throw Error("no record"); });
  Advance(11);
  EXPECT_EQ(TakeErrors("no record"), 2) << "the autosave keeps trying";
  Crash();
  Resume();
  EXPECT_EQ(stage().Food(), 5);
}

TEST_F(StageFlowTest, AnAutosaveWritesWhatTheStageWasWhenItWasAskedFor) {
  Start();
  // Six kinds with three of each make the 18 records counted at the end.
  for (const char* row : {"wolf", "toad", "oak", "rock", "forager", "woodcutter"}) {
    for (int i = 0; i < 3; ++i) EntityFactory::Default()->CreateEntityWithConfig(row, -1, {i * 2.0f, 0, 4}, true);
  }
  Advance(20);
  // What a record does after it was read must not reach the file: the discount is put back only on a resume.
  stage().StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount = -1;
  const int food = stage().Food();
  saves().AutoSave();
  // The worker turns the stage into text after this; what changes now belongs to the next save.
  stage().SetFood(food + 7);
  Workers::WaitFor(Workers::Lane::Files);
  const std::string autosaved = Files::Read(SavePath());

  // Food is the one thing the test has changed since the autosave, and it does not advance the
  // game in between. Once food is put back, a save made on the spot must match the autosave byte
  // for byte.
  stage().SetFood(food);
  saves().Save();
  EXPECT_EQ(autosaved, Files::Read(SavePath()));
  EXPECT_NE(autosaved.find("\"craftingRecipeIngredientsQuantityDiscount\":-1"), std::string::npos);
  int records = 0;
  for (size_t at = autosaved.find("\"entityConfigId\""); at != std::string::npos;
       at = autosaved.find("\"entityConfigId\"", at + 1)) {
    ++records;
  }
  EXPECT_GE(records, 18) << "the entities are in it";
}

TEST_F(StageFlowTest, ASaveListsEachEntityOnceInTheOrderTheyHandTheirRecordsOver) {
  Start();
  List<Handle<Entity>> rocks;
  for (int i = 0; i < 4; ++i) {
    rocks.Add(
        EntityFactory::Default()->CreateEntityWithConfig("rock", -1, {i * 2.0f, 0, 4}, true)->GetComponent<Entity>());
  }
  Advance(1);
  // Saves and reads the file back; Keys gives the ids in the order in which they stand in it.
  const auto saved = [] {
    saves().Save();
    const SaveFileHandler<StageSaveManager::StageSaveData> file;
    return file.ReadSaveFile(StageSaveManager::GetSaveFileName(kStage, SavePoint::kRunning))
        ->At(StageSaveManager::EntityDataKey)
        .Keys();
  };
  List<std::string> ids = saved();
  ASSERT_EQ(ids.back(), rocks[3]->id()) << "the rocks came last";

  // The last to hand its record over is gone.
  rocks[3]->DisappearDirectly(false);
  ids.Remove(rocks[3]->id());
  EXPECT_EQ(saved(), ids);

  // One is gone from the middle, one hands its record over last now, and one is new.
  rocks[0]->DisappearDirectly(false);
  // Subscribing again puts an entity at the end of the line, though it had an earlier place
  // before.
  rocks[1]->dataSynchronizerGroup()->SetSubscribed(false);
  rocks[1]->dataSynchronizerGroup()->SetSubscribed(true);
  const Handle<Entity> added =
      EntityFactory::Default()->CreateEntityWithConfig("rock", -1, {0, 0, 8}, true)->GetComponent<Entity>();
  // The rocks stood as 0, 1, 2; now 2 comes first, then 1, then the new one.
  ids.Remove(rocks[0]->id());
  ids.Remove(rocks[1]->id());
  ids.Add(rocks[1]->id());
  ids.Add(added->id());
  EXPECT_EQ(saved(), ids);
}

TEST_F(StageFlowTest, AutosavesAfterOthersWriteWhatTheFirstSaveOfTheSameMomentWould) {
  // The same stage played twice in the same steps. The first play autosaves before each round of changes, so that
  // its last autosave starts from the records of the one before; the second play saves only at the end, from none.
  const auto play = [&](bool autosaveBetween) {
    Start();
    const auto make = [](float x) {
      return EntityFactory::Default()->CreateEntityWithConfig("rock", -1, {x, 0, 4}, true)->GetComponent<Entity>();
    };
    List<Handle<Entity>> rocks;
    for (int i = 0; i < 5; ++i) rocks.Add(make(i * 2.0f));
    Advance(1);
    const auto autosave = [] {
      saves().AutoSave();
      Workers::WaitFor(Workers::Lane::Files);
    };
    if (autosaveBetween) autosave();
    // One leaves the middle, one hands its record over last, and one is new.
    rocks[2]->DisappearDirectly(false);
    rocks[1]->dataSynchronizerGroup()->SetSubscribed(false);
    rocks[1]->dataSynchronizerGroup()->SetSubscribed(true);
    const Handle<Entity> added = make(12);
    Advance(1);
    if (autosaveBetween) autosave();
    // The rest hand theirs over in the same order, but the last is gone, and the first, which had no status effects
    // when it was saved, is given one.
    added->DisappearDirectly(false);
    EXPECT_FALSE(rocks[0]->effectHandler()) << "a rock has no status effects of its own";
    // This adds a part that the entity's last saved record did not have. An autosave that reused
    // that record as it stood would lose the effect.
    const Handle<StatusEffectHandler> effects = rocks[0]->object()->AddComponent<StatusEffectHandler>();
    EXPECT_TRUE(effects->AddStatus(MakeRef<StatusEffect>("test_lasting_speed", rocks[0])));
    autosave();
    // Each start draws a new seed for the stage; the entities' records are what the two saves must agree on.
    const std::string saved = Files::Read(SavePath());
    const size_t entities = saved.find("\"EntityData\":");
    EXPECT_NE(entities, std::string::npos);
    // Without the key the whole text is returned, since substr throws for a start past the end.
    return entities == std::string::npos ? saved : saved.substr(entities);
  };
  const std::string again = play(true);
  const std::string first = play(false);
  EXPECT_NE(first.find("test_lasting_speed"), std::string::npos) << "the status effect given after a save is saved";
  EXPECT_EQ(again, first);
}

TEST_F(StageFlowTest, ARecordTiedToItselfIsLoggedAndEverySaveLeavesTheFileAsItWas) {
  Start();
  saves().Save();
  const std::string saved = Files::Read(SavePath());
  const auto knot = MakeRef<KnotData>();
  knot->next = knot;
  bool inEntity = false;
  saves().SaveGameData.Add(this, [&inEntity, knot] {
    // The tied record goes in as general data in the first round and inside an entity's component
    // list in the second, as the two are handed over by different calls.
    if (!inEntity) return saves().SaveGeneralData("knot", knot);
    const Ref<EntityData> record = EntityData::NewObjectData("wolf");
    record->componentData.Add(knot);
    saves().SaveUnitComponentData(record->id(), record);
  });
  // The stage now differs from the file, so an unchanged file proves that no later save replaced
  // it.
  stage().SetFood(stage().Food() + 3);
  for (const bool entity : {false, true}) {
    inEntity = entity;
    for (const bool async : {false, true}) {
      async ? saves().AutoSave() : saves().Save();
      Workers::WaitFor(Workers::Lane::Files);
      RunFrames();
      EXPECT_EQ(TakeErrors("refers to itself"), 1) << "entity " << entity << ", async " << async;
      EXPECT_EQ(Files::Read(SavePath()), saved) << "entity " << entity << ", async " << async;
    }
  }
  knot->next = nullptr;
  saves().AutoSave();
  Workers::WaitFor(Workers::Lane::Files);
  EXPECT_NE(Files::Read(SavePath()), saved) << "an untied record is written again";
  // The listener reads this body's locals: the saves of the stage's end must not call it.
  saves().SaveGameData.RemoveAll(this);
}

TEST_F(StageFlowTest, LeavingForTheHubSavesTheStageOrForfeitsIt) {
  Start();
  auto& stages = const_cast<LazyGameConfig<StageConfig>::Dict&>(tables().stageConfig.GetDict());
  // A row of the table is borrowed as the hub and given the hub's id. Both keys now lead to this
  // one row.
  const Ref<StageConfig> hub = stages[StageStateManager::kRecruitIslandStageId] = stages.At("ledger_hard");
  hub->id = StageStateManager::kRecruitIslandStageId;

  for (bool forfeit : {false, true}) {
    state().GoToRecruitIslandStage(forfeit);
    // Asked for while the stage is being left. After a forfeit it must not write the file again.
    saves().AutoSave();
    AwaitLoading();
    EXPECT_EQ(state().currentStage, hub);
    EXPECT_EQ(Files::Exists(SavePath()), !forfeit);
    EXPECT_EQ(SavedProfile()->lastPlayingStageId, forfeit ? "" : kStage);
    EXPECT_TRUE(SavedProfile()->recruitIslandUnlocked);
    Resume();
  }
}

TEST_F(StageFlowTest, OnAFullDiskThePlayerStillLeavesAndAForfeitDoesNotOutrunTheProfile) {
  Start();
  auto& stages = const_cast<LazyGameConfig<StageConfig>::Dict&>(tables().stageConfig.GetDict());
  const Ref<StageConfig> hub = stages[StageStateManager::kRecruitIslandStageId] = stages.At("ledger_hard");
  hub->id = StageStateManager::kRecruitIslandStageId;
  stage().SetFood(3);
  // Food 3 is on the disk; the 8 set in each round cannot be written, so 3 comes back.
  saves().Save();

  for (bool forfeit : {false, true}) {
    SCOPED_TRACE(forfeit ? "forfeit" : "keep");
    stage().SetFood(8);
    // Deleting still works on a full disk; every new file fails.
    Files::SetFaultInjector([](const std::string& path) { return path.find(".tmp.") != std::string::npos; });
    state().GoToRecruitIslandStage(forfeit);
    AwaitLoading();
    Files::SetFaultInjector(nullptr);
    EXPECT_GT(TakeErrors("Cannot"), 0);
    EXPECT_EQ(state().currentStage, hub);
    // The profile on the disk still names the stage, so its save point must still be there to go on with.
    EXPECT_EQ(SavedProfile()->lastPlayingStageId, kStage);
    EXPECT_TRUE(Files::Exists(SavePath()));
    Resume();
    EXPECT_EQ(stage().Food(), 3);
  }
}

TEST_F(StageFlowTest, TheCheatButtonsRestartFromEachSavePoint) {
  const auto press = [this](const std::string& label) {
    // A newly loaded scene may be without the component, so it is spawned again where needed, and
    // the frames let its buttons register.
    if (!FindComponent<BasicIslandTest>()) Spawn<BasicIslandTest>();
    RunFrames();
    const auto& buttons = OnGuiDebugManager::Instance()->OriginalGUIActions;
    buttons.Find([&](const Ref<OnGUIData>& button) { return button->label.value() == label; })->buttonAction();
    AwaitLoading();
  };
  Start();
  stage().SetDayCount(1);
  press("SavePoint");
  // The button writes a save point of its own and leaves the running one unwritten.
  EXPECT_FALSE(Files::Exists(SavePath()));
  stage().SetDayCount(2);
  press("Restart");
  // The restart keeps the 2 of the running stage, loading the save point brings back the 1, and
  // deleting starts from 0.
  EXPECT_EQ(stage().DayCount(), 2);
  press("LoadSave\nPoint");
  EXPECT_EQ(stage().DayCount(), 1);
  press("Restart&\nDelete");
  EXPECT_EQ(stage().DayCount(), 0);

  press("+Spd");
  EXPECT_EQ(Time::scale(), 2);
  press("-Spd");
  EXPECT_EQ(Time::scale(), 1);
  press("Win TTT");
  EXPECT_THAT(stage().MissionData()->achievements.Keys(), ElementsAre("swift", "unharmed"));
  press("GG");
  EXPECT_FALSE(profile().GetStageCompletionData(kStage)->victory);
}

TEST_F(StageFlowTest, AStageSceneOpenedDirectlyMakesUpItsEntry) {
  LoadScene(GameInitialization::InitSceneName);
  // The start-up scene has to hand over to the next one first, so that the stage scene opens in a
  // game that is already set up.
  ASSERT_TRUE(AdvanceUntil([] { return Scenes::active()->name() == GameInitialization::NextSceneName; }));
  LoadScene("ledger_stage");
  ASSERT_TRUE(AdvanceUntil([] { return saves().saveRestoreState() == StageSaveManager::SaveRestoreState::Ended; }));
  EXPECT_EQ(state().currentStage->id, kStage);
  EXPECT_EQ(stage().enterStageArgs()->stageId, kStage);
  // The scene alone cannot tell the stages that use it apart, so the answer is empty.
  EXPECT_FALSE(state().GetStageFromCurrentScene(false)) << "several stages share the scene";
}

}  // namespace
}  // namespace tide
