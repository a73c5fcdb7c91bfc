#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/ui/events/event_system.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"
#include "play/scripted_player.h"
#include "support/game_test.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"
#include "support/stage_run.h"

namespace tide {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// Plays Gull Cove by taps through the real program.
class GullCovePlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    return Words(PlayScript(folder.path(), script, {.stage = "Stage003"}));
  }

  TemporaryFolder folder;
};

TEST_F(GullCovePlayTest, TheTopBarAndTheSideMenuOpenTheirScreensAndAHeroGathersUntilTheCookSpeaks) {
  const List<List<std::string>> dumps = Play(R"(
    until ui Buttons/Setting
    wait 3
    dump
    tap ui Status/Upkeep
    until text "Food each day"
    dump
    back
    wait 1
    tap ui Buttons/Mission
    until text "Challenges"
    dump
    back
    wait 1
    tap ui Buttons/Setting
    until text "Graphics"
    dump
    back
    wait 1
    tap ui Buttons/Shop
    until text "Offers"
    back
    wait 1
)" + std::string(kGullCoveTenLogs) + R"(
    wait 0.5
    tap at 640 600
    wait 0.5
    tap at 640 600
    wait 2
    dump)");
  ASSERT_EQ(dumps.count(), 5);
  // Food, upkeep, four heroes' upkeep, five stocks, the temperature and the day.
  EXPECT_THAT(dumps[0], IsSupersetOf({"160", "-4", "Day 0", "Bring 10 wood to the camp for the fire"}));
  EXPECT_THAT(dumps[0], Contains(testing::EndsWith("°C")));
  EXPECT_THAT(dumps[1], Contains("Squad"));
  EXPECT_THAT(dumps[2], Contains("Clear the wolves out of the woods"));
  EXPECT_THAT(dumps[3], Contains("30/30")) << "the wallet shows beside the settings";
  EXPECT_THAT(dumps[4], Not(Contains("Bring 10 wood to the camp for the fire"))) << "the objective is met";
  EXPECT_THAT(dumps[4], Contains("Day 0")) << "the top bar is back after the dialogue";
  EXPECT_THAT(
      dumps[4],
      Not(Contains("Ten good logs in the store! Tap the fire and feed it before dark, and it keeps going all night.")));
}

/// A boss's lane, looked for in a stage, on a screen, at an hour.
struct LaneView {
  const char* name;
  const char* stage;
  /// The trigger of the stage's script that brings the boss ashore, and the boss's row.
  const char* landfall;
  const char* boss;
  Vec2Int screen;
  float dayTime;
};

/// A boss come ashore, met by the squad that a new profile has, in the pictures that a player sees.
class BossLanePlayTest : public GameTest, public StageDriver, public testing::WithParamInterface<LaneView> {
 protected:
  BossLanePlayTest() : StageDriver(static_cast<TestRun&>(*this)) {}

  void Enter() {
    options.screenshots = true;
    options.screenSize = GetParam().screen;
    Restart();
    TutorialManager::Instance()->DebugEndTutorial();
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = GetParam().stage;
    List<std::string> squad;
    for (const Ref<CharacterConfig>& hero : GameConfigManager::Instance()->defaultAvailableCharacters())
      squad.Add(hero->id);
    args->selectedCharacters = squad;
    EnterStage(args);
    ASSERT_TRUE(AdvanceUntil([] { return !CharacterControlManager::Instance()->aliveSurvivalCharacters.empty(); }));
    // Straight to the boss's coming; the squad only has to live to see the warnings.
    for (const Ref<TriggerConfig>& trigger : StageStateManager::Instance()->currentStage->stageSettings->triggers) {
      if (trigger->desc == GetParam().landfall) TriggerManager::Instance()->RunTriggerDirectly(trigger);
    }
    ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow(GetParam().boss).empty(); }));
    boss = EntitiesOfRow(GetParam().boss)[0];
    for (const Handle<Unit>& hero : CharacterControlManager::Instance()->aliveSurvivalCharacters)
      hero->hitPoint()->Invincible = true;
  }

  /// Plays by taps until the boss takes aim to roll; false if it does not in `seconds`.
  bool PlayUntilItAims(ScriptedPlayer& player, double seconds = 240) {
    for (double played = 0; played < seconds; played += 0.05) {
      if (boss->entityState() == "RollAim") return true;
      player.Play(0.05);
    }
    return false;
  }

  /// The view moved so that the point of the ground is in its middle.
  void LookAt(Vec3 point) {
    const Handle<CameraGestureControl> view = CameraGestureControl::Instance();
    const Vec3 middle = view->CalculateFloorWorldPosition(Vec2(Screen::width(), Screen::height()) / 2);
    view->FocusPosition(view->object()->position() + (point - middle).WithY(0));
    RunFrames(1);
  }

  /// Whether the screen shows the red of a warning about the point of the ground; none where the point is off the
  /// screen or under the interface.
  static std::optional<bool> RedAt(const Bitmap& shot, Vec3 point) {
    const Vec3 at = Camera::main()->WorldToScreenPoint(point);
    const int x = RoundToInt(at.x), y = RoundToInt(at.y);
    if (at.z <= 0 || x < 5 || y < 5 || x >= shot.size.x - 5 || y >= shot.size.y - 5) return std::nullopt;
    if (!EventSystem::RaycastAll(at.xy()).empty()) return std::nullopt;
    int reddish = 0;
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const Color32 pixel = shot.At(x + dx, y + dy);
        if (pixel.r > 120 && pixel.r > 1.8f * pixel.g && pixel.r > 1.8f * pixel.b) ++reddish;
      }
    }
    return reddish >= 27;
  }

  /// Of the steps from `from` along `way`, clear of the shell and out to the end of a roll, how many show red across
  /// the lane's middle, and how many could be seen at all. Heroes and rocks stand on parts of it.
  static std::pair<int, int> RedSteps(const Bitmap& shot, Vec3 from, Vec3 way) {
    const Vec3 across(way.z, 0, -way.x);
    int red = 0, seen = 0;
    for (float reach = 5; reach <= 12; reach += 1) {
      bool any = false, shown = false;
      for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const std::optional<bool> hit = RedAt(shot, from + way * reach + across * side);
        shown = shown || hit.has_value();
        any = any || hit.value_or(false);
      }
      seen += shown;
      red += any;
    }
    return {red, seen};
  }

  Handle<Entity> boss;
};

TEST_P(BossLanePlayTest, TheRedLaneLiesOnTheGroundAheadOfTheBossWhileItTakesAim) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  SurvivalTimeManager::Instance()->SetDayTime(GetParam().dayTime);
  ScriptedPlayer::Style style;
  style.newcomer = true;
  ScriptedPlayer player(*this, style, ScriptedPlayer::Hands::Touches);
  ASSERT_TRUE(PlayUntilItAims(player)) << Join(player.diary(), "\n");
  // Half-way through the aim, the player looks along the lane.
  Advance(0.5);
  LookAt(boss->position() + boss->object()->forward().WithY(0) * 6);
  ASSERT_EQ(boss->entityState(), "RollAim");
  const Bitmap shot = Screenshot::Capture();
  Screenshot::Save(BuildFolder() + "/" + GetParam().name + "_lane.png");
  const Vec3 ahead = boss->object()->forward().WithY(0).normalized();
  const auto [red, seen] = RedSteps(shot, boss->position(), ahead);
  ASSERT_GE(seen, 4) << "the lane is in view";
  EXPECT_GE(red * 3, seen * 2) << "drawn along the way it faces";
  const auto [redBehind, seenBehind] = RedSteps(shot, boss->position(), -ahead);
  ASSERT_GE(seenBehind, 3) << "the ground behind it is in view too";
  EXPECT_LE(redBehind, 1) << "and not behind it";
}

// The shellback of Gull Cove at 16:9 by day and at 4:3 by night, and the Tidemaw, which rolls as it does.
INSTANTIATE_TEST_SUITE_P(
    , BossLanePlayTest,
    testing::Values(LaneView{"shellback_day", "Stage003", "landfall", "shellback", {1280, 720}, 600},
                    LaneView{"shellback_night", "Stage003", "landfall", "shellback", {1024, 768}, 1380},
                    LaneView{"tidemaw", "Stage010", "rise", "tidemaw", {1280, 720}, 600}),
    [](const testing::TestParamInfo<LaneView>& info) { return info.param.name; });

}  // namespace
}  // namespace tide
