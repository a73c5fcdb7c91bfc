#include "app/screen_survey.h"
#include "engine/anim/animator.h"
#include "engine/fog/fog_of_war.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "game/core/global_var.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/overlays/fortress_visual_settings.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/params/entity_action_params.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/day_time_object_activator.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "play/scripted_player.h"
#include "support/game_run.h"
#include "support/game_test.h"
#include "support/scripted_game.h"
#include "support/stage_run.h"

namespace tide {
namespace {

using GameState = StageData::GameState;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// The moments that a stage's script stages for the player, met in play by the scripted player's taps.
class ScriptedMoments : public GameTest, public StageDriver {
 protected:
  ScriptedMoments() : StageDriver(static_cast<TestRun&>(*this)) {}

  /// Enters a story stage past the tutorial with the squad given, or else the one a new profile offers.
  void Enter(const std::string& stageId, List<std::string> squad = {}) {
    TutorialManager::Instance()->DebugEndTutorial();
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    if (squad.empty()) {
      for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
        squad.Add(character->id);
    }
    args->selectedCharacters = squad;
    EnterStage(args);
    ASSERT_TRUE(AdvanceUntil([] { return !CharacterControlManager::Instance()->aliveSurvivalCharacters.empty(); }));
  }

  /// Plays in short turns until `moment` holds; false if the stage ended first or `seconds` went by.
  bool PlayUntil(ScriptedPlayer& player, const std::function<bool()>& moment, double seconds = 2000, double turn = 5) {
    for (double played = 0; played < seconds; played += turn) {
      if (moment()) return true;
      if (player.Play(turn) != GameState::Normal) return false;
    }
    return moment();
  }

  /// The stage switch of that name, as the script lists it.
  static bool SwitchOn(const std::string& name) {
    const Handle<StageDataManager> stage = StageDataManager::Instance();
    for (const auto& [index, switchName] : stage->enterStageArgs()->stage()->stageSettings->switchNames) {
      if (switchName == name) return stage->Switches().Get(index);
    }
    throw Error("The script has no switch " + name);
  }

  /// The tunes that the music sources are playing.
  static List<std::string> Music() {
    List<std::string> playing;
    const Handle<AudioManager> audio = AudioManager::Instance();
    for (int index = 0; const Ref<AudioObject> source = audio->GetBGMAudioObject(index); ++index) {
      if (source->inUse && source->isPlaying() && source->Clip()) playing.Add(source->Clip()->name);
    }
    return playing;
  }

  static std::string Diary(const ScriptedPlayer& player) { return Join(player.diary(), "\n"); }
};

class LongScriptedMomentsTest : public ScriptedMoments {};

/// The Tidemaw comes ashore to its own music through the coral gate and holds the sun still until it falls, also
/// across a save.
TEST_F(LongScriptedMomentsTest, TheTidemawBringsItsMusicAndStopsTheSunUntilItFalls) {
  Enter("Stage010");
  ScriptedPlayer::Style style;
  style.repair = {"ruined_tower"};
  {
    ScriptedPlayer player(*this, style);
    EXPECT_THAT(Music(), Not(Contains("boss")));
    EXPECT_EQ(EntitiesOfRow("coral_bars").count(), 1);
    ASSERT_TRUE(PlayUntil(player, [] { return SwitchOn("risen"); })) << Diary(player);
    Advance(4);
  }
  EXPECT_THAT(Music(), Contains("boss"));
  // It breaks through the coral gate, whose spires lean over and sink, at their own pace.
  const auto gate = [] {
    const Handle<Entity> broken = EntitiesOfRow("coral_bars_broken").ElementAtSafe(0);
    return broken ? broken->object()->GetComponentInChildren<Animator>() : nullptr;
  };
  EXPECT_TRUE(EntitiesOfRow("coral_bars").empty());
  ASSERT_TRUE(gate());
  EXPECT_EQ(gate()->GetFloat("Speed"), 1);
  EXPECT_LT(gate()->object()->localPosition().y, -2) << "sunk into the sand";
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  EXPECT_TRUE(clock->DayTimePaused());
  const float noon = clock->DayTime();
  Advance(20);
  EXPECT_EQ(clock->DayTime(), noon) << "the sun stands while the Tidemaw lives";

  SaveAndResume();
  Advance(3);
  EXPECT_THAT(Music(), Contains("boss")) << "the music comes back with the stage";
  EXPECT_TRUE(SurvivalTimeManager::Instance()->DayTimePaused());
  EXPECT_FALSE(EntitiesOfRow("tidemaw").empty());
  EXPECT_TRUE(EntitiesOfRow("coral_bars").empty());
  ASSERT_TRUE(gate());
  EXPECT_GT(gate()->GetFloat("Speed"), 1) << "restored, the gate gives way at once";
  EXPECT_LT(gate()->object()->localPosition().y, -2);

  ScriptedPlayer player(*this, style);
  ASSERT_EQ(player.Play(2000), GameState::Victory) << Diary(player);
  for (const char* brood : {"blast_beetle", "reef_crab"}) {
    EXPECT_FALSE(EntitiesOfRow(brood).Any([](const Handle<Entity>& each) { return !each->isDead(); }))
        << brood << ": the brood falls with the Tidemaw";
  }
  EXPECT_FALSE(SurvivalTimeManager::Instance()->DayTimePaused());
  EXPECT_THAT(StageDataManager::Instance()->GetStageData()->bgmOverride, IsEmpty());
  EXPECT_THAT(errors(), IsEmpty());
}

/// Flint in the ridge's stone: every ten stone the squad digs give the camp an iron nodule, and the count that is
/// paid off is gone, also across a save.
TEST_F(LongScriptedMomentsTest, EveryTenStoneDugOnTheRidgeGiveAnIronNodule) {
  Enter("Stage004");
  ScriptedPlayer::Style style;
  style.repair = {"ruined_tower"};
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  const auto dug = [&] { return stage->GetResourceGatheredCount("stone"); };
  const auto iron = [] { return SurvivalMainCamp::Instance()->GetItemQuantity("iron"); };
  float ironBefore = iron();
  ScriptedPlayer player(*this, style);
  // Iron the squad digs or spends itself is told apart by watching each change as it comes.
  int nodules = 0;
  float lastDug = dug();
  ASSERT_TRUE(PlayUntil(
      player,
      [&] {
        if (dug() < lastDug) {
          ++nodules;
          EXPECT_GE(iron(), ironBefore + 1) << "the ten stone paid one iron";
        }
        lastDug = dug();
        ironBefore = iron();
        return nodules >= 1;
      },
      2000, 0.1))
      << Diary(player);
  EXPECT_LT(dug(), 10) << "the ten paid for are counted off";

  const float carried = dug();
  SaveAndResume();
  EXPECT_EQ(StageDataManager::Instance()->GetResourceGatheredCount("stone"), carried) << "the stone since is kept";
  ScriptedPlayer after(*this, style);
  lastDug = carried;
  ironBefore = iron();
  ASSERT_TRUE(PlayUntil(
      after,
      [&] {
        const float now = StageDataManager::Instance()->GetResourceGatheredCount("stone");
        if (now < lastDug) {
          ++nodules;
          EXPECT_GE(iron(), ironBefore + 1);
        }
        lastDug = now;
        ironBefore = iron();
        return nodules >= 2;
      },
      2000, 0.1))
      << Diary(after);
  EXPECT_EQ(after.Play(3000), GameState::Victory) << Diary(after);
  EXPECT_THAT(errors(), IsEmpty());
}

/// Stonewatch's last wave: everything stands still while the camera shows the golem at the pass; then the mist shuts
/// out the sky, the keep's braziers alone light the saddle, and no hour goes by until the last enemy falls, also
/// across a save.
class LongStonewatchTest : public ScriptedMoments {
 protected:
  LongStonewatchTest() {
    options.screenshots = true;
    options.screenSize = {1280, 720};
    Restart();
  }

  /// How bright the view is on the whole, from 0 to 255.
  static double Brightness(const std::string& name) {
    const Bitmap shot = Screenshot::Capture();
    Screenshot::Save(BuildFolder() + "/" + name + ".png");
    double sum = 0;
    for (const Color32& pixel : shot.pixels) sum += (pixel.r + pixel.g + pixel.b) / 3.0;
    return sum / std::max<double>(1, static_cast<double>(shot.pixels.size()));
  }

  /// How bright the view is, from 0 to 255, within `half` pixels of where a point of the world is drawn.
  static double BrightnessAround(Vec3 world, int half = 40) {
    const Bitmap shot = Screenshot::Capture();
    const Vec3 point = Camera::main()->WorldToScreenPoint(world);
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(point.y) - half; y <= static_cast<int>(point.y) + half; ++y) {
      for (int x = static_cast<int>(point.x) - half; x <= static_cast<int>(point.x) + half; ++x) {
        if (x < 0 || y < 0 || x >= shot.size.x || y >= shot.size.y) continue;
        const Color32 pixel = shot.At(x, y);
        sum += (pixel.r + pixel.g + pixel.b) / 3.0;
        ++count;
      }
    }
    return sum / std::max(1, count);
  }
};

TEST_F(LongStonewatchTest, TheLastWaveIsFoughtByBrazierLightAfterTheWorldHoldsStillForTheGolem) {
  Enter("Stage006");
  ScriptedPlayer::Style style;
  style.repair = {"ruined_tower"};
  const auto stage = [] { return StageDataManager::Instance(); };
  const auto look = [] { return FortressVisualSettings::instance(); };
  ASSERT_TRUE(look());
  EXPECT_FALSE(look()->applied());
  Advance(1);
  const double daylight = Brightness("stonewatch_day");
  {
    ScriptedPlayer player(*this, style);
    ASSERT_TRUE(PlayUntil(player, [&] { return stage()->GamePaused(); }, 2000, 0.1)) << Diary(player);
  }
  EXPECT_TRUE(Logged("Stonewatch: the last wave comes by all three ways"));
  EXPECT_TRUE(look()->applied()) << "the mist is down as the wave comes";
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("golem").empty(); }, 3));
  const Handle<Entity> golem = EntitiesOfRow("golem")[0];
  const Vec3 where = golem->position();
  Advance(0.5);
  EXPECT_TRUE(stage()->GamePaused());
  EXPECT_EQ(golem->position(), where) << "nothing moves while the camera finds it";

  // The warden's words on it hold the stage until they are read. Then it strides out while the squad's clock waits;
  // a save in the middle comes back to the same moment.
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        if (const Handle<CutSceneDialogBubble> words = FindComponent<CutSceneDialogBubble>()) words->NextMsg();
        return !stage()->GamePaused() && stage()->GameTimePaused();
      },
      30));
  // The pass keeps braziers of its own, and the camera lifts its fog: the golem is seen coming in the mist.
  Advance(0.3);
  const double atThePass = BrightnessAround(EntitiesOfRow("golem")[0]->position());
  Screenshot::Save(BuildFolder() + "/stonewatch_golem.png");
  EXPECT_GT(atThePass, 30) << "the camera shows the golem in the dark";
  const float hour = SurvivalTimeManager::Instance()->ElapsedGameTime();
  SaveAndResume();
  EXPECT_TRUE(stage()->GameTimePaused());
  EXPECT_FALSE(stage()->GamePaused());
  ASSERT_TRUE(look());
  EXPECT_TRUE(look()->applied()) << "the mist comes back with the stage";
  const Handle<Entity> striding = EntitiesOfRow("golem")[0];
  const Vec3 out = striding->position();
  Advance(0.5);
  EXPECT_EQ(SurvivalTimeManager::Instance()->ElapsedGameTime(), hour) << "no minute goes by while it is watched";
  EXPECT_NE(striding->position(), out) << "while it walks";
  ASSERT_TRUE(AdvanceUntil([&] { return !stage()->GameTimePaused(); }, 6))
      << "the clock goes on when the camera is back";
  EXPECT_TRUE(AdvanceUntil([&] { return SurvivalTimeManager::Instance()->ElapsedGameTime() > hour; }, 2));
  const double mist = Brightness("stonewatch_mist");
  EXPECT_LT(mist, daylight * 0.75) << "only the braziers light the saddle";

  ScriptedPlayer player(*this, style);
  ASSERT_EQ(player.Play(2000), GameState::Victory) << Diary(player);
  EXPECT_FALSE(look()->applied()) << "the mist lifts with the last of them";
  EXPECT_THAT(errors(), IsEmpty());
}

/// On the long road the wolves run one more to a pack, and the squad on the march eats four fifths of what the same
/// squad eats on the flats.
TEST_F(LongScriptedMomentsTest, TheLongRoadsWolvesRunInBiggerPacksWhileTheRationsStretch) {
  const List<std::string> squad = {"woodcutter", "fisher", "cook"};
  Enter("Stage004", squad);
  ASSERT_TRUE(AdvanceUntil([] { return SurvivalUpkeep::Instance()->upkeepConsumption() > 0; }));
  const float onTheFlats = SurvivalUpkeep::Instance()->upkeepConsumption();

  Restart();
  Enter("Stage007", squad);
  ASSERT_TRUE(AdvanceUntil([] { return SurvivalUpkeep::Instance()->upkeepConsumption() > 0; }));
  EXPECT_FLOAT_EQ(SurvivalUpkeep::Instance()->upkeepConsumption(), onTheFlats * 0.8f);

  ScriptedPlayer::Style style;
  style.journeyTo = "Harbour";
  ScriptedPlayer player(*this, style);
  const auto wolves = [] {
    return EntitiesOfRow("wolf").CountIf([](const Handle<Entity>& wolf) { return !wolf->isDead(); });
  };
  // The ford's pack comes out of the trees all at once, apart from what the den sends one by one.
  int before = wolves(), pack = 0;
  ASSERT_TRUE(PlayUntil(
      player,
      [&] {
        const int now = wolves();
        if (now - before >= 2) pack = now - before;
        before = now;
        return pack > 0;
      },
      2000, 0.1))
      << Diary(player);
  EXPECT_EQ(pack, 4) << "three, and one more for the road";
  SaveAndResume();
  EXPECT_FLOAT_EQ(SurvivalUpkeep::Instance()->upkeepConsumption(), onTheFlats * 0.8f) << "also when taken up again";
  ScriptedPlayer after(*this, style);
  EXPECT_EQ(after.Play(3000), GameState::Victory) << Diary(after);
  EXPECT_THAT(errors(), IsEmpty());
}

/// The heart of Stonewatch's western bog is for boglings only: a hero sent into it stops at its edge, a bogling walks
/// out of it, and the marking holds when the stage is taken up again.
TEST_F(LongScriptedMomentsTest, StonewatchsDeepBogHoldsBoglingsButNotHeroes) {
  Enter("Stage006");
  const Vec3 heart{-32, 0, 16};
  const auto hero = [] { return CharacterControlManager::Instance()->aliveSurvivalCharacters[0]; };
  ScriptedPlayer player(*this);
  const auto tryToWadeIn = [&] {
    player.MoveTo(hero(), heart);
    Advance(40);
    return Distance(hero()->position().xz(), heart.xz());
  };
  EXPECT_GT(tryToWadeIn(), 3) << "the hero stops at the edge of the mire";
  SaveAndResume();
  ScriptedPlayer after(*this);
  after.MoveTo(hero(), heart);
  Advance(40);
  EXPECT_GT(Distance(hero()->position().xz(), heart.xz()), 3) << "also when taken up again";

  // The first boglings rise in the bog and come for the camp.
  ASSERT_TRUE(PlayUntil(after, [] { return !EntitiesOfRow("bogling").empty(); }, 400, 1)) << Diary(after);
  const Handle<Entity> bogling = EntitiesOfRow("bogling")[0];
  EXPECT_LT(Distance(bogling->position().xz(), heart.xz()), 6) << "out of the bog's heart";
  const Vec3 camp = MapLocationManager::Instance()->GetLocation(0)->position();
  const float start = Distance(bogling->position().xz(), camp.xz());
  Advance(4);
  EXPECT_LT(Distance(bogling->position().xz(), camp.xz()), start - 2) << "it wades out towards the camp";
  EXPECT_THAT(errors(), IsEmpty());
}

/// The pack rats carry off the stores: every second rat that the squad brings down gives three berries back.
TEST_F(LongScriptedMomentsTest, EverySecondPackRatTheSquadBringsDownGivesBerriesBack) {
  Enter("Stage004");
  ScriptedPlayer::Style style;
  style.repair = {"ruined_tower"};
  ScriptedPlayer player(*this, style);
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  const auto fallen = [&] { return stage->DeathCountTable()[GlobalVar::Team::EnemyTeam].Get("pack_rat"); };
  const auto berries = [] { return SurvivalMainCamp::Instance()->GetItemQuantity("berries"); };
  const auto caught = [&] { return stage->KillCountTable()[GlobalVar::Team::PlayerTeam].Get("pack_rat"); };
  float lastBerries = berries(), lastFallen = fallen();
  int paid = 0;
  ASSERT_TRUE(PlayUntil(
      player,
      [&] {
        if (fallen() < lastFallen) {
          ++paid;
          EXPECT_GE(berries(), lastBerries + 3) << "the pair gave its berries";
        }
        lastFallen = fallen();
        lastBerries = berries();
        return paid > 0;
      },
      3000, 0.1))
      << Diary(player);
  EXPECT_LT(fallen(), 2) << "the pair paid for is counted off";
  EXPECT_GE(caught(), 2) << "brought down by the squad and its tower";
  EXPECT_THAT(errors(), IsEmpty());
}

/// The lagoon's old causeway: its stones lie apart in the water, where the lagoon's own look at its ground finds no
/// way, and the way across that is stored for it takes a hero out to the gulls' islet and back, also when the lagoon
/// is taken up again.
TEST_F(LongScriptedMomentsTest, TheLagoonsCausewayTakesAHeroOutToTheGullsIsletAndBack) {
  Enter("IdleMap");
  {
    ScriptedPlayer player(*this);
    ASSERT_EQ(player.Play(10), GameState::Normal) << Diary(player);
  }
  const auto walk = [&](Vec3 to) {
    const Handle<Unit> hero = CharacterControlManager::Instance()->aliveSurvivalCharacters[0];
    ScriptedPlayer(*this).MoveTo(hero, to);
    return AdvanceUntil([&] { return Distance(hero->position().xz(), to.xz()) < 1.5f; }, 40)
               ? 0.0f
               : Distance(hero->position().xz(), to.xz());
  };
  const Vec3 islet{-8, 0, -28}, shore{-3, 0, -8};
  EXPECT_LT(walk(islet), 1.5f) << "out over the causeway";
  EXPECT_LT(walk(shore), 1.5f) << "and back";
  SaveAndResume();
  EXPECT_LT(walk(islet), 1.5f) << "the way is there again";
  EXPECT_THAT(errors(), IsEmpty());
}

/// Stonewatch's trees, stone and pickings stand in a scene of their own, added to a new game only: taken up again, the
/// stage makes what is left of them from its save, and nothing stands twice.
TEST_F(LongScriptedMomentsTest, StonewatchsResourcesComeFromTheirOwnSceneForANewGameOnly) {
  Enter("Stage006");
  EXPECT_TRUE(Scenes::Find("Stage006_res"));
  const auto stock = [] {
    List<std::string> rows;
    for (const char* row : {"pine", "oak", "rock", "iron_ore", "berry_bush"}) {
      rows.Add(fmt::format("{} {}", row, EntitiesOfRow(row).CountIf([](const Handle<Entity>& each) {
        return each->object()->activeInHierarchy() && !each->isDead();
      })));
    }
    return rows;
  };
  EXPECT_GE(EntitiesOfRow("pine").count(), 4) << "the bog's pines are there";
  ScriptedPlayer::Style style;
  style.repair = {"ruined_tower"};
  {
    ScriptedPlayer player(*this, style);
    ASSERT_EQ(player.Play(120), GameState::Normal) << Diary(player);
  }
  const List<std::string> before = stock();
  SaveAndResume();
  EXPECT_FALSE(Scenes::Find("Stage006_res")) << "a stage taken up again makes them from its save";
  EXPECT_EQ(stock(), before);
  ScriptedPlayer after(*this, style);
  EXPECT_EQ(after.Play(3000), GameState::Victory) << Diary(after);
  EXPECT_THAT(errors(), IsEmpty());
}

/// The crater's blast locks the heroes' skills on the command grid for a while, and brings the night early.
TEST_F(LongScriptedMomentsTest, TheCratersAshLocksTheSkillsAndBringsTheNightEarly) {
  Enter("Stage008");
  ScriptedPlayer::Style style;
  style.baseLevel = 2;
  style.hunt = {"ember_golem"};
  // The golem is left alone until the ash has settled, or its fall would end the stage at the blast.
  ScriptedPlayer::Style patient = style;
  patient.hunt.clear();
  patient.huntAbove = 2;
  ScriptedPlayer player(*this, patient);
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  ASSERT_TRUE(PlayUntil(
      player, [&] { return !stage->IsCommandAvailable("cmd_activeskill1"); }, 2000, 0.2))
      << Diary(player);
  const float before = clock->DayTime();
  EXPECT_LT(before, 1000) << "the blast comes before noon";
  // What the squad has seen of the island, as a share of points on a grid over it.
  const auto seen = [] {
    int open = 0, all = 0;
    for (float x = -40; x <= 40; x += 2) {
      for (float z = -40; z <= 40; z += 2, ++all) open += !GameUtils::GetFogOfWar()->IsInCompleteFog({x, 0, z});
    }
    return static_cast<float>(open) / static_cast<float>(all);
  };
  const float seenBefore = seen();
  ASSERT_TRUE(AdvanceUntil([&] { return clock->DayTime() > before + 150; }, 10)) << "the ash hides the sun at once";
  const float seenAfter = seen();
  EXPECT_LT(seenAfter, seenBefore * 0.6f) << "and buries what the squad had seen";

  const Handle<Unit> hero = CharacterControlManager::Instance()->aliveSurvivalCharacters[0];
  player.Select(hero);
  Advance(0.5);
  EXPECT_FALSE(Enabled(ScreenSurvey().ToJson(), "Command_4/Plate")) << "no skill while the ash is up";

  SaveAndResume();
  EXPECT_FALSE(StageDataManager::Instance()->IsCommandAvailable("cmd_activeskill1")) << "the lock is kept";
  EXPECT_LT(seen(), seenBefore * 0.6f) << "the ash lies where it fell";
  ScriptedPlayer after(*this, patient);
  ASSERT_TRUE(PlayUntil(
      after, [] { return StageDataManager::Instance()->IsCommandAvailable("cmd_activeskill1"); }, 120))
      << Diary(after);
  after.Select(CharacterControlManager::Instance()->aliveSurvivalCharacters[0]);
  Advance(0.5);
  EXPECT_TRUE(Enabled(ScreenSurvey().ToJson(), "Command_4/Plate")) << "the skills are back";
  ScriptedPlayer bold(*this, style);
  EXPECT_EQ(bold.Play(2000), GameState::Victory) << Diary(bold);
  EXPECT_THAT(errors(), IsEmpty());
}

/// On the cold rock the herbalist who keeps the shelter joins the three castaways for good when a hero comes by, hands
/// out draughts and shows where the boat lies.
TEST_F(LongScriptedMomentsTest, TheCastawayOfTheColdRockJoinsTheSquadFillsTheBagsAndLiftsTheFog) {
  Enter("Stage009", {"woodcutter", "fisher", "cook"});
  ScriptedPlayer::Style style;
  style.repair = {"wrecked_boat"};
  const auto squad = [] {
    return CharacterControlManager::Instance()->survivalCharacters.Select(
        [](const Handle<Unit>& hero) { return hero->entityConfigId(); });
  };
  const auto herbalists = [&] { return squad().CountIf([](const std::string& id) { return id == "herbalist"; }); };
  const auto boatInFog = [] {
    return GameUtils::GetFogOfWar()->IsInCompleteFog(MapLocationManager::Instance()->GetLocation(4)->position());
  };
  EXPECT_EQ(herbalists(), 0);
  EXPECT_FALSE(PlayerSaveManager::Instance()->characterData().Contains("herbalist"));
  EXPECT_TRUE(boatInFog());
  {
    ScriptedPlayer player(*this, style);
    ASSERT_TRUE(PlayUntil(player, [&] { return herbalists() == 1; }, 2000, 0.2)) << Diary(player);
  }
  EXPECT_TRUE(PlayerSaveManager::Instance()->characterData().Contains("herbalist")) << "the profile has her";
  const List<Handle<Unit>>& heroes = CharacterControlManager::Instance()->survivalCharacters;
  for (int place = 0; place < 3; ++place) {
    EXPECT_EQ(heroes[place]->survivalActor->inventory->GetItemQuantity("healing_draught"), 1)
        << heroes[place]->entityConfigId();
  }
  EXPECT_FALSE(boatInFog()) << "the way to the boat is seen";
  {
    // Once her words are read, the squad bar has her in its fourth place.
    ScriptedPlayer player(*this, style);
    ASSERT_EQ(player.Play(20), GameState::Normal);
    EXPECT_TRUE(ShowsControl(ScreenSurvey().ToJson(), "Heroes/Hero_3"));
  }

  SaveAndResume();
  EXPECT_EQ(herbalists(), 1) << "she stays with the squad";
  EXPECT_FALSE(boatInFog());
  ScriptedPlayer player(*this, style);
  EXPECT_EQ(player.Play(2000), GameState::Victory) << Diary(player);
  EXPECT_EQ(herbalists(), 1) << "she joined only once";
  EXPECT_THAT(errors(), IsEmpty());
}

/// The boat mended early on the cold rock is remembered by the profile, and on the last island it comes in with fish.
TEST_F(LongScriptedMomentsTest, TheBoatMendedEarlyOnTheColdRockFollowsTheSquadToTheLastIsland) {
  const auto remembered = [] {
    const AnyValue flag = PlayerSaveManager::Instance()->playerSave()->triggerData.Get("cold_rock_nets");
    return flag.json().isBool() && flag.json().AsBool();
  };
  EXPECT_FALSE(remembered());
  Enter("Stage009", {"woodcutter", "fisher", "cook"});
  ScriptedPlayer::Style mend;
  mend.repair = {"wrecked_boat"};
  {
    ScriptedPlayer player(*this, mend);
    ASSERT_EQ(player.Play(2000), GameState::Victory) << Diary(player);
  }
  ASSERT_TRUE(remembered()) << "mended before the second night";

  Restart();
  PrepareGameData(*this);
  EXPECT_TRUE(remembered()) << "kept by the profile";
  Enter("Stage010");
  ScriptedPlayer::Style tower;
  tower.repair = {"ruined_tower"};
  ScriptedPlayer player(*this, tower);
  const auto fish = [] { return SurvivalMainCamp::Instance()->GetItemQuantity("fish"); };
  const float landed = fish();
  ASSERT_TRUE(PlayUntil(player, [&] { return fish() >= landed + 8; }, 120, 0.5)) << Diary(player);
  EXPECT_THAT(errors(), IsEmpty());
}

/// The sea cave under the cold rock's pass carries a hero who walks into one mouth out of the other, and back.
TEST_F(LongScriptedMomentsTest, TheSeaCaveCarriesAHeroUnderThePassAndBack) {
  Enter("Stage009", {"woodcutter", "fisher", "cook"});
  ScriptedPlayer player(*this);
  const Handle<Unit> hero = CharacterControlManager::Instance()->aliveSurvivalCharacters[0];
  const auto place = [](int id) { return MapLocationManager::Instance()->GetLocation(id)->position(); };
  const Vec3 north = place(7), south = place(6);
  const auto near = [&](Vec3 point) { return Distance(hero->position().xz(), point.xz()) < 1.5f; };
  // Into the south mouth, beside the shelter.
  player.MoveTo(hero, south + Vec3(-2, 0, -1.2f));
  ASSERT_TRUE(AdvanceUntil([&] { return near(north); }, 60)) << "comes out on the north beach";
  Advance(2);
  EXPECT_TRUE(near(north)) << "and stays there";
  player.MoveTo(hero, north + Vec3(-2, 0, 1.2f));
  ASSERT_TRUE(AdvanceUntil([&] { return near(south); }, 60)) << "and back again";
  EXPECT_THAT(errors(), IsEmpty());
}

/// The fen pays two iron for every second antidote brewed, again and again, and a lone brew waits across a save for
/// its pair.
TEST_F(LongScriptedMomentsTest, TheFenPaysIronForEverySecondAntidoteBrewed) {
  Enter("Stage005");
  const auto iron = [] { return SurvivalMainCamp::Instance()->GetItemQuantity("iron"); };
  // What a kitchen or workshop counts as each antidote is done.
  const auto brew = [] { StageDataManager::Instance()->IncrementItemCraftedCount("antidote", 1); };
  const float before = iron();
  brew();
  Advance(1);
  EXPECT_EQ(iron(), before) << "one antidote is not yet a pair";
  SaveAndResume();
  brew();
  ASSERT_TRUE(AdvanceUntil([&] { return iron() == before + 2; }, 5)) << "the pair, with the brew before the save";
  EXPECT_EQ(StageDataManager::Instance()->GetItemCraftedCount("antidote"), 0) << "the paid pair is counted off";
  brew();
  brew();
  ASSERT_TRUE(AdvanceUntil([&] { return iron() == before + 4; }, 5)) << "the second pair pays too";
  Advance(1);
  EXPECT_EQ(iron(), before + 4) << "and only once";
  EXPECT_THAT(errors(), IsEmpty());
}

/// The storm lanterns on the way to the cold rock's boat are lit at dusk and put out at dawn.
TEST_F(LongScriptedMomentsTest, TheColdRocksLanternsBurnOnlyAtNight) {
  Enter("Stage009", {"woodcutter", "fisher", "cook"});
  const auto lit = [] {
    return EntitiesOfRow("storm_lantern").CountIf([](const Handle<Entity>& lantern) {
      const bool on = lantern->GetComponent<DayTimeObjectActivator>()->activeState();
      EXPECT_EQ(lantern->object()->activeSelf(), on) << "a lantern is shown exactly while it is lit";
      return on;
    });
  };
  ASSERT_EQ(EntitiesOfRow("storm_lantern").count(), 3);
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  ASSERT_LT(clock->DayTime(), 1140);
  Advance(2);
  EXPECT_EQ(lit(), 0) << "out by day";
  ScriptedPlayer player(*this, ScriptedPlayer::Style());
  ASSERT_TRUE(PlayUntil(player, [&] { return clock->DayTime() >= 1150; }, 600, 1));
  EXPECT_EQ(lit(), 3) << "lit at dusk";
  ASSERT_TRUE(PlayUntil(player, [&] { return clock->Day() == 1 && clock->DayTime() >= 370; }, 600, 1));
  EXPECT_EQ(lit(), 0) << "out at dawn";
}

/// A hero who has fallen, and another of the same kind that the script brings in, are both there after a save and a
/// resume: the fallen one still waiting to be revived, the newcomer on its feet.
TEST_F(ScriptedMoments, AFallenHeroAndANewcomerOfItsKindBothComeBackFromASave) {
  Enter("Stage009", {"woodcutter", "fisher", "cook"});
  Advance(2);
  const auto fishers = [] {
    return CharacterControlManager::Instance()->survivalCharacters.Where(
        [](const Handle<Unit>& hero) { return hero->entityConfigId() == "fisher"; });
  };
  const std::string fallen = fishers()[0]->id();
  fishers()[0]->KillIt();
  Advance(3);
  AddCharacterActionParams castaway;
  castaway.charId = "fisher";
  castaway.location = 6;
  TriggerActions::AddCharacter(castaway);
  Advance(2);
  ASSERT_EQ(fishers().count(), 2);
  const std::string newcomer = fishers()[1]->id();

  SaveAndResume();
  Advance(2);
  ASSERT_TRUE(FindEntity(fallen) && FindEntity(newcomer));
  EXPECT_TRUE(FindEntity(fallen)->isDead());
  EXPECT_FALSE(FindEntity(newcomer)->isDead());
  EXPECT_EQ(fishers().count(), 2);
  EXPECT_EQ(CharacterControlManager::Instance()->aliveSurvivalCharacters.count(), 3);
  EXPECT_THAT(errors(), IsEmpty());
}

/// A hero that a cut-scene brought on, fallen and then taken off with the cut-scene's own people, is gone for good:
/// neither the stage nor the next save point keeps it, so it does not come back, dead, after a resume.
TEST_F(ScriptedMoments, AFallenCutsceneHeroTakenOffWithTheCutsceneStaysGoneAfterAResume) {
  Enter("Stage009", {"woodcutter", "fisher", "cook"});
  Advance(2);
  SpawnActionParams cameo;
  cameo.entityId = "fisher";
  cameo.location = 6;
  cameo.quantity = 1;
  cameo.isForCutscene = true;
  const auto spawned = TriggerActions::SpawnEntity(cameo, 0);
  ASSERT_EQ(spawned.count(), 1);
  const std::string guest = spawned[0]->id();
  Advance(2);
  spawned[0]->KillIt();
  Advance(3);
  ASSERT_TRUE(FindEntity(guest)) << "a fallen hero waits to be revived";

  TriggerActions::RemoveCutsceneEntity();
  Advance(2);
  EXPECT_FALSE(FindEntity(guest)) << "taken off the stage";
  SaveAndResume();
  Advance(2);
  EXPECT_FALSE(FindEntity(guest)) << "and out of the save point";
  EXPECT_EQ(CharacterControlManager::Instance()->aliveSurvivalCharacters.count(), 3);
  EXPECT_THAT(errors(), IsEmpty());
}

}  // namespace
}  // namespace tide
