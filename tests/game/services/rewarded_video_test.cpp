/*
 * Follows a rewarded video from the offer through the mediation layer to the ad service and back
 * to the payment, inside a running stage. Some tests use the local service, whose behaviour can be
 * set to be late, silent or failing. Others replace it with one that never answers and raise the
 * callbacks by hand through its listener, after initializing the layer again. Most flows begin in
 * Offer, which counts payments in a shared counter, and end in Finish, which closes the dialogs
 * and checks that the pause, the popups and the playing flag were given back.
 */
#include "engine/render/sprite.h"
#include "game/services/ads/mediation_api.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "platform/network.h"
#include "support/real_time.h"
#include "support/screen_test.h"
#include "support/stage_run.h"

namespace tide {

namespace {

using Result = VideoRewardManager::VideoRewardResult;
using Flow = Future<VideoRewardManager::Outcome>;

/// Answers nothing by itself.
class SilentAds : public AdMediation {
 public:
  void Init(const std::string&) override {}
  bool IsPlacementCapped(const std::string&) const override { return capped; }
  bool IsRewardedVideoAvailable() const override { return available; }
  // Counts the request and reports neither an opening nor a failure, so a flow waits here until
  // the test calls the listener or a timeout ends it.
  void ShowRewardedVideo(const std::string&) override { ++shows; }
  void LoadInterstitial() override {}
  void ShowInterstitial(const std::string&) override {}
  void LoadBanner(bool) override {}
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}

  bool capped = false;
  bool available = true;
  int shows = 0;
};

class RewardedVideoTest : public ScreenTest, public StageDriver {
 protected:
  // Bases are constructed in the order they are listed, so ScreenTest is complete when StageDriver
  // receives this object as its run.
  RewardedVideoTest() : StageDriver(static_cast<TestRun&>(*this)) { EnterStageWithScreen(); }

  void EnterStageWithScreen() {
    EnterStage();
    Instantiate(Assets::LoadTemplate("meta/test_screen"));
    RunFrames();
  }

  // With `confirm` the flow first asks, and the tests go on by tapping "Watch video"; without it
  // the video is started directly. Each payment raises `paid`, so paying twice would show as 2.
  Flow Offer(bool confirm = false) {
    const Action<> pay{this, [this] { ++paid; }};
    return VideoRewardManager::Instance()->StartRewardedVideoAdFlow("doubleReward", pay, confirm, true, "title_lootbox",
                                                                    "msg_lootbox");
  }

  /// Closes whatever the flow shows, and checks that it has given everything back.
  Result Finish(Flow flow) {
    // Gives a closing dialog time to appear, as one that opened after the next line would stay up
    // and hold the flow.
    Advance(0.5);
    PopupManager::Instance()->HideAllPopup();
    const Result result = Await(flow, 15).result;
    Advance(0.5);
    EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0);
    EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
    EXPECT_FALSE(VideoRewardManager::Instance()->videoPlaying());
    return result;
  }

  /// The local service, answering as a real one does: from its own thread, late, and every answer twice.
  static void AdsFromAnotherThread(int silences = 0) {
    AdMediation::Current().behaviour = {
        .fromOtherThread = true, .delaySeconds = 0.05, .silences = silences, .repeats = 1000};
    MediationAPI::Initialize();
  }

  int paid = 0;
};

TEST_F(RewardedVideoTest, PaysOnceAfterTheSuccessDialogWithAndWithoutAnimations) {
  for (const bool animated : {false, true}) {
    SCOPED_TRACE(animated);
    SetTutorialPassed(animated);
    // Reset because both passes share one fixture, and each must pay exactly once.
    paid = 0;
    const Flow flow = Offer(true);
    Advance(0.5);
    TapText("Watch video");
    Advance(1);
    // A second offer during the video is turned away at once and leaves the first flow untouched.
    EXPECT_EQ(Await(Offer()).result, Result::AlreadyPlaying);
    // Together with the second above this makes 6.5, past the end of the local five-second video.
    // The success dialog is now open, the game stands still, and nothing is paid until "OK".
    Advance(5.5);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Time::scale(), 0);
    TapText("OK");
    EXPECT_EQ(Finish(flow), Result::Success);
    EXPECT_EQ(paid, 1);
  }
}

TEST_F(RewardedVideoTest, AVideoLoadedInAnEarlierScenePlays) {
  OstrelMediationManager::Instance()->ReloadAd(true);
  RunFrames(3);
  // Entering the stage anew replaces the scene in which the video was loaded; the loaded video
  // must outlive it.
  EnterStageWithScreen();
  const Flow flow = Offer();
  Advance(6);
  EXPECT_EQ(Finish(flow), Result::Success);
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardedVideoTest, DecliningOrClosingEarlyPaysNothing) {
  // Nobody taps the question here: Finish closes it along with the other popups, and that counts
  // as declining.
  EXPECT_EQ(Finish(Offer(true)), Result::UserDeclined);
  const Flow flow = Offer();
  Advance(1);
  // Closed after one second of the video, before a reward is confirmed, which gives a different
  // result from declining.
  TapOn("CloseVideo");
  EXPECT_EQ(Finish(flow), Result::FailToConfirmReward);
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideoTest, FailuresPayNothing) {
  SilentAds& ads = AdMediation::Replace<SilentAds>();
  MediationAPI::Initialize();
  ads.capped = true;
  EXPECT_EQ(Finish(Offer()), Result::FailToPreload);

  ads.capped = false;
  const Flow flow = Offer();
  // Lets the flow get as far as showing the video, so that the failure below meets a video that
  // was asked for.
  RunFrames(5);
  ads.listener->OnRewardedVideoShowFailed({7, "broken"});
  EXPECT_EQ(Finish(flow), Result::FailToStart);
  // The service's own error travels with the result, so its code 7 can be read from the finished
  // flow.
  EXPECT_EQ(flow.result().record.As<MediationErrorEventArgs>()->Code, 7);

  struct Offline : LocalNetwork {
    bool isReachable() const override { return false; }
  };
  // Done last because the replacement stays in force. The service is no longer capped by now, so
  // the result comes from the network check.
  Network::Replace<Offline>();
  EXPECT_EQ(Finish(Offer()), Result::NoInternetConnection);
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideoTest, ALoadThatEndsAfterTheTimeoutStartsNothing) {
  SilentAds& ads = AdMediation::Replace<SilentAds>();
  MediationAPI::Initialize();
  // With no video available the flow stays in its loading step until the timeout.
  ads.available = false;
  const Flow flow = Offer();
  EXPECT_EQ(Await(flow, 11).result, Result::Timeout);
  Advance(0.5);
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
  // Called for its checks; the result was already tested above.
  Finish(flow);
  // The assignment is evaluated before the call, so the service already reports a video when the
  // layer hears of it. The flow has ended by then, and the late load must not show anything.
  ads.listener->OnRewardedVideoAvailabilityChanged(ads.available = true);
  RunFrames(5);
  EXPECT_EQ(ads.shows, 0);
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideoTest, AVideoAnsweredLateAndTwiceFromAnotherThreadPaysOnce) {
  AdsFromAnotherThread();
  int confirmations = 0;
  MediationAPI::Instance()->DidConfirmReward.Add(this, [&](const MediationEventArgs&) { ++confirmations; });
  const int start = Time::frameCount();
  const Flow flow = Offer();
  // The answers come from a thread that sleeps in real time, so frames are run until the flow ends
  // instead of advancing the game clock by a set amount.
  ASSERT_TRUE(RunFramesUntil(*this, [] { return !VideoRewardManager::Instance()->videoPlaying(); }));
  EXPECT_LT(Time::frameCount() - start, 200) << "the local card would take five seconds of frames";
  // Leaves time for repeated answers to arrive, so that a second confirmation would be counted
  // below.
  RunFramesFor(*this, 0.2);
  EXPECT_EQ(Finish(flow), Result::Success);
  EXPECT_EQ(confirmations, 1);
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardedVideoTest, AVideoThatNeverAnswersEndsInTheStartTimeoutAndOneThatFailsInAFailure) {
  for (const bool elsewhere : {false, true}) {
    SCOPED_TRACE(elsewhere);
    // The first video gets no answer and the next one fails, which serves the two flows of this
    // pass in turn.
    AdMediation::Current().behaviour = {.fromOtherThread = elsewhere, .silences = 1, .failures = 1};
    const Flow silent = Offer();
    // Brackets the start timeout: still waiting at 9.5 seconds, ended by 10.5.
    Advance(9.5);
    EXPECT_FALSE(silent.done());
    EXPECT_EQ(Await(silent, 1).result, Result::Timeout);
    EXPECT_EQ(Finish(silent), Result::Timeout);
    // The layer still holds the silent video as showing; the next is tried on another placement.
    const Flow failed = VideoRewardManager::Instance()->StartRewardedVideoAdFlow(
        elsewhere ? "Missions" : "Revive", Action<>{this, [this] { ++paid; }}, false, true, "", "");
    // Without this check the wait below would succeed at once if the flow had never begun playing.
    ASSERT_TRUE(VideoRewardManager::Instance()->videoPlaying());
    ASSERT_TRUE(RunFramesUntil(*this, [] { return !VideoRewardManager::Instance()->videoPlaying(); }, 5));
    EXPECT_EQ(Finish(failed), Result::FailToStart);
    EXPECT_EQ(paid, 0);
  }
}

TEST_F(RewardedVideoTest, ARewardedPreloadWaitsForTheAvailabilityLockAndForTheLayerToCatchUp) {
  SilentAds& ads = AdMediation::Replace<SilentAds>();
  MediationAPI::Initialize();
  // The layer still believes in a video that the service no longer has: the preload is tried again until they agree.
  ads.listener->OnRewardedVideoAvailabilityChanged(true);
  ads.available = false;
  MediationAPI::Preload("Revive");
  RunFrames(3);
  EXPECT_TRUE(Logged("Rewarded video availability not synchronized. Retrying..."));
  ads.listener->OnRewardedVideoAvailabilityChanged(false);
  RunFrames(2);
  EXPECT_FALSE(MediationAPI::IsReady("Revive"));
  ads.listener->OnRewardedVideoAvailabilityChanged(ads.available = true);
  // No frame runs in between: the callback itself makes the waiting placement ready.
  EXPECT_TRUE(MediationAPI::IsReady("Revive"));

  // Held by another thread, the lock makes a preload give up after a second and try again in a later frame.
  MediationAPI::availabilityLock.acquire();
  // This thread releases what the main thread acquired. That is allowed for a semaphore, whereas a
  // mutex must be unlocked by the thread that locked it.
  std::thread holder([] {
    // Longer than the one-second wait, so the first attempt fails, but shorter than two such
    // waits, so a second attempt, begun after about one second, gets the lock after about half a
    // second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    MediationAPI::availabilityLock.release();
  });
  MediationAPI::Preload("Missions");
  RunFrames();
  EXPECT_TRUE(Logged("Failed to aquire availabilityLock - retrying."));
  EXPECT_FALSE(MediationAPI::IsReady("Missions"));
  RunFrames(3);
  // A thread must be joined before its object is destroyed, or the program is terminated.
  holder.join();
  EXPECT_TRUE(MediationAPI::IsReady("Missions"));
  // Shows that the layer gave the lock back after its preload. The lock is static, so it is
  // released again for whoever comes next.
  ASSERT_TRUE(MediationAPI::availabilityLock.try_acquire());
  MediationAPI::availabilityLock.release();
}

TEST_F(RewardedVideoTest, AStoppedFlowGivesThePauseBack) {
  // Keeps the flow loading, so that the stop one second later hits it well before its timeout.
  AdMediation::Replace<SilentAds>().available = false;
  const Flow flow = Offer();
  Advance(1);
  VideoRewardManager::Instance()->StopRewardVideoAd("doubleReward");
  Advance(0.5);
  // A stopped flow has no outcome: asking for its result throws.
  EXPECT_THROW(flow.result(), Cancelled);
  EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0);
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
}

TEST_F(RewardedVideoTest, AResourceBoxFillsTheCampByTheStagesMultiplier) {
  StageDataManager::Instance()->statModifiers.resourceBoxRewardMultiplier.AddBuff(0.5f);
  const Flow flow = VideoRewardManager::Instance()->StartResourceBoxRewardedVideoAdFlow("InGameLootBox", {{"wood", 3}});
  Advance(0.5);
  TapText("Watch video");
  Advance(6);
  EXPECT_EQ(Finish(flow), Result::Success);
  // Three wood at a multiplier of 1 + 0.5 make 4.5, and the camp ends up with 4.
  EXPECT_EQ(SurvivalMainCamp::Instance()->GetItemQuantity("wood"), 4);
}

TEST_F(RewardedVideoTest, TheLayerActsOnlyOnCallbacksThatFitAPlacementsState) {
  SilentAds& ads = AdMediation::Replace<SilentAds>();
  MediationAPI::Initialize();
  MediationAPI& layer = *MediationAPI::Instance();
  int preloads = 0, stops = 0, rewards = 0;
  layer.DidPreload.Add(this, [&](const MediationEventArgs&) { ++preloads; });
  layer.DidStop.Add(this, [&](const MediationEventArgs&) { ++stops; });
  layer.DidConfirmReward.Add(this, [&](const MediationEventArgs&) { ++rewards; });

  MediationAPI::Preload("Revive");
  RunFrames();
  EXPECT_TRUE(MediationAPI::IsReady("Revive"));
  // A video that is no longer available is dropped without a word.
  ads.listener->OnRewardedVideoAvailabilityChanged(false);
  EXPECT_FALSE(MediationAPI::IsReady("Revive"));
  // Still 1: losing the video raised no further preload event.
  EXPECT_EQ(preloads, 1);

  // Shown when not loaded, it loads first and then shows once.
  MediationAPI::Show("Revive");
  RunFrames(4);
  EXPECT_EQ(preloads, 2);
  EXPECT_EQ(ads.shows, 1);
  // A reward that comes after the close is not heard.
  ads.listener->OnRewardedVideoOpened();
  ads.listener->OnRewardedVideoClosed();
  ads.listener->OnRewardedVideoRewarded("Revive", "reward", 1);
  // The close ended this showing, so the stop was reported and the reward behind it had no showing
  // left to belong to.
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedVideoTest, AnIdleBonusBoxIsUsedUpOnlyByAWatchedVideoAndShowsNoRewardOfItsOwn) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    const Handle<SurvivalResource> box = SpawnEntity<SurvivalResource>("idle_bonus_box");
    ASSERT_EQ(box->quantity(), 1);
    const Future<bool> collect = RunTask(box->PreCollect());
    Advance(0.5);
    TapText("Watch video");
    Advance(1);
    if (!watched) TapOn("CloseVideo");
    // Brings the time since the tap to 6.5 seconds, enough for the watched video to run out.
    Advance(5.5);
    if (watched) EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
    PopupManager::Instance()->HideAllPopup();
    // The hero takes nothing from the box itself.
    EXPECT_FALSE(Await(collect, 15));
    // A used-up box may be dead or already gone, and both count as empty. A video closed early
    // leaves the single use in place.
    EXPECT_EQ(box && !box->isDead() ? box->quantity() : 0, watched ? 0 : 1);
    EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0);
  }
}

}  // namespace

}  // namespace tide
