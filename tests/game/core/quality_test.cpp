/*
 * Checks that a saved quality level reaches the display, the clock and the camera, that the frame
 * rate measurement lowers a level only when needed, and that power saving can be entered and left.
 * The quality tests share a loaded scene that holds the camera and the overlay, and they change
 * levels through the player's save instead of calling the quality code. A last test covers the
 * countdown label and needs no such scene.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/core/quality/desired_fps_measurer.h"
#include "game/core/quality/game_quality_level_listener.h"
#include "game/core/quality/power_save.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/startup/back_button_handler.h"
#include "game/core/timing/device_time_manager.h"
#include "game/core/timing/time_span_update_text.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/text/localize_text.h"
#include "support/game_test.h"

namespace tide {
namespace {

class QualityTest : public GameTest {
 protected:
  QualityTest() { LoadScene("core/PowerSaving"); }
  static void SetLevel(GameQuantityLevel level) {
    // Only the saved level is written here; the tests read the resolution, frame rate and effects
    // straight afterwards, so they must follow within this call.
    PlayerSaveManager::Instance()->SetQualityLevel(static_cast<int>(level));
  }
  static Handle<Camera> camera() { return StageSharedObjects::instance()->mainCam; }
};

TEST_F(QualityTest, AChangeOfLevelAppliesItsPresetAndLeavesTheWindowAlone) {
  Screen::Set({1280, 720}, 400);
  // Setting High first makes the step to Low a real change, whatever level was saved before.
  SetLevel(GameQuantityLevel::High);
  SetLevel(GameQuantityLevel::Low);
  EXPECT_EQ(Display::resolution(), (Vec2Int{800, 450}));
  EXPECT_EQ(Screen::size(), (Vec2Int{1280, 720}));
  EXPECT_EQ(Time::targetFrameRate(), 30);
  EXPECT_EQ(Time::fixedDelta(), 0.04f);
  EXPECT_FALSE(camera()->GetComponent<MobilePostEffect>()->enabled());
  SetLevel(GameQuantityLevel::High);
  EXPECT_EQ(Display::resolution(), Screen::size());
  EXPECT_TRUE(camera()->GetComponent<MobilePostEffect>()->enabled());

  Screen::Set({1280, 720}, 261);
  SetLevel(GameQuantityLevel::Low);
  // Low aims at 250 dots per inch. At 400 the factor is 0.625, which gives 800 x 450 above; at 261
  // the sides are 1226.05 and 689.66 before truncation.
  EXPECT_EQ(Display::resolution(), (Vec2Int{1226, 689})) << "each side truncated on its own";
}

TEST_F(QualityTest, TheMeasurementSkipsPausesAndKeepsALevelThatIsFastEnough) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  SetLevel(GameQuantityLevel::High);
  const auto measurer = Spawn<DesiredFPSMeasurer>();
  measurer->measuringDuration = 1;
  measurer->StartMeasureFPS();
  Time::SetScale(0);
  // Twice the measuring time passes with the game paused, and still no result may be saved.
  Advance(2);
  EXPECT_FALSE(profile->playerSave()->desiredFPSAchievableMeasured);
  Time::SetScale(1);
  Advance(1.1);
  EXPECT_TRUE(Logged("Average fps in 1 seconds: 60"));
  EXPECT_EQ(profile->QualityLevel(), static_cast<int>(GameQuantityLevel::High));

  // Without a single sample the average is 0.
  measurer->measuringDuration = 0;
  // With no duration the measurement ends inside this call, so the level can be read without
  // running a frame.
  measurer->StartMeasureFPS();
  EXPECT_EQ(profile->QualityLevel(), static_cast<int>(GameQuantityLevel::Low));
}

TEST_F(QualityTest, PowerSavingCountsDownAndBothWaysOutClearTheSavedFlag) {
  const Handle<PowerSaveUI> overlay = PowerSave::Instance()->powerSaveUI;
  StageDataManager::Instance()->UseDummyStageData();
  SceneLoadingManager::SetInitSceneUnloaded(true);
  const std::function<void()> waysOut[] = {[&] { overlay->GetComponent<Button>()->onClick.Invoke(); },
                                           [] { BackButtonHandler::Instance()->HandleBackButton(); }};
  // The second round enters power saving again, so it also shows that the countdown starts afresh
  // after the first exit.
  for (const auto& leave : waysOut) {
    StageDataManager::Instance()->SetEnablePowerSave(true);
    // An empty mask means that the camera draws no layer at all while power is saved.
    EXPECT_EQ(camera()->cullingMask, LayerMask());
    EXPECT_TRUE(Display::keepAwake());
    Advance(1.1);
    EXPECT_EQ(overlay->countdownText->text(), "2 left");
    Advance(2.6);
    EXPECT_FALSE(overlay->powerSaveBG->activeSelf());

    leave();
    EXPECT_FALSE(StageDataManager::Instance()->EnablePowerSave() || PowerSave::Instance()->powerSaving());
    EXPECT_EQ(camera()->cullingMask, LayerMask::all);
    EXPECT_TRUE(StageSharedObjects::instance()->uiCanvas->isActiveAndEnabled());
  }
}

using CountdownTextTest = GameTest;

TEST_F(CountdownTextTest, RunsASecondAheadAndStopsAtZero) {
  const auto countdown = Spawn<TimeSpanUpdateText>();
  const auto label = countdown->timeLeftText = Spawn<Text>();
  const auto shown = [](double seconds) {
    return LocalizationManager::LocalizeTimeSpan(TimeSpan::FromSeconds(seconds));
  };
  countdown->StartRefreshTimer(ToDateTime(DeviceTimeManager::Instance()->QueryDeviceTimeInSecond() + 3.25));
  // The odd 0.25 seconds run off before the first text appears. After 0.2 seconds the label is
  // still empty; after 0.3 about 2.95 seconds remain and it reads 2.
  Advance(0.2);
  EXPECT_EQ(label->text(), "");
  Advance(0.1);
  EXPECT_EQ(label->text(), shown(2));
  // This goes about three seconds past the end, where a negative time must not be shown.
  Advance(6);
  EXPECT_EQ(label->text(), shown(0));
}

}  // namespace
}  // namespace tide
