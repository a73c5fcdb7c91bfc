/*
 * Checks what the game reports to the outside: analytics and attribution events, local
 * notifications, the back key and work queued for the main thread. Several tests drive the game
 * through the fixture's frames and then read back the files that the local services wrote to the
 * data folder. Logged events pass through the dispatcher's queue, so frames must run between
 * logging an event and looking for it. The later tests pin down that queue itself, first with
 * plain callbacks and then with events from several threads.
 */
#include <thread>

#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "engine/input/input.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/meta/daily_reward_manager.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/account/tessivo_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/services/notification_manager.h"
#include "game/services/privacy/privacy_api.h"
#include "game/services/velkor_dispatcher.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/json_lines.h"
#include "support/screen_test.h"

namespace tide {

namespace {

using testing::HasSubstr;
using testing::Not;

class ReportingTest : public ScreenTest {
 protected:
  // A file that cannot be read gives an empty text, so a check that something is absent also holds
  // when nothing was written, and a missing file counts as size zero.
  std::string FileText(const std::string& name) const {
    return Files::TryRead(options.dataFolder + "/" + name).value_or("");
  }
};

TEST_F(ReportingTest, RefusedConsentStopsAnalyticsButNotAttribution) {
  Analytics::Current().Start({});
  OstrelUtils::LogEvent("Before", {{"key", "value"}});
  RunFrames(2);
  EXPECT_THAT(FileText(Analytics::kLocalFile), HasSubstr(R"("event":"Before","parameters":{"key":"value"})"));

  bool closed = false;
  PrivacyAPI::ShowConsentDialog(true, {this, [&] { closed = true; }});
  Settle();
  // The switch is turned before accepting, so the dialog closes with analytics refused while the
  // "Ads" consent still comes out as Yes.
  TapOn("Switch");
  TapText("Accept");
  EXPECT_TRUE(closed);
  EXPECT_EQ(PrivacyAPI::GetConsentState("Ads"), PrivacyAPI::ConsentState::Yes);

  Restart();
  Analytics::Current().Start({});
  OstrelUtils::LogEvent("After");
  OstrelUtils::LogAttributionEvent("Ad Trigger");
  RunFrames(2);
  EXPECT_THAT(FileText(Analytics::kLocalFile), Not(HasSubstr("After")));
  // The attribution file is searched for "video", not for "Ad Trigger", the name the event was
  // logged under.
  EXPECT_THAT(FileText(Attribution::kLocalFile), HasSubstr("video"));
}

TEST_F(ReportingTest, TheLocalLogIsBounded) {
  const JsonLines log("log.jsonl");
  // 40 entries of 30,000 characters come to about 1.2 million, and the current and the old log are
  // measured together.
  for (int i = 0; i < 40; ++i) log.Append(Json::MakeObject({{"event", std::string(30'000, 'x')}}));
  EXPECT_LT(FileText("log.jsonl").size() + FileText("log.jsonl.old").size(), 3 * JsonLines::kMaxBytes);
}

TEST_F(ReportingTest, LeavingTwiceKeepsOneNotificationOfEachKind) {
  // Schedules as on leaving the game and returns what was stored on disk, not what the manager
  // holds in memory.
  const auto schedule = [this] {
    NotificationManager::Instance()->ScheduleNotifications();
    return FromJson<NotificationSchedule>(FileText(NotificationSchedule::kFile)).pending.Values();
  };
  SetTutorialPassed(true);
  PlayerSaveManager::Instance()->SetStamina(1000);
  EXPECT_EQ(schedule().count(), 2);
  PlayerSaveManager::Instance()->SetStamina(0);
  const List<Notification> pending = schedule();
  // Full stamina gave two notifications and empty stamina gives three. Had the second call added
  // to the first, there would be 2 + 3 = 5.
  ASSERT_EQ(pending.count(), 3);
  EXPECT_EQ(pending[0].repeatInterval, TimeSpan::FromDays(1));
  // This profile has never claimed a daily reward: its reminder is at the next refresh hour, not at once.
  EXPECT_GT(pending[0].fireTime, DeviceClock::UtcNow());
  EXPECT_LE(pending[0].fireTime - DeviceClock::UtcNow(), TimeSpan::FromDays(1));
  // The tolerance is in hours: 0.01 is 36 seconds.
  EXPECT_NEAR((pending[2].fireTime - DeviceClock::UtcNow()).totalHours(), 24, 0.01);
}

TEST_F(ReportingTest, LeavingWhileAStageLoadsSchedulesWhatItCanWithoutTheHubsManagers) {
  SetTutorialPassed(true);
  PlayerSaveManager::Instance()->SetStamina(0);
  // Fetched before the flag goes up, because Instance() gives an empty handle for the hub's
  // managers during a scene change, as the two assertions below show.
  const Handle<NotificationManager> notifications = NotificationManager::Instance();
  // The hub's managers went with the hub, and none is made while the scenes change.
  RunState<SceneTeardown>().sceneUnloading = true;
  ASSERT_FALSE(ShopManager::Instance());
  ASSERT_FALSE(DailyRewardManager::Instance());
  EXPECT_NO_THROW(notifications->ScheduleNotifications());
  const List<Notification> pending =
      FromJson<NotificationSchedule>(FileText(NotificationSchedule::kFile)).pending.Values();
  // With the same empty stamina the test above gets three notifications; here the stamina one is
  // left.
  ASSERT_EQ(pending.count(), 1);
  EXPECT_EQ(pending[0].channelId, "notification_channel_stamina");
  RunState<SceneTeardown>().sceneUnloading = false;
}

TEST_F(ReportingTest, TheBackKeyArrivesThroughTheAccountProvider) {
  SetTutorialPassed(true);
  SceneLoadingManager::SetInitSceneUnloaded(true);
  // The returned handle is dropped; the call is there so that the manager has been asked for
  // before the key is pressed.
  TessivoManager::Instance();
  PopupManager::Instance()->ShowMessagePopup("", "OK");
  Advance(0.5);
  Input::PressBack();
  Advance(0.5);
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
}

// Zero has a label of its own, and the first range starts at 1 instead of 0, so 4.9 gives "1 - 5".
// A lower bound belongs to its range: 5 gives "5 - 10". For 23 with interval 5, four whole
// intervals fit, hence "20 - 25".
TEST_F(ReportingTest, RangeLabels) {
  const struct {
    double value, interval;
    const char* label;
  } cases[] = {{0, 5, "0"},        {4.9, 5, "1 - 5"},       {5, 5, "5 - 10"},
               {23, 5, "20 - 25"}, {100, 100, "100 - 200"}, {1.25, 0.5, "1 - 1.5"}};
  for (const auto& c : cases) EXPECT_EQ(OstrelUtils::SegmentValueEven(c.value, c.interval), c.label) << c.value;
}

TEST_F(ReportingTest, QueuedWorkRunsInTheNextFrameInQueueOrder) {
  VelkorDispatcher::Initialize();
  RunFrames();
  std::vector<int> ran;
  VelkorDispatcher::RunOnMainThread([&] {
    ran.push_back(1);
    // Queued while the queue is being run, so it waits for the following frame and does not join
    // the current one. This keeps work that queues itself again from holding up a frame.
    VelkorDispatcher::RunOnMainThread([&] { ran.push_back(3); });
  });
  VelkorDispatcher::RunOnMainThread([&] { ran.push_back(2); });
  // Even a call from the main thread is queued and not run on the spot.
  EXPECT_TRUE(ran.empty());
  RunFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  RunFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

/// Notes what reaches it, and on which thread.
class RecordingAnalytics : public Analytics {
 public:
  void Start(const Options&) override {}
  void LogEvent(const std::string& name, const Map<std::string, std::string>&) override {
    events.push_back(name);
    // Once false it stays false, so a single call on a wrong thread is still seen at the end.
    onMainThread &= Workers::IsMainThread();
  }
  void SetUserId(const std::string&) override {}
  void OpenPrivacyDashboard() override {}
  void DeleteData() override {}

  std::vector<std::string> events;
  bool onMainThread = true;
};

TEST_F(ReportingTest, EventsLoggedOnOtherThreadsReachTheProviderOnTheMainThreadInTheirOrder) {
  RecordingAnalytics& analytics = Analytics::Replace<RecordingAnalytics>();
  VelkorDispatcher::Initialize();
  RunFrames();
  // Drops whatever was logged while starting up, so that the count below is exact.
  analytics.events.clear();
  std::vector<std::thread> loggers;
  for (const std::string prefix : {"a", "b"}) {
    // The prefix is copied into the thread, because the loop variable ends with its pass while the
    // thread may still run.
    loggers.emplace_back([prefix] {
      for (int i = 0; i < 50; ++i) OstrelUtils::LogEvent(fmt::format("{}{}", prefix, i), {{"n", std::to_string(i)}});
    });
  }
  OstrelUtils::LogEvent("main");
  for (std::thread& logger : loggers) logger.join();
  EXPECT_TRUE(analytics.events.empty()) << "nothing runs before the dispatcher's next frame";
  RunFrames(2);
  // Two threads with 50 events each and "main" make 101. Order is checked within each thread
  // alone, since the threads may interleave freely.
  ASSERT_EQ(analytics.events.size(), 101u);
  EXPECT_TRUE(analytics.onMainThread);
  for (const char* prefix : {"a", "b"}) {
    std::vector<std::string> own;
    std::ranges::copy_if(analytics.events, std::back_inserter(own),
                         [prefix](const std::string& name) { return name.starts_with(prefix); });
    ASSERT_EQ(own.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(own[i], fmt::format("{}{}", prefix, i));
  }
}

}  // namespace

}  // namespace tide
