#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/components/markers.h"
#include "game/core/geometry/transform_extensions.h"
#include "game/core/global_var.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/hit_point.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/game_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

/// A story stage after the tutorial, and a raider that its first night must bring.
struct SeasonStage {
  const char* id;
  const char* firstRaider;
};

/// Objective keys end in the id that the script gave them.
bool EndsWithGoal(const std::string& key, const std::string& id) {
  return key.size() > id.size() && key.compare(key.size() - id.size() - 1, std::string::npos, "_" + id) == 0;
}

void PrintTo(const SeasonStage& stage, std::ostream* out) { *out << stage.id; }

constexpr SeasonStage kStages[] = {
    {"Stage004", "pack_rat"},    {"Stage005", "blast_beetle"}, {"Stage006", "bogling"}, {"Stage007", "wolf"},
    {"Stage008", "cinder_slug"}, {"Stage009", "wolf"},         {"Stage010", "bogling"},
};

/// A stage on a fresh profile, with the squad that the profile offers.
class SeasonStageDriver : public GameTest, public StageDriver {
 protected:
  SeasonStageDriver() : StageDriver(static_cast<TestRun&>(*this)) {}

  /// As a player who has come this far: the tutorial is behind them.
  void Enter(const std::string& stageId) {
    TutorialManager::Instance()->DebugEndTutorial();
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    args->selectedCharacters.emplace();
    for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
      args->selectedCharacters->Add(character->id);
    EnterStage(args);
  }
  /// Stands in for a squad that keeps the camp and its pot and reads what its heroes say: every raider but `spared`
  /// that comes near it falls, there is always food, and a dialogue is read to its end. True once `done` holds.
  [[nodiscard]] bool HoldTheCamp(const std::function<bool()>& done, double seconds, const std::string& spared) {
    for (double held = 0; held < seconds; held += 2) {
      if (AdvanceUntil(done, 2)) return true;
      CloseDialogue();
      const Handle<Entity> base = Registry().Base();
      if (!base) break;
      const Vec3 camp = base->object()->position();
      StageDataManager::Instance()->SetFood(std::max(StageDataManager::Instance()->Food(), 100.0f));
      for (const Handle<Unit>& foe : Registry().GetUnits({.team = GlobalVar::Team::EnemyTeam})) {
        if (foe->entityConfigId() != spared && Distance(foe->object()->position(), camp) < 16) foe->KillIt();
      }
    }
    return done();
  }
  /// The stage's dialogue bubble, while it is open.
  static Handle<CutSceneDialogBubble> Bubble() {
    const Handle<CutSceneDialogBubble> bubble = FindComponent<CutSceneDialogBubble>();
    return bubble && bubble->isActiveAndEnabled() ? bubble : nullptr;
  }
  /// Turns the pages of whatever is still being said, as a player who has read it does.
  void CloseDialogue() {
    while (Bubble()) {
      Bubble()->NextMsg();
      RunFrames(2);
    }
  }
  /// Waits for a dialogue that holds the stage and reads it to its end, a page at a time; gives its pages.
  List<std::string> ReadHeldDialogue(double seconds = 10) {
    const auto held = [] { return Bubble() && SurvivalTimeManager::Instance()->GamePaused(); };
    List<std::string> pages;
    if (!AdvanceUntil(held, seconds)) return pages;
    while (held()) {
      pages.Add(Bubble()->fullText);
      Bubble()->NextMsg();
      RunFrames(2);
    }
    return pages;
  }
  static Vec3 CameraAt() { return CameraGestureControl::Instance()->object()->position(); }
  static StageData::GameState State() { return StageDataManager::Instance()->gameState(); }
  static EntityManager& Registry() { return *EntityManager::Instance(); }
};

/// Each stage with nobody at the controls.
class SeasonStageTest : public SeasonStageDriver, public testing::WithParamInterface<SeasonStage> {};

TEST_P(SeasonStageTest, LandsTheSquadAndBringsItsFirstNightsRaiders) {
  Enter(GetParam().id);
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); })) << "the squad did not land";
  Advance(5);
  EXPECT_FALSE(StageDataManager::Instance()->MissionData()->missionObjectives.empty()) << "the stage sets no objective";

  const bool raided = AdvanceUntil([] { return !EntitiesOfRow(GetParam().firstRaider).empty(); }, 600);
  EXPECT_TRUE(raided) << GetParam().firstRaider << " never came; it is day " << SurvivalTimeManager::Instance()->Day();
  EXPECT_EQ(State(), StageData::GameState::Normal) << "the stage is still on when its raiders come";
  // Nobody defends the camp, which may fall to them; nothing else ends the stage meanwhile.
  Advance(60);
  EXPECT_NE(State(), StageData::GameState::Victory);
}

TEST_P(SeasonStageTest, FallsWithItsCamp) {
  Enter(GetParam().id);
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  Registry().Base()->KillIt();
  RunFrames(2);
  // The camp's own rule, which shows the fallen camp before the defeat.
  EXPECT_EQ(State(), StageData::GameState::BaseDestroyed);
  EXPECT_TRUE(AdvanceUntil([] { return State() == StageData::GameState::GameOver; }, 15));
}

INSTANTIATE_TEST_SUITE_P(Season, SeasonStageTest, testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.id); });

using SeasonStoryTest = SeasonStageDriver;

/// The camp packs, rolls east along the road and unpacks at the harbour, which ends the stage.
TEST_F(SeasonStoryTest, EndsWhenTheWagonMakesCampAtTheHarbour) {
  Enter("Stage007");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  ASSERT_TRUE(Registry().BaseStation()->commandReceiver->IssueTransformToCarCommand());
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(Registry().MainCampCar()); }, 30));

  const Vec3 harbour = MapLocationManager::Instance()->GetLocation(3)->position();
  const auto wagon = [] { return Registry().MainCampCar(); };
  wagon()->commandReceiver->IssueMoveCommand(harbour);
  ASSERT_TRUE(AdvanceUntil([&] { return Distance(wagon()->object()->position(), harbour) < 4; }, 120))
      << "the wagon stopped " << Distance(wagon()->object()->position(), harbour) << " m short";
  EXPECT_EQ(State(), StageData::GameState::Normal) << "won before making camp";
  EXPECT_FALSE(EntitiesOfRow("night_wolf").empty()) << "nothing waited in the gorge";

  // What the squad would do on the way.
  for (const Handle<Unit>& foe : Registry().GetUnits({.team = GlobalVar::Team::EnemyTeam})) foe->KillIt();

  ASSERT_TRUE(wagon()->commandReceiver->IssueTransformToBaseCommand(harbour + Vec3(0, 0, 2)));
  EXPECT_TRUE(AdvanceUntil([] { return State() == StageData::GameState::Victory; }, 30));
}

/// The lodge raised from the camp banner wakes the crater; its golem's fall ends the stage.
TEST_F(SeasonStoryTest, CinderIsleEndsWithTheGolemOnceTheLodgeStands) {
  Enter("Stage008");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("ember_golem").empty(); }));
  const auto goals = [] { return StageDataManager::Instance()->MissionData()->missionObjectives.Keys(); };
  EntitiesOfRow("ember_golem").front()->KillIt();
  Advance(3);
  EXPECT_EQ(State(), StageData::GameState::Normal) << "won before the lodge stood";

  CloseDialogue();
  for (const auto& [item, quantity] : {std::pair{"wood", 30}, {"stone", 20}})
    SurvivalMainCamp::Instance()->AddItem(item, quantity);
  const auto banner = Registry().TransformationFacility()->GetComponent<SurvivalProductionFacility>();
  ASSERT_TRUE(banner->AddRecipeToQueue(GameConfigManager::Instance()->facilityUpgradeConfig["upgrade_base2"],
                                       SurvivalMainCamp::Instance()));
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("base_station2").empty(); }, 120)) << "the lodge never rose";
  Advance(1);
  EXPECT_TRUE(goals().Any([](const std::string& id) { return Contains(id, "golem"); })) << "no word of the golem";

  // The stage holds, looks at the crater, and two heroes tell what the golem's outline shows and where to come at it.
  ASSERT_TRUE(AdvanceUntil([] { return Bubble() && SurvivalTimeManager::Instance()->GamePaused(); }, 10));
  EXPECT_LT(Distance(CameraAt(), {26, 0, 26}), 8) << "the view is not on the crater";
  const std::string told = Join(ReadHeldDialogue(), " ");
  for (const char* words : {"outline on the ground", "red, it has", "from the side"})
    EXPECT_THAT(told, testing::HasSubstr(words));
  EXPECT_EQ(State(), StageData::GameState::Normal);

  const Handle<Entity> golem = SpawnEntity("ember_golem", {26, 0, 26}, GlobalVar::Team::EnemyTeam);
  golem->KillIt();
  EXPECT_TRUE(AdvanceUntil([] { return State() == StageData::GameState::Victory; }, 10));
}

/// The last stage: its boss comes ashore on the second day, calls its brood when wounded and ends the season.
TEST_F(SeasonStoryTest, TheTidemawRisesOnTheSecondDayAndItsFallWinsTheSeason) {
  Enter("Stage010");
  ASSERT_TRUE(HoldTheCamp([] { return !EntitiesOfRow("tidemaw").empty(); }, 900, "tidemaw")) << "it never rose";
  EXPECT_EQ(SurvivalTimeManager::Instance()->Day(), 1);
  Advance(5);
  EXPECT_LT(Distance(CameraGestureControl::Instance()->object()->position(), Registry().Base()->object()->position()),
            8)
      << "the camera stayed on the boss";
  const Handle<Entity> boss = EntitiesOfRow("tidemaw").front();
  // Nothing strikes it while it rises.
  ASSERT_TRUE(AdvanceUntil([&] { return !boss->hitPoint()->Invincible; }, 10));
  const int beetles = EntitiesOfRow("blast_beetle").count();
  Hit(boss, boss->hitPoint()->value() * 0.6f);
  ASSERT_TRUE(AdvanceUntil([&] { return EntitiesOfRow("blast_beetle").count() > beetles; }, 5)) << "no brood";

  boss->KillIt();
  EXPECT_TRUE(AdvanceUntil([] { return State() == StageData::GameState::Victory; }, 10));
}

/// Stonewatch's chief stands crowned in the western bog from the start, is kept by the stage's saves, and leads the
/// last wave onto the saddle.
TEST_F(SeasonStoryTest, StonewatchsChiefWaitsInTheBogUntilTheLastWave) {
  Enter("Stage006");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  ASSERT_EQ(EntitiesOfRow("bogling_chief").count(), 1);
  const auto chief = [] { return EntitiesOfRow("bogling_chief").front().As<Unit>(); };
  EXPECT_EQ(chief()->team(), GlobalVar::Team::EnemyTeam);
  EXPECT_LT(Distance(chief()->object()->position(), Vec3(-32, 0, 17)), 7) << "it left the bog";

  // The crown is a piece of its own on the head, and goes wherever the chief's clips turn the head.
  const Handle<SceneObject> crown = FindRecursively(chief()->object(), "Crown");
  ASSERT_TRUE(crown);
  EXPECT_TRUE(crown->GetComponent<ModelAttachment>());
  const Handle<SceneObject> head = crown->parent();
  ASSERT_EQ(head->name(), "Head");
  EXPECT_GT(crown->position().y - chief()->object()->position().y, 1) << "the crown is not up on the head";
  // Nothing is seen in this run, so the model is posed here as a seen one would be each frame.
  const Handle<ClipPlayer> clips = chief()->modelAnimation;
  ASSERT_TRUE(clips && clips->isPlaying());
  const Quat crownAtRest = crown->rotation();
  float turned = 0;
  for (int step = 0; step < 30 && turned < 1; ++step) {
    Advance(0.1);
    clips->Sample();
    turned = Angle(crown->rotation(), crownAtRest);
  }
  EXPECT_GT(turned, 1) << "the crown stays put while the head moves";
  EXPECT_LT(Distance(crown->position(), head->position()), 1e-3f);
  EXPECT_LT(Angle(crown->rotation(), head->rotation()), 0.1f);

  SaveAndResume();
  ASSERT_EQ(EntitiesOfRow("bogling_chief").count(), 1) << "a resumed stage made the chief again";
  ASSERT_TRUE(FindRecursively(chief()->object(), "Crown"));

  // The last wave: every raider but the chief falls as it comes near, and the stage waits for the chief.
  const auto lastWave = [] {
    Map<int, float>& variables = StageDataManager::Instance()->Variables();
    return variables.Contains(0) && variables[0] >= 5;
  };
  // The golem stands at the pass, in view, while the warden tells what it does and how to meet it, the stage held.
  ASSERT_TRUE(HoldTheCamp([] { return !EntitiesOfRow("golem").empty(); }, 2400, "bogling_chief"))
      << "the last wave never came";
  ASSERT_TRUE(AdvanceUntil([] { return Bubble() && SurvivalTimeManager::Instance()->GamePaused(); }, 10));
  const Vec3 golem = EntitiesOfRow("golem").front()->object()->position();
  EXPECT_TRUE(AdvanceUntil([&] { return Distance(CameraAt(), golem) < 4; }, 2)) << "the golem is not in view";
  const std::string told = Join(ReadHeldDialogue(), " ");
  for (const char* words : {"moss golem", "meet it all together", "their chief"})
    EXPECT_THAT(told, testing::HasSubstr(words));
  ASSERT_TRUE(HoldTheCamp(lastWave, 60, "bogling_chief")) << "the last wave stopped at the warden's words";
  const Vec3 camp = Registry().Base()->object()->position();
  EXPECT_GT(Distance(chief()->object()->position(), camp), 20) << "the chief came before the last wave";
  ASSERT_TRUE(AdvanceUntil([&] { return Distance(chief()->object()->position(), camp) < 20; }, 60))
      << "the chief stayed in the bog";
  for (const Handle<Unit>& foe : Registry().GetUnits({.team = GlobalVar::Team::EnemyTeam})) {
    if (foe != chief()) foe->KillIt();
  }
  Advance(3);
  EXPECT_EQ(State(), StageData::GameState::Normal) << "won with the chief still up";
  chief()->KillIt();
  EXPECT_TRUE(AdvanceUntil([] { return State() == StageData::GameState::Victory; }, 15));
}

/// Stonewatch's spare crates and barrels stand where they were laid, and are drawn as one mesh.
TEST_F(SeasonStoryTest, StonewatchsStoresAreDrawnAsOne) {
  Enter("Stage006");
  Advance(0.5);
  const Handle<SceneObject> stores = SceneObjectUtil::FindAtSpecificScene(Scenes::Find("Stage006"), "Stores");
  ASSERT_TRUE(stores);
  const Handle<MeshRenderer> drawn = stores->GetComponent<MeshRenderer>();
  ASSERT_TRUE(drawn && drawn->mesh);
  int triangles = 0;
  for (const Handle<SceneObject>& piece : stores->children()) {
    EXPECT_FALSE(piece->activeSelf()) << piece->name() << " is drawn twice";
    triangles += piece->GetComponent<MeshRenderer>()->mesh->data().triangleCount();
  }
  EXPECT_EQ(stores->children().count(), 4);
  EXPECT_EQ(drawn->mesh->data().triangleCount(), triangles);
  // The barrels' pile by the western tower is part of it, where it was laid.
  EXPECT_LT(drawn->mesh->bounds().min().x, -6);
  EXPECT_GT(drawn->mesh->bounds().max().x, 6);
}

/// The gulls by Driftwood Spit's landing sit until the woodcutter walks up, then take off and wheel over it.
TEST_F(SeasonStoryTest, TheGullsByTheLandingTakeOffAsAHeroComesNear) {
  Enter("Stage001");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("woodcutter").empty(); }));
  const Handle<SceneObject> gulls = SceneObjectUtil::FindAtSpecificScene(Scenes::Find("Stage001"), "Gulls");
  ASSERT_TRUE(gulls);
  const Handle<SceneObject> resting = gulls->Find("Resting"), flock = gulls->Find("Flock");
  const Handle<SceneObject> woodcutter = EntitiesOfRow("woodcutter").front()->object();
  Advance(3);
  EXPECT_TRUE(resting->activeSelf() && !flock->activeSelf()) << "they flew off with nobody near";

  EntitiesOfRow("woodcutter").front().As<Unit>()->commandReceiver->IssueMoveCommand(gulls->position());
  ASSERT_TRUE(AdvanceUntil([&] { return flock->activeSelf(); }, 20)) << "the woodcutter walked up to sitting gulls";
  EXPECT_LT(Distance(woodcutter->position(), gulls->position()), 5) << "they flew before he came near";
  EXPECT_FALSE(resting->activeSelf());
  // Nothing is on screen here, where a model would keep its pose.
  flock->GetComponent<ClipPlayer>()->cullingType = AnimationCullingType::AlwaysAnimate;
  const Handle<SceneObject> gull = flock->Find("Ring/Gull");
  const Vec3 before = gull->position();
  Advance(2);
  EXPECT_GT(Distance(gull->position(), before), 1) << "the flock hangs still";
  EXPECT_GT(gull->position().y, 3) << "the flock is not up in the air";
}

/// What the storm left of the squad's boat drifts out from Storm Reach's south beach, also across a save, and is gone.
TEST_F(SeasonStoryTest, StormReachsWreckageDriftsOutOnTheTideAndIsGone) {
  Enter("Stage009");
  const auto wreckage = [] { return EntitiesOfRow("flotsam").Where([](Handle<Entity> e) { return !e->isDead(); }); };
  ASSERT_TRUE(AdvanceUntil([&] { return wreckage().count() == 1; }, 10));
  const Vec3 start = wreckage()[0]->object()->position();
  // The camera goes out to watch it.
  const auto inView = [&] {
    const Vec3 seen = Camera::main()->WorldToScreenPoint(wreckage()[0]->object()->position());
    return seen.z > 0 && Rect::MinMax({}, Vec2(Screen::width(), Screen::height())).Contains(seen.xy());
  };
  EXPECT_FALSE(inView()) << "the camp's view reaches the sea";
  EXPECT_TRUE(AdvanceUntil(inView, 5)) << "nobody watches it go";
  Advance(5);
  const Vec3 drifted = wreckage()[0]->object()->position();
  EXPECT_GT(Distance(drifted, start), 1) << "it lies still";
  EXPECT_GT(drifted.x, start.x);
  EXPECT_LT(drifted.z, start.z) << "it drifts ashore";

  SaveAndResume();
  ASSERT_EQ(wreckage().count(), 1);
  EXPECT_LT(Distance(wreckage()[0]->object()->position(), drifted), 0.5f);
  Advance(2);
  EXPECT_GT(Distance(wreckage()[0]->object()->position(), drifted), 0.5f) << "it stopped when the stage was taken up";
  EXPECT_TRUE(AdvanceUntil([&] { return wreckage().empty(); }, 60)) << "it never went";
}

/// The boat at Smoke Point's shore rises and falls on the swell, round the same few spots.
TEST_F(SeasonStoryTest, SmokePointsBoatRidesTheSwell) {
  Enter("Stage002");
  const Handle<SceneObject> boat = SceneObjectUtil::FindAtSpecificScene(Scenes::Find("Stage002"), "Boat");
  ASSERT_TRUE(boat);
  const Vec3 moored = boat->position();
  float lowest = moored.y, highest = moored.y, farthest = 0;
  for (int step = 0; step < 100; ++step) {
    Advance(0.1);
    lowest = std::min(lowest, boat->position().y);
    highest = std::max(highest, boat->position().y);
    farthest = std::max(farthest, Distance(boat->position(), moored));
  }
  EXPECT_GT(highest - lowest, 0.1f) << "the boat lies still";
  EXPECT_LT(farthest, 0.25f) << "the boat drifts off";
}

/// A rat sent at the camp passes the squad by and empties the chest, a handful at a time.
TEST_F(SeasonStoryTest, PackRatsRobTheCampChest) {
  Enter("Stage004");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  const auto stored = [] {
    int units = 0;
    for (const Ref<SurvivalItemData>& item : SurvivalMainCamp::Instance()->GetItemData()) units += item->quantity;
    return units;
  };
  SurvivalMainCamp::Instance()->AddItem("berries", 40);
  const int before = stored();
  // The squad is out on the point, where rats come for the stores.
  for (const Handle<Entity>& hero : Registry().Heroes()) hero.As<Unit>()->Teleport({31, 0, -5});
  const Handle<Unit> rat = SpawnEntity<Unit>("pack_rat", {-20, 0, 18}, GlobalVar::Team::EnemyTeam);
  rat->commandReceiver->IssueAttackMoveCommand(MapLocationManager::Instance()->GetLocation(0)->position());
  ASSERT_TRUE(AdvanceUntil([&] { return stored() < before; }, 40)) << "the chest is untouched";
  EXPECT_GE(stored(), before - 10) << "more than a handful in one grab";
  EXPECT_GT(rat->hitPoint()->value(), 0);
}

/// Every second pack rat that falls gives back a handful of the berries that rats carry off, pair after pair.
TEST_F(SeasonStoryTest, EverySecondFallenPackRatGivesBerriesBack) {
  Enter("Stage004");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  const auto berries = [] { return SurvivalMainCamp::Instance()->GetItemQuantity("berries"); };
  const auto fall = [this] { SpawnEntity<Unit>("pack_rat", {-20, 0, 18}, GlobalVar::Team::EnemyTeam)->KillIt(); };
  const float before = berries();
  fall();
  Advance(1);
  EXPECT_EQ(berries(), before) << "one rat is not yet a pair";
  fall();
  ASSERT_TRUE(AdvanceUntil([&] { return berries() == before + 3; }, 5)) << "the first pair";
  EXPECT_EQ(StageDataManager::Instance()->EnemyDeathCount().Get("pack_rat"), 0) << "the paid pair is counted off";
  fall();
  fall();
  ASSERT_TRUE(AdvanceUntil([&] { return berries() == before + 6; }, 5)) << "the second pair";
  Advance(1);
  EXPECT_EQ(berries(), before + 6) << "and only once";
}

/// In the fen every third toad that the squad slays is milked for one antidote more; a toad that falls to nobody counts
/// for nothing.
TEST_F(SeasonStoryTest, EveryThirdToadSlainInTheFenIsOneAntidoteMore) {
  Enter("Stage005");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  const Handle<Entity> hero = Registry().Heroes().front();
  const auto antidotes = [] { return SurvivalMainCamp::Instance()->GetItemQuantity("antidote"); };
  const auto fall = [this](const Handle<Entity>& killer) {
    const Handle<Unit> toad = SpawnEntity<Unit>("toad", {-20, 0, 18}, GlobalVar::Team::EnemyTeam);
    toad->entityData->killedBy = killer;
    toad->KillIt();
  };
  // The two that the squad lands with.
  ASSERT_TRUE(AdvanceUntil([&] { return antidotes() == 2; }));
  const float before = antidotes();
  fall(hero);
  fall(hero);
  fall(nullptr);
  Advance(1);
  EXPECT_EQ(antidotes(), before) << "two slain are not yet three";
  fall(hero);
  ASSERT_TRUE(AdvanceUntil([&] { return antidotes() == before + 1; }, 5)) << "the third";
  EXPECT_EQ(StageDataManager::Instance()->PlayerKillCount().Get("toad"), 0) << "the three are counted off";
  for (int toad = 0; toad < 3; ++toad) fall(hero);
  ASSERT_TRUE(AdvanceUntil([&] { return antidotes() == before + 2; }, 5)) << "the next three";
  Advance(1);
  EXPECT_EQ(antidotes(), before + 2) << "and only once";
}

/// Ebb Flats from landing to victory, by a squad that mends the tower and holds the camp, and reads no dialogue.
TEST_F(SeasonStoryTest, EbbFlatsIsWonThroughTwoNightsWithTheTowerMended) {
  Enter("Stage004");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  for (const char* item : {"stone", "iron"}) SurvivalMainCamp::Instance()->AddItem(item, 20);
  const auto tower = EntitiesOfRow("ruined_tower").front()->GetComponent<SurvivalProductionFacility>();
  ASSERT_TRUE(tower->AddRecipeToQueue(tower->defaultAvailableRecipes().Values().front(), SurvivalMainCamp::Instance()));
  tower->AddWorker(EntitiesOfRow("forager").front().As<Unit>()->survivalActor, 1);
  int day = 0;
  StageData::GameState state = StageData::GameState::Normal;
  const auto ended = [&] {
    if (!StageDataManager::Exists()) return true;
    day = SurvivalTimeManager::Instance()->Day();
    state = State();
    return state != StageData::GameState::Normal;
  };
  ASSERT_TRUE(HoldTheCamp(ended, 1500, "")) << "still going on day " << day;
  EXPECT_EQ(state, StageData::GameState::Victory);
  EXPECT_EQ(day, 2);
}

/// Storm Reach is left by the mended boat, once every hero has come down to it.
TEST_F(SeasonStoryTest, StormReachIsLeftWhenTheWholeSquadReachesTheBoat) {
  Enter("Stage009");
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  const Vec3 beach = MapLocationManager::Instance()->GetLocation(4)->position();
  SpawnEntity("boat", beach + Vec3(0, 0, 1));
  const List<Handle<Entity>> heroes = Registry().Heroes().Copy();
  for (int i = 0; i + 1 < heroes.count(); ++i) heroes[i].As<Unit>()->Teleport(beach + Vec3(i - 2.0f, 0, -2));
  Advance(3);
  EXPECT_EQ(State(), StageData::GameState::Normal) << "sailed without the last hero";
  heroes.back().As<Unit>()->Teleport(beach + Vec3(2, 0, -2));
  EXPECT_TRUE(AdvanceUntil([] { return State() == StageData::GameState::Victory; }, 10));
}

/// A wreck that a stage asks to mend, what it becomes, and the objective that this clears.
struct Wreck {
  const char* stage;
  const char* row;
  const char* repaired;
  const char* objective;
};
void PrintTo(const Wreck& wreck, std::ostream* out) { *out << wreck.stage << "/" << wreck.row; }

class SeasonWreckTest : public SeasonStageDriver, public testing::WithParamInterface<Wreck> {};

TEST_P(SeasonWreckTest, AHeroMendsItWithTheStoresAndTheStoryMovesOn) {
  const Wreck& wreck = GetParam();
  Enter(wreck.stage);
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); }));
  for (const char* item : {"wood", "stone", "iron"}) SurvivalMainCamp::Instance()->AddItem(item, 40);
  const auto site = EntitiesOfRow(wreck.row).front()->GetComponent<SurvivalProductionFacility>();
  ASSERT_TRUE(site->AddRecipeToQueue(site->defaultAvailableRecipes().Values().front(), SurvivalMainCamp::Instance()));
  site->AddWorker(EntitiesOfRow("forager").front().As<Unit>()->survivalActor, 1);

  ASSERT_TRUE(AdvanceUntil([&] { return !EntitiesOfRow(wreck.repaired).empty(); }, 120)) << "still a wreck";
  Advance(1);
  const auto& goals = StageDataManager::Instance()->MissionData()->missionObjectives;
  const auto goal = goals.Values().Find([&](const auto& each) { return EndsWithGoal(each->id, wreck.objective); });
  ASSERT_TRUE(goal) << "no objective " << wreck.objective;
  EXPECT_TRUE(goal->cleared);
}

constexpr Wreck kWrecks[] = {
    {"Stage004", "ruined_tower", "cannon_tower", "tower"},
    {"Stage005", "dry_spring", "healing_spring", "spring"},
    {"Stage009", "wrecked_boat", "boat", "boat"},
};
INSTANTIATE_TEST_SUITE_P(Season, SeasonWreckTest, testing::ValuesIn(kWrecks),
                         [](const auto& info) { return std::string(info.param.stage); });

using SeasonChainTest = GameTest;

TEST_F(SeasonChainTest, EachStoryStageRevealsTheNextAtNoGreaterCost) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  List<Ref<StageConfig>> season{GameConfigManager::Instance()->stageConfig["Stage003"]};
  for (const SeasonStage& stage : kStages) season.Add(GameConfigManager::Instance()->stageConfig[stage.id]);
  for (int i = 0; i + 1 < season.count(); ++i) {
    const Ref<StageConfig> next = season[i + 1];
    EXPECT_EQ(next->groupId, "Season001");
    EXPECT_EQ(next->stageOrder, season[i]->stageOrder + 1);
    EXPECT_FALSE(profile.IsStageRevealed(next->id)) << next->id << " is open from the start";
    profile.DebugClearStage(season[i]->id);
    EXPECT_TRUE(profile.IsStageRevealed(next->id) && profile.IsStageUnlocked(next->id))
        << season[i]->id << " does not lead on";
    EXPECT_FALSE(season[i]->IsEndStage() || season[i]->IsLastStage()) << season[i]->id;
    EXPECT_GE(next->playCost, season[i]->playCost);
  }
  EXPECT_TRUE(season.back()->IsLastStage() && season.back()->IsEndStage()) << season.back()->id;
}

}  // namespace
}  // namespace tide
