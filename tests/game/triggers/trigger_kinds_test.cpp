/*
 * Runs the kinds of trigger action and condition against a live stage. Most tests feed script text
 * to Do, let frames or seconds pass, and then read the outcome through Holds, the stage data or
 * the scene. The tables share one stage from row to row, so their order matters and a row may
 * build on what earlier ones left behind. The later tests cover what takes time: waits, cutscenes,
 * dialogues and the logging of missing content.
 */
#include "drill_test.h"
#include "game/core/quality/power_save.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/presentation/effects/vfx.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

using TriggerKinds = DrillTest;

TEST_F(TriggerKinds, EachActionBringsAboutWhatItsConditionWaitsFor) {
  // Rows build on each other. Four dummies are spawned, one is teleported, one is killed, and the
  // rest are removed without raising the death count of 1. Gathered wood goes from 7 to 3, as half
  // of it is 3.5 and the fraction is dropped, and the division by zero leaves it at 3. The craft
  // count copies that 3 and keeps it after the gather count is reset. The variable takes 3 from
  // the range [3, 3] and doubles to 6 when steps is added to itself.
  const List<std::pair<std::string, std::string>> cases{
      {"SpawnEntity: {location: Glade, entityId: test_dummy, team: enemy, quantity: 4}",
       "ArriveLocation: {location: Glade, team: enemy, equals: 4}"},
      {"SetEntityProperty: {entityId: test_dummy, hpPercentage: 0.5}",
       "TargetHPInRange: {entityId: test_dummy, min: 50, max: 50}"},
      {"Order: {entityId: test_dummy, command: Teleport, destination: Shore, quantity: 1}",
       "ArriveLocation: {location: Shore, entityId: test_dummy, equals: 1}"},
      {"KillEntity: test_dummy", "DeathCount: {team: enemy, entityId: test_dummy, equals: 1}"},
      {"RemoveEntity: {entityId: test_dummy, quantity: -1}",
       "ArriveLocation: {entityId: test_dummy, equals: 0}, DeathCount: {team: enemy, equals: 1}"},
      {"AddCharacter: {charId: forager, location: Shore}",
       "ArriveLocation: {property: Hero, above: 0}, ArriveLocation: {location: Shore, property: Hero, comparison: "
       "All}"},
      {"AddItemToInventory: [{itemId: long_rifle, quantity: 1}, {itemId: club, quantity: 1}]",
       "Inventory: {itemId: club}"},
      {"AddItemToMainCamp: {itemId: wood, quantity: 7, modifyGatherCount: true}",
       "MainCamp: {itemId: wood, equals: 7}, Gather: {itemId: wood, atLeast: 7}"},
      {"SetGatherCount: {resId: wood, multiply: 0.5}, SetGatherCount: {resId: wood, divide: 0}",
       "Gather: {itemId: wood, equals: 3}"},
      {"SetCraftCount: {itemId: club, value: {GatherCount: wood}}", "Craft: {itemId: club, above: 2}"},
      {"SetKillCount: {killCountEntityId: test_dummy, add: 5.5}, SetKillCount: {killCountEntityId: test_hut, add: 2}",
       "KillCount: {equals: 7}, KillCount: {entityType: Unit, equals: 1}, KillCount: {team: 7, equals: 0}"},
      {"SetDeathCount: {deathCountEntityId: test_hut, team: 7, subtract: 2}", "DeathCount: {team: 7, below: 0}"},
      {"ResetGameData: {killCount: true, killCountTeam: player, gatherCount: true}",
       "KillCount: {comparison: All}, Gather: {itemId: wood, equals: 0}, Craft: {itemId: club, equals: 3}"},
      {"SetSwitch: done", "Switch: done, Switch: {switchIndex: go, value: false}"},
      {"SetVariable: {variableId: steps, value: [3, 3]}, SetVariable: {variableId: steps, add: steps}",
       "Variable: {variableIndex: steps, equals: 6}"},
      {"SetMissionObjective: {id: wood, cleared: true}", "MissionObjective: wood"},
      {"SetPlayerSaveSwitch: seen", "PlayerSaveSwitch: seen"},
      {"SetCountdownTimer: {id: 2, duration: 9}, SetCountdownTimer: {id: 2, action: Pause}",
       "CountdownTimer: {id: 2, equals: 9}"},
      {"SetCountdownTimer: {id: 2, action: Unpause}", "CountdownTimer: {id: 2, below: 9}"},
      {"IncrementGameTime: 600", "ElapsedTime: {atLeast: 600}, DayTime: {atLeast: 960}"},
      {"SetMapLocationIndicator: Glade",
       "ArriveLocation: {location: Glade, entityId: maplocation_indicator, equals: 1}"},
      {"SetMapLocationIndicator: {location: Glade, show: false}",
       "ArriveLocation: {entityId: maplocation_indicator, equals: 0}"},
  };
  for (const auto& [actions, conditions] : cases) {
    SCOPED_TRACE(actions);
    // The condition has to be unmet first, or a row would pass without its action doing anything.
    EXPECT_FALSE(Holds(conditions));
    Do(actions);
    // Some results come later than the action, such as a teleport carried out as an order or a
    // countdown that has to drop below 9, so each row gets up to four seconds.
    EXPECT_TRUE(AdvanceUntil([&] { return Holds(conditions); }, 4));
  }
  // No action in the table brings these conditions about, so they are tested on their own.
  stage().SetFoodProduced(2.5f);
  EXPECT_TRUE(Holds("None, Cook: {equals: 2.5}, RealTime: {above: 0}, PowerSave: false"));
  // Asking for something absent gives an unmet condition. Timer 5 was never set, and it must not
  // be read as 0, which would count as below 1.
  for (const char* unmet :
       {"Never", "PowerSave: true", "Inventory: {charIdx: 3, itemId: club}", "Inventory: {slotIdx: 9, itemId: club}",
        "CountdownTimer: {id: 5, below: 1}", "TargetHPInRange: {entityId: test_rock}"})
    EXPECT_FALSE(Holds(unmet)) << unmet;
}

TEST_F(TriggerKinds, ActionsChangeTheStage) {
  const StageData& data = *stage().GetStageData();
  // The lurker is on the enemy team and the hut is not, so the hut can be the target of
  // AttackNearest. The hut also serves as the check that PlayAnim turns the unit and leaves a
  // building facing as it was.
  const Handle<Unit> unit = SpawnEntity<Unit>("test_lurker", {}, 1);
  const Handle<Entity> hut = SpawnEntity("test_hut", {-8, 0, 0}, 0);
  const auto commanded = [&](UnitCommandType type) {
    // A unit may have no current command, as after Stop, so that is tested before its type is
    // read.
    return unit->currentCommand() && unit->currentCommand()->commandType == type;
  };
  // Order matters here too. SetFood sets -3, then with initialize false it adds another -3, and
  // the food ends at 0 instead of -6. The two Gem rewards merge into one entry of 2 + 3 = 5.
  // SetFog clears the fog that the next row brings back. SetPlayerInput turns the camera gestures
  // off while the flag in the stage data stays true. The pauses and the end of the game come last
  // because they would hold up the rows before them.
  const List<std::pair<std::string, std::function<bool()>>> cases{
      {"None, DebugLog: ahoy", [&] { return Logged("ahoy"); }},
      {"SetFood: -3", [&] { return data.food == -3; }},
      {"SetFood: {quantity: -3, initialize: false}", [&] { return data.food == 0; }},
      {"SetStageModifier: {upkeepConsumption: 0.5, weaponDurability: 0.25}",
       [&] {
         // Both values are exact in binary, so comparing floats with == works here.
         return data.globalBuffData.upkeepConsumptionModifier == 0.5f &&
                data.globalBuffData.weaponDurabilityModifier == 0.25f;
       }},
      {"SetStageReward: {currencyType: Gem, quantity: 2}, SetStageReward: {currencyType: Gem, quantity: 3}",
       [&] { return data.bonusReward->count() == 1 && data.bonusReward->front().currency.value == 5; }},
      {"SetStageRewardMultiplier: 2", [&] { return data.stageRewardMultiplier == 2; }},
      {"SetMissionObjective: {id: wood, optional: true, variable2: steps}",
       [&] {
         // With just variable2 given, the list holds that one index and no placeholder before it.
         const auto objective = stage().MissionData()->missionObjectives.Get("wood");
         return objective && objective->optional && objective->variables == List<int>{kSteps};
       }},
      {"SetAchievementCleared: swift", [&] { return stage().MissionData()->achievements.Contains("swift"); }},
      {"SetCommandAvailability: [cmd_cancel]", [&] { return !stage().IsCommandAvailable("cmd_cancel"); }},
      {"SetPlayerInput: false",
       [&] { return !CameraGestureControl::Instance()->gestureEnabled() && data.enablePlayerInput; }},
      {"SetFog: Glade", [&] { return !GameUtils::IsInCompleteFog(kGlade); }},
      {"ResetGameData: {fog: true}", [&] { return GameUtils::IsInCompleteFog(kGlade); }},
      {"SetFortressEffect: true", [&] { return data.enablefortressEffect; }},
      {"PlayBGM: audio/BossMusic", [&] { return data.bgmOverride.count() == 1; }},
      {"PlayBGM: {start: false}", [&] { return data.bgmOverride.empty(); }},
      {"PlaySFX: audio/BossMusic",
       [&] { return FindComponents<PlaySFX>().Any([](auto sound) { return sound->destroyOnStop; }); }},
      {"PlayVFX: {vfxId: Ping, location: Glade}",
       [&] { return FindComponents<VFX>().Any([](auto effect) { return effect->position() == kGlade; }); }},
      {"PlayAnim: {faceLocation: true, faceLocationId: Glade}",
       [&] { return Angle(unit->object()->forward(), kGlade) < 1 && hut->object()->forward() == Vec3::forward; }},
      {"Order: {entityId: test_lurker, command: MoveTo, destination: Glade}",
       [&] { return commanded(UnitCommandType::Move); }},
      {"Order: {team: enemy, command: AttackNearest, area: Shore}",
       [&] { return commanded(UnitCommandType::AttackFollow) && unit->commandTargetEntity() == hut; }},
      {"Order: {team: enemy, command: Stop}", [&] { return !commanded(UnitCommandType::AttackFollow); }},
      {"MoveLocation: {location: Shore, target: Glade}",
       [&] {
         // The move has to show both on the live location, where Shore is number 2, and in the
         // stage's own data.
         return MapLocationManager::Instance()->GetLocation(2)->position() == kGlade &&
                stage().MapLocationData().Contains(2);
       }},
      {"PauseDayTime: true", [&] { return data.dayTimePaused; }},
      {"PauseGameTime: true", [&] { return data.gameTimePaused; }},
      {"PauseGame: true", [&] { return Time::scale() == 0; }},
      {"GameOver", [&] { return data.gameState == StageData::GameState::GameOver; }},
  };
  for (const auto& [actions, happened] : cases) {
    SCOPED_TRACE(actions);
    EXPECT_FALSE(happened());
    Do(actions);
    // Lets effects that appear a few frames after the action, such as sounds and commands, take
    // hold.
    RunFrames();
    EXPECT_TRUE(happened());
  }
}

TEST_F(TriggerKinds, WavesGrowUpToTheirLimit) {
  // The first wave brings one hut and each later one adds modifierValue: 1, 1 + 2 = 3, 3 + 2 = 5.
  // The fourth event is past maxWave and repeats 5.
  for (const int expected : {1, 3, 5, 5}) {
    Do("SpawnEntitySpecialEvent: {location: Glade, entityId: test_hut, allowStacking: true, waveId: wave, maxWave: 3, "
       "modifierValue: 2}");
    EXPECT_EQ(EntitiesOfRow("test_hut").count(), expected);
    // Clears the field so that the next count covers a single wave.
    Do("RemoveEntity: {entityId: test_hut, quantity: -1}");
  }
  // Uses the same wave variable, which already stands at its limit, so 200 is the health of a
  // dummy from the last wave and not from the first.
  Do("SpawnEntitySpecialEvent: {location: Glade, entityId: test_dummy, team: enemy, waveId: wave, maxWave: 3, "
     "modifierType: HP, modifierValue: 0.5}");
  RunFrames();
  EXPECT_EQ(EntitiesOfRow("test_dummy")[0]->hitPoint()->maxValue(), 200);
}

TEST_F(TriggerKinds, EachWaitFollowsItsOwnClock) {
  // Each wait is paired with the action that should end it. The last three move the clock forward
  // while game time is still paused, which is enough to satisfy them.
  const List<std::pair<std::string, std::string>> cases{{"WaitRealTime: 1", "PauseGameTime: false"},
                                                        {"WaitGameTime: 50", "IncrementGameTime: 50"},
                                                        {"WaitTillDayTime: 900", "IncrementGameTime: 600"},
                                                        {"WaitTillNextDay: 1", "IncrementGameTime: 1440"}};
  for (const auto& [wait, release] : cases) {
    SCOPED_TRACE(wait);
    // The switch is cleared in the script because the previous row left it set.
    Do("PauseGameTime: true, SetSwitch: {switchIndex: done, value: false}, " + wait + ", SetSwitch: done");
    // Longer than the one second of WaitRealTime, which shows that this wait also stands still
    // while game time is paused.
    Advance(1.5);
    EXPECT_FALSE(done());
    Do(release);
    EXPECT_TRUE(AdvanceUntil(done, 1.5));
  }
  // PauseGame sets the time scale to 0, so a wait on scaled time would not end; the unscaled one
  // still reaches Victory.
  Do("PauseGame: true, WaitUnscaledRealTime: 1, Victory");
  EXPECT_EQ(stage().gameState(), StageData::GameState::Normal);
  Advance(1.5);
  EXPECT_EQ(stage().gameState(), StageData::GameState::Victory);
}

TEST_F(TriggerKinds, OneCutsceneAtATimeFliesTheCameraAndClearsUp) {
  const Handle<CameraGestureControl> camera = CameraGestureControl::Instance();
  // Noted before the flight, as this is where resetPosition must bring the camera back to.
  const Vec3 home = camera->position();
  Do("SetCutsceneMode: true, SpawnEntity: {location: Glade, entityId: test_hut, isForCutscene: true},"
     "SetCamera: {location: Glade, flyDuration: 1, zoom: 1.5, zoomDuration: 0.5}, WaitUnscaledRealTime: 1,"
     "SetCamera: {resetPosition: true, fadeDuration: 0.4, resetZoom: true, zoomDuration: 0.1}, SetCutsceneMode: false");
  // Started while the first cutscene is running, so it has to queue: its switch stays off until
  // the first one has finished.
  Do("SetCutsceneMode: true, SetSwitch: done, SetCutsceneMode: false");
  // By now the one-second flight and the shorter zoom are over, but the cutscene has not yet
  // turned back.
  Advance(1.5);
  EXPECT_THAT(camera->position(), IsNear(kGlade, 0.1f));
  EXPECT_FLOAT_EQ(camera->zoom(), 1.5f);
  EXPECT_FALSE(GameUtils::IsInCompleteFog(kGlade));
  // Input is still blocked and the second cutscene has not begun.
  EXPECT_FALSE(stage().EnablePlayerInput() || done());

  // The switch belongs to the second cutscene, so once it is set the first one has cleaned up as
  // well.
  ASSERT_TRUE(AdvanceUntil(done));
  EXPECT_THAT(camera->position(), IsNear(home, 0.1f));
  EXPECT_FLOAT_EQ(camera->zoom(), 1);
  // Leaving cutscene mode gives input back and removes the hut, which was spawned with
  // isForCutscene.
  EXPECT_TRUE(stage().EnablePlayerInput() && EntitiesOfRow("test_hut").empty());
}

TEST_F(TriggerKinds, DialoguesInARowShareOneBubbleAndPauseTheGame) {
  // A dialogue ends power saving for good, not only until the stage is resumed.
  PowerSave::Instance();
  stage().SetEnablePowerSave(true);
  ASSERT_TRUE(PowerSave::Instance()->powerSaving());
  // Runs a trigger that the stage itself defines, found by its id.
  triggers().RunTriggerDirectly("talk");
  RunFrames(2);
  // Both the stage's setting and the running state have to be off.
  EXPECT_FALSE(stage().EnablePowerSave() || PowerSave::Instance()->powerSaving());
  // Fetched once and used for all three pages, which shows that the dialogues reuse one bubble
  // instead of opening new ones.
  const Handle<CutSceneDialogBubble> bubble = FindComponent<CutSceneDialogBubble>();
  EXPECT_TRUE(FindObject("DialogBubblePanel/Row"));
  for (const char* page : {"Ahoy!", "Row.", "Faster."}) {
    EXPECT_EQ(bubble->fullText, page);
    EXPECT_TRUE(bubble->isActiveAndEnabled() && clock().GamePaused() && !done());
    bubble->NextMsg();
    // Gives the trigger time to reach its next dialogue, or after the last page to close the
    // bubble and set the switch.
    RunFrames(2);
  }
  EXPECT_TRUE(done());
  EXPECT_FALSE(bubble->isActiveAndEnabled() || clock().GamePaused() || FindObject("DialogBubblePanel/Row"));
}

// A dialogue that comes while another is open takes the bubble over: the earlier trigger goes on at once, and the
// stage stays held until the later dialogue is read.
TEST_F(TriggerKinds, ADialogueThatTakesOverTheBubbleLetsTheEarlierTriggerGoOnAndKeepsTheStageHeld) {
  Do("Dialogue: {en: Wait., es: Espera.}, SetSwitch: go");
  RunFrames(2);
  Do("Dialogue: {en: Look!, es: ¡Mira!}, SetSwitch: done");
  RunFrames(2);
  const Handle<CutSceneDialogBubble> bubble = FindComponent<CutSceneDialogBubble>();
  // The earlier trigger has moved on and given up its dialogue, yet the pause checked below must
  // remain, now for the later one.
  EXPECT_TRUE(stage().Switches().Get(kGo)) << "the earlier trigger still waits on its dialogue";
  EXPECT_TRUE(bubble->isActiveAndEnabled() && clock().GamePaused() && !done());
  // One step is enough: the dialogue that was replaced does not come back after this one.
  bubble->NextMsg();
  RunFrames(2);
  EXPECT_TRUE(done());
  EXPECT_FALSE(bubble->isActiveAndEnabled() || clock().GamePaused());
}

TEST_F(TriggerKinds, AMissingLocationIsLoggedAndSkipped) {
  Do("SpawnEntity: {location: Nowhere, entityId: test_hut}, AddCharacter: {charId: captain, location: Nowhere},"
     "PlayVFX: {vfxId: Ping, location: Nowhere}, MoveLocation: {location: Glade, target: Nowhere}, SetSwitch: done");
  // One error for each of the four actions, and the trigger still runs on to its last action.
  EXPECT_EQ(TakeErrors("Location not found"), 4);
  // The captain joins the player's characters even though there was no place to put him in the
  // stage.
  EXPECT_TRUE(done() && PlayerSaveManager::Instance()->characterData().Contains("captain"));
}

// The error names the sound asked for, and the next action runs in the same call.
TEST_F(TriggerKinds, ASoundThatIsNotThereIsLoggedAndTheTriggerGoesOn) {
  Do("PlaySFX: audio/NoSuchSound, SetSwitch: done");
  EXPECT_EQ(TakeErrors("audio/NoSuchSound"), 1);
  EXPECT_TRUE(done());
}

}  // namespace
}  // namespace tide
