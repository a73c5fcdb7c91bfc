/*
 * Runs one rewarded video as a chain of coroutines: RunFlow checks that a video may start, asks
 * the player, then hands over to PlayAndReward, which plays the video behind a LoadingCurtain and
 * follows it with the reward or an explanation. Mediation events reach the chain through a
 * VideoWait, whose future the innermost coroutine awaits. videoPlaying_ turns away a second flow
 * while a video is under way, and waits_ lets a stop or the manager's teardown cancel flows from
 * outside.
 */
#include "game/services/ads/video_reward_manager.h"

#include "engine/render/sprite.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/survival/clock/stage_pause.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "platform/network.h"

namespace tide {

REFLECT(VideoRewardManager) {
  FIELD(videoStartTimeoutDuration);
  FIELD(videoFinishTimeoutDuration);
}

namespace {

using Outcome = VideoRewardManager::Outcome;
using Result = VideoRewardManager::VideoRewardResult;

Handle<MessagePopup> Tell(const char* message) {
  return PopupManager::Instance()->ShowMessagePopup("", message, nullptr, nullptr, true);
}

Outcome Refuse(Result result) {
  Log::Info("VideoRewardResult.{}", result);
  return {result};
}

/// While it lives, the music is paused and the loading message blocks the screen.
class LoadingCurtain : public Object {
 public:
  explicit LoadingCurtain(float timeout) : popups_(PopupManager::Instance()), audio_(AudioManager::Instance()) {
    const Action<> timedOut{this, [this] { timeoutMessage_ = Tell("msg_load_rewarded_video_timeout"); }};
    loadingMessage_ = popups_->ShowLoadingPopup(timedOut, "msg_loading_ad", timeout, true);
    audio_->PauseAllBGM();
  }

  ~LoadingCurtain() override {
    // Music resumes even during a scene teardown, while the popups are then left alone. Both
    // handles are tested first, since either manager may be gone by now.
    Guarded([this] {
      if (audio_) audio_->ResumeAllBGM();
      if (!popups_ || SceneTeardown::InProgress()) return;
      popups_->HidePopup(loadingMessage_);
      popups_->HidePopup(timeoutMessage_);
    });
  }

 private:
  Handle<PopupManager> popups_;
  Handle<AudioManager> audio_;
  Handle<MessagePopup> loadingMessage_;
  Handle<MessagePopup> timeoutMessage_;
};

}  // namespace

struct VideoRewardManager::Confirmation {
  std::string popupName;
  std::string title;
  std::string message;
  Ref<Sprite> icon;
};

/// Listens for the first event that decides a video, whichever placement it names. Its listeners and timers end with
/// it.
class VideoRewardManager::VideoWait : public Object {
 public:
  VideoWait(OstrelMediationManager& facade, float startTimeout) {
    DecideOn(facade.didConfirmReward, Result::Success);
    DecideOn(facade.didFailReward, Result::FailToConfirmReward);
    DecideOn(facade.didFailPreload, Result::FailToPreload);
    DecideOn(facade.didFailToStart, Result::FailToStart);
    // A stop counts as a missing reward only if no confirmation came first: the first deciding
    // event to arrive completes the future.
    DecideOn(facade.didStop, Result::FailToConfirmReward);
    // Limits only the time until the video starts: didStart stops the timer, so a video of 30
    // seconds can outlast the default limit of 10.
    const RoutineHandle startTimer = CallLaterRealtime(startTimeout, {this, [this] { Decide({Result::Timeout}); }});
    facade.didStart.Add(this, [startTimer] { startTimer.Stop(); });
  }

  Future<Outcome> decided;

 private:
  template <class Args>
  void DecideOn(Event<MediationAPI&, const Args&>& event, Result result) {
    event.Add(this, [this, result](const Args& args) { Decide({result, MakeRef<Args>(args)}); });
  }

  /// The flow goes on inside this call, and destroys the wait.
  void Decide(Outcome outcome) { Future<Outcome>(decided).Complete(std::move(outcome)); }
};

Future<Outcome> VideoRewardManager::StartRewardedVideoAdFlow(std::string placementId, Routine rewardAction,
                                                             ConfirmPopup confirm, bool pauseGame,
                                                             std::string confirmTitle, std::string confirmMsg,
                                                             Ref<Sprite> icon) {
  return RunTask(
      RunFlow(placementId, std::move(rewardAction), {confirm.name, confirmTitle, confirmMsg, icon}, pauseGame));
}

Future<Outcome> VideoRewardManager::StartRewardedVideoAdFlow(std::string placementId, Action<> rewardAction,
                                                             ConfirmPopup confirm, bool pauseGame,
                                                             std::string confirmTitle, std::string confirmMsg,
                                                             Ref<Sprite> icon) {
  // The wrapped routine is only created here. It shows its dialog when PlayAndReward awaits it, so
  // a failed video does not announce a success.
  return StartRewardedVideoAdFlow(placementId, AnnounceAndRun(rewardAction), confirm, pauseGame, confirmTitle,
                                  confirmMsg, icon);
}

Routine VideoRewardManager::AnnounceAndRun(Action<> rewardAction) {
  co_await VideoAdSuccessPopup();
  rewardAction.SafeInvoke();
}

Handle<MessagePopup> VideoRewardManager::VideoAdSuccessPopup() {
  const PopupManager::Buttons buttons{{nullptr, "OK"}};
  return PopupManager::Instance()->ShowMessagePopup("", "msg_completed_rewarded_video", nullptr, buttons, nullptr,
                                                    true);
}

// Parameters are taken by value because the coroutine can outlive the call that made it, and a
// reference could dangle after a suspension.
Task<Outcome> VideoRewardManager::RunFlow(std::string placementId, Routine rewardAction, Confirmation confirmation,
                                          bool pauseGame) {
  if (videoPlaying_) co_return Refuse(Result::AlreadyPlaying);
  if (!Network::Current().isReachable()) {
    Tell("no_internet_connection");
    co_return Refuse(Result::NoInternetConnection);
  }

  StagePause pause;
  if (pauseGame) pause.Take();
  const bool accepted = co_await Confirm(confirmation);
  const Outcome outcome =
      accepted ? co_await PlayAndReward(placementId, std::move(rewardAction)) : Refuse(Result::UserDeclined);
  // The pause spans the question, the video and the reward routine, and is released after a
  // refusal too.
  pause.Release();
  Log::Info(GetName(outcome.result));
  co_return outcome;
}

Task<bool> VideoRewardManager::Confirm(Confirmation confirmation) {
  if (confirmation.popupName.empty()) co_return true;
  // Shared with the button's action, which may outlive the dialog. Only that button sets it, so
  // closing the dialog in another way reads as a refusal.
  const Ref<bool> accepted = MakeRef<bool>(false);
  const PopupManager::Buttons buttons{{{nullptr, [accepted] { *accepted = true; }}, "watch_ad", nullptr, 1}};
  co_await PopupManager::Instance()->ShowMessagePopup(confirmation.popupName, confirmation.title, confirmation.message,
                                                      confirmation.icon, buttons, nullptr, true);
  // A button's action may run only after its dialog has closed.
  co_await EndOfFrame();
  co_return *accepted;
}

Task<Outcome> VideoRewardManager::PlayAndReward(std::string placementId, Routine rewardAction) {
  Log::Info("RewardedVideo: start loading");
  OstrelUtils::LogAttributionEvent("Ad Trigger");
  const Outcome outcome = co_await PlayBehindLoadingMessage(placementId);
  Log::Info("RewardedVideo: finish loading. Status: {}", outcome.result);

  // A Timeout matches no branch, so it ends without a further dialog or a reward.
  if (outcome.result == Result::FailToPreload || outcome.result == Result::FailToStart) {
    co_await Tell("msg_fail_to_start_rewarded_video");
  } else if (outcome.result == Result::FailToConfirmReward) {
    co_await Tell("msg_fail_to_complete_rewarded_video");
  } else if (outcome.succeeded()) {
    co_await rewardAction;
  }
  co_return outcome;
}

Task<Outcome> VideoRewardManager::PlayBehindLoadingMessage(std::string placementId) {
  // The curtain has this coroutine as its scope: it is gone before the caller resumes, so the
  // result dialogs open with the loading message already hidden.
  const LoadingCurtain curtain(videoStartTimeoutDuration);
  co_return co_await StartRewardedVideoAdAsync(placementId);
}

Task<Outcome> VideoRewardManager::StartRewardedVideoAdAsync(std::string placementId) {
  const Handle<OstrelMediationManager> facade = OstrelMediationManager::Instance();
  videoPlaying_ = true;
  VideoWait wait(*facade, videoStartTimeoutDuration);
  // Handles of finished waits test as null and are dropped here, so the list does not grow with
  // each video.
  waits_.RemoveAll([](Handle<VideoWait> earlier) { return !earlier; });
  waits_.Add(&wait);
  // After 60 seconds by default this only clears the flag, letting a new flow begin while this one
  // still waits. The timer belongs to the wait, so it cannot clear the flag for a later video once
  // this one is decided.
  CallLaterRealtime(videoFinishTimeoutDuration, {&wait, [this] { videoPlaying_ = false; }});

  // The listeners are in place before the start, because a ready video starts at once and its
  // events could otherwise be missed.
  facade->StartAd(placementId);
  const Outcome outcome = co_await wait.decided;
  // Left waiting, the video would start whenever its load ends, and pay nothing.
  if (outcome.result == Result::Timeout) facade->CancelStart(placementId);
  Log::Info(GetName(outcome.result));
  videoPlaying_ = false;
  co_return outcome;
}

void VideoRewardManager::StopRewardVideoAd(const std::string& placementId) {
  // A cancelled flow does not get as far as its own reset of the flag.
  videoPlaying_ = false;
  CancelWaits();
  OstrelMediationManager::Instance()->CancelStart(placementId);
  OstrelMediationManager::Instance()->StopAd(placementId);
}

void VideoRewardManager::CancelWaits() {
  // The list is emptied before the first cancel, since a flow that reacts to it may touch waits_
  // while the loop runs.
  for (const Handle<VideoWait> wait : std::exchange(waits_, {})) {
    if (wait) Future<Outcome>(wait->decided).Cancel();
  }
}

}  // namespace tide
