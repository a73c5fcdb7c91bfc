/*
 * Checks the way from the first scene to the title and the services met on it: quality choice,
 * remote configuration, readiness of the ad layer, memory warnings and the device clock. Device
 * and remote answers are replaced or scripted, and a configuration is published by writing a file
 * into the test's data folder. Start-up tests run the real sequence scene by scene, while the
 * later fixtures start from a ready game and drive a single manager. Several results arrive some
 * frames later, so time is advanced before they are read.
 */
#include "engine/base/files.h"
#include "game/core/quality/game_quantity_level.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/startup/application_controller.h"
#include "game/core/startup/game_initialization.h"
#include "game/core/startup/remote_config_manager.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/ads/mediation_api.h"
#include "game/services/analytics/analytics_api.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "support/game_test.h"
#include "support/real_time.h"

namespace tide {
namespace {

class FakeDevice : public LocalDevice {
 public:
  int systemMemoryMegabytes() const override { return memory; }
  // Without a value set by the test, the real boot clock keeps running.
  int64_t millisecondsSinceBoot() const override { return sinceBoot.value_or(LocalDevice::millisecondsSinceBoot()); }
  void OpenUrl(const std::string& address) override { opened = address; }

  int memory = 0;
  std::optional<int64_t> sinceBoot;
  std::string opened;
};

class StartUpTest : public RuntimeTest {
 protected:
  void Start() {
    LoadScene(GameInitialization::InitSceneName);
    ASSERT_TRUE(AdvanceUntil([] { return Scenes::active()->name() == GameInitialization::NextSceneName; }));
    RunFrames();
  }
};

TEST_F(StartUpTest, ReachesTheTitleAndPicksTheQualityOnlyOnce) {
  Device::Replace<FakeDevice>().memory = 1500;
  Start();
  EXPECT_TRUE(GameInitialization::GameInitialized() && SceneLoadingManager::initSceneUnloaded());
  EXPECT_TRUE(Logged("Launched App") && Logged("LogEvent Shader loaded"));
  EXPECT_TRUE(RemoteConfigManager::Instance()->RemoteConfigFetched());
  EXPECT_TRUE(DeviceTimeManager::Exists());

  Restart();
  EXPECT_FALSE(PlayerSaveManager::Instance()->playerSave()->attributionNewGame);
  // More memory on the second start must not change the level, which was picked at 1500 and saved.
  Device::Replace<FakeDevice>().memory = 8000;
  Start();
  EXPECT_EQ(PlayerSaveManager::Instance()->QualityLevel(), static_cast<int>(GameQuantityLevel::Medium));
}

TEST_F(StartUpTest, ARemoteConfigurationThatArrivesWhileTheTitleWaitsStillApplies) {
  Files::Write(options.dataFolder + "/remote_config.json", R"({"defaultMaxStamina": 77})");
  // The first answer is a failure, and the fetch is tried again a second later.
  RemoteConfig::Current().behaviour = {.fromOtherThread = true, .delaySeconds = 2, .failures = 1};
  Start();
  // The check proves that the configuration really is late; otherwise the rest would pass without
  // testing a late arrival.
  ASSERT_FALSE(RemoteConfigManager::Instance()->RemoteConfigFetched()) << "the title is up first";
  EXPECT_TRUE(PopupManager::Instance()->CurrentPopup());
  // With 2 seconds per answer and 1 in between, the second answer comes after about 5 seconds,
  // well within the limit of 9.
  ASSERT_TRUE(RunFramesUntil(*this, [] { return RemoteConfigManager::Instance()->RemoteConfigFetched(); }, 9));
  EXPECT_EQ(GameConfigManager::Instance()->generalConfig()->defaultMaxStamina, 77);
  EXPECT_TRUE(Logged("Fetch Remote Config fail"));
  RunFrames(2);
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup()) << "the title goes on";
}

TEST_F(StartUpTest, TheAdLayersReadinessIsNotedFromTheFirstFrameOnAndNarrowsAnalytics) {
  LoadScene(GameInitialization::InitSceneName);
  RunFrames();
  // Makes sure the ad layer below is initialized in the middle of the sequence and not after it.
  ASSERT_FALSE(GameInitialization::GameInitialized()) << "still starting up";
  EXPECT_FALSE(GameInitialization::MediationInitialized());
  MediationAPI::Initialize();
  EXPECT_TRUE(GameInitialization::MediationInitialized());
  EXPECT_EQ(AnalyticsAPI::logEventFilterBits(), AnalyticsProviders::PrimaryAnalytics);
  ASSERT_TRUE(AdvanceUntil([] { return Scenes::active()->name() == GameInitialization::NextSceneName; }));
  // The rest of the sequence must not reset a readiness noted earlier.
  EXPECT_TRUE(GameInitialization::MediationInitialized());
}

TEST_F(StartUpTest, AFailedStepEndsTheSequenceInTheFirstScene) {
  class BrokenDevice : public LocalDevice {
    // Start-up asks for the memory size, so throwing here breaks one of its steps.
    int systemMemoryMegabytes() const override { throw Error("no memory chip"); }
  };
  Device::Replace<BrokenDevice>();
  LoadScene(GameInitialization::InitSceneName);
  Advance(1);
  EXPECT_EQ(TakeErrors("no memory chip"), 1);
  EXPECT_FALSE(GameInitialization::GameInitialized());
  EXPECT_EQ(Scenes::active()->name(), GameInitialization::InitSceneName);
  // The player cannot get any further, so the application asks to quit and passes the error on as
  // the reason.
  EXPECT_TRUE(Runtime::Current().quitRequested()) << "never a blank screen for ever";
  EXPECT_THAT(Runtime::Current().quitReason(), testing::HasSubstr("no memory chip"));
}

using ApplicationTest = GameTest;

TEST_F(ApplicationTest, TheStorePageEndsInThePackageId) {
  const auto& device = Device::Replace<FakeDevice>();
  ApplicationController::Instance()->ShowAppReviewPage();
  EXPECT_TRUE(device.opened.starts_with("https://") && device.opened.ends_with(device.packageId()));
}

TEST_F(ApplicationTest, LowMemoryWarningsAreCountedAndThePopupComesOncePerController) {
  Analytics::Current().Start({});
  const Handle<ApplicationController> controller = ApplicationController::Instance();
  Runtime::Current().ReportLowMemory();
  Runtime::Current().ReportLowMemory();
  RunFrames(2);
  // A missing file becomes empty text, so the checks below fail with a message instead of an
  // exception.
  const std::string sent = Files::TryRead(options.dataFolder + "/" + Analytics::kLocalFile).value_or("");
  for (const char* count : {R"("low memory count":"1")", R"("low memory count":"2")"}) {
    EXPECT_THAT(sent, testing::HasSubstr(count));
  }
  EXPECT_THAT(sent, testing::HasSubstr(R"("stage id":"")")) << "Outside a stage";
  EXPECT_TRUE(controller->ShowLowMemoryPopup());
  EXPECT_FALSE(controller->ShowLowMemoryPopup());
}

class RemoteConfigTest : public GameTest {
 protected:
  void Publish(std::string_view text) { Files::Write(options.dataFolder + "/remote_config.json", text); }

  Handle<RemoteConfigManager> manager = RemoteConfigManager::Instance();
  // The same object is held from before the fetch, so an applied configuration shows up in it
  // directly.
  Ref<GeneralConfig> settings = GameConfigManager::Instance()->generalConfig();
};

TEST_F(RemoteConfigTest, RetriesEverMoreSlowlyThenAppliesWhatFits) {
  List<int> answeredAt;
  RemoteConfig::Current().FetchCompleted.Add(this, [&] { answeredAt.Add(RoundToInt(Time::unscaledNow())); });
  const int shippedRecovery = settings->staminaRecovery;
  // Waits between attempts must run in real time, as game time stands still here.
  Time::SetScale(0);
  Publish("{ damaged");
  manager->FetchRemoteConfig(0);
  Advance(13);
  // The damaged text is answered five times by now, at 0, 1, 3, 7 and 12 seconds, but its error is
  // logged once.
  EXPECT_EQ(TakeErrors("Deserialization error:"), 1);
  EXPECT_FALSE(manager->RemoteConfigFetched());

  Publish(R"({"defaultMaxStamina": 77, "staminaRecovery": "soon", "unknown": 1})");
  Advance(20);
  // The waits are 1, 2, 4, 5 and 5 seconds: they double up to a limit of 5. The answer at 17 is
  // the first with readable text, and no further fetch follows it.
  EXPECT_THAT(answeredAt, testing::ElementsAre(0, 1, 3, 7, 12, 17));
  ExpectError("staminaRecovery");
  EXPECT_EQ(settings->defaultMaxStamina, 77);
  // A value of the wrong type is logged and skipped, while the fitting one beside it is applied.
  EXPECT_EQ(settings->staminaRecovery, shippedRecovery);
}

TEST_F(RemoteConfigTest, ASetThatBreaksTheTablesRulesIsRefusedWhole) {
  const List<float> shipped = settings->charActiveSkillCDMultipliers;
  const int shippedStamina = settings->defaultMaxStamina;
  Publish(R"({"defaultMaxStamina": 77, "charActiveSkillCDMultipliers": [0.5]})");
  manager->FetchRemoteConfig(0);
  Advance(2);
  ExpectError("Remote configuration refused");
  EXPECT_EQ(settings->charActiveSkillCDMultipliers, shipped);
  // The stamina would be valid by itself, but one broken rule rejects the set as a whole.
  EXPECT_EQ(settings->defaultMaxStamina, shippedStamina);
  // 100 lies past the end of the list, so the last multiplier is used.
  EXPECT_FLOAT_EQ(GameFormula::GetActiveSkillCooldown(10, 100), shipped.back() * 10);
}

TEST_F(RemoteConfigTest, AnAnswerAfterTheStopChangesNothing) {
  Publish(R"({"defaultMaxStamina": 77})");
  manager->FetchRemoteConfig(0);
  RunFrames();
  manager->StopFetchingRemoteConfig();
  Advance(2);
  // The answer did arrive, so the unchanged settings come from the stop and not from a fetch that
  // never ended.
  EXPECT_TRUE(RemoteConfig::Current().appConfig());
  EXPECT_FALSE(manager->RemoteConfigFetched());
  EXPECT_NE(settings->defaultMaxStamina, 77);
}

TEST_F(RemoteConfigTest, OnlyAnOlderApplicationIsAskedToUpdate) {
  const std::string own = Device::Current().applicationVersion();
  // A trailing .0 counts as the same version, while .1 is newer than the running one.
  for (const auto& [minimum, asked] : {std::pair(own + ".0", false), std::pair(own + ".1", true)}) {
    Publish(Json::MakeObject({{"appVersion", minimum}}).ToString());
    manager->FetchRemoteConfig(0);
    Advance(0.1);
    manager->CheckAppVersion();
    RunFrames();
    EXPECT_EQ(Logged("Remote Config: < min game version"), asked);
  }
}

class DeviceClockTest : public GameTest {
 protected:
  // Declared before the clock because members are initialized in order, and the manager should
  // find the fake device when it is created.
  FakeDevice& device = Device::Replace<FakeDevice>();
  Handle<DeviceTimeManager> clock = DeviceTimeManager::Instance();
};

TEST_F(DeviceClockTest, FollowsTheBootClockUntilTheDeviceReboots) {
  device.sinceBoot = 1999;
  const double start = clock->QueryDeviceTimeInSecond();
  EXPECT_EQ(start, DeviceTimeManager::s_now());
  // The wall clock jumps a day ahead, which must not show while the boot clock can be followed.
  SkipClock(TimeSpan::FromDays(1));
  device.sinceBoot = 3'601'000;
  // Boot time counts in whole seconds: 1999 ms is 1 and 3,601,000 ms is 3601, a difference of
  // 3600.
  EXPECT_EQ(clock->QueryDeviceTimeInSecond(), start + 3600);
  // A smaller boot time than before means a reboot, so the wall clock is used again.
  device.sinceBoot = 5000;
  EXPECT_EQ(clock->QueryDeviceTimeInSecond(), DeviceTimeManager::s_now());
}

TEST_F(DeviceClockTest, TimesNotedWhileTheClockWasAheadCountFromNowOnceItIsRight) {
  const double now = clock->QueryDeviceTimeInSecond();
  const double ahead = now + TimeSpan::FromDays(30).totalSeconds();
  PlayerSaveData& save = *PlayerSaveManager::Instance()->playerSave();
  save.staminaLastRecoverTime = ahead;
  save.dailyRefreshTime = ahead;
  save.dailyRewardData["Default"].refreshTime = ahead;
  const double earlier = now - 100;
  save.weeklyMissionRefreshTime = earlier;
  // Times in the future are pulled back to now; otherwise recovery and refreshes would wait out
  // the 30 days.
  clock->SyncDeviceTime();
  EXPECT_EQ(save.staminaLastRecoverTime, now);
  EXPECT_EQ(save.dailyRefreshTime, now);
  EXPECT_EQ(save.dailyRewardData["Default"].refreshTime, now);
  EXPECT_EQ(save.weeklyMissionRefreshTime, earlier) << "a time that is not ahead stays";
}

TEST_F(DeviceClockTest, StaminaComesBackPointByPointAndKeepsTheRemainder) {
  const Ref<GeneralConfig> settings = GameConfigManager::Instance()->generalConfig();
  settings->staminaRecovery = 4;
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  profile->SetStamina(settings->defaultMaxStamina);
  Advance(0.1);
  profile->SpendStamina(4);
  const auto missing = [&] { return settings->defaultMaxStamina - profile->Stamina(); };

  SkipClock(TimeSpan::FromSeconds(11));
  Advance(0.1);
  // At 4 seconds a point, 11 seconds give 2 points and leave 3 seconds over.
  EXPECT_EQ(missing(), 2);
  Advance(1.5);
  // About 12.6 seconds have passed in all, so the third point is due only because the remainder
  // was kept.
  EXPECT_EQ(missing(), 1);
  Advance(10);
  EXPECT_EQ(missing(), 0);

  // A recovery time of 0 switches recovery off, so the spent point stays missing.
  settings->staminaRecovery = 0;
  profile->SpendStamina(1);
  Advance(2);
  EXPECT_EQ(missing(), 1);
}

}  // namespace
}  // namespace tide
