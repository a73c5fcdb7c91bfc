#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class MessagePopup;
class PlayBGM;
class SubtitleReader;
class Text;
class VideoPlayer;

/// The first screen: waits for the remote configuration, plays the intro, and on a tap leads through the opening
/// to wherever the player left off.
class TitlePanel : public UIPanel {
  REFLECTED(TitlePanel, UIPanel)

 public:
  void HandleTitleStartButtonOnClick();
  void HandleSettingsButtonOnClick();
  void HandleOpeningButtonOnClick() { PlayOpening(false); }
  void HandleSkipButtonOnClick();
  /// For events of the opening's animation.
  void HandelOnAnimationEventTrigger(const std::string&) { EndOpening(); }
  void OpeningAnimationEnded() { Log::Info("OpeningAnimationEnded"); }
  void StartGame();

  Handle<SceneObject> titlePageContent;
  Handle<SceneObject> openingPageContent;
  Handle<Text> startTweenContent;
  Handle<Button> startButton;
  Handle<Button> settingsButton;
  Handle<Button> openingButton;
  Handle<Button> skipButton;
  Handle<VideoPlayer> introVideoPlayer;
  Handle<VideoPlayer> openingVideoPlayer;
  Handle<SubtitleReader> subtitleDisplayer;
  Handle<PlayBGM> bgm;

 protected:
  void OnWake() override;

 private:
  void WaitForRemoteConfig();
  Routine CheckInternetReachability();
  void OnFetchCompleted();
  void OnFetchTimeout();
  void FinishWaiting();

  void PlayIntro();
  void OnIntroPrepared();
  void EndIntro();
  void SetStartButtonEnable(bool enable);
  void PlayStartTextTween(bool tapped);
  void ContinueFromTitle();

  void PlayOpening(bool autoPlay);
  void OnOpeningPrepared();
  void EndOpening();

  Tween introTimeout_;
  Tween openingTimeout_;
  /// The game starts when the opening ends.
  bool openingAutoPlay_ = true;
  // Each video ends once, on whichever of its ends comes first.
  bool introPlaying_ = false;
  bool openingPlaying_ = false;
  Handle<MessagePopup> remoteConfigFetchloadingPopup_;
  RoutineHandle reachabilityCheck_;
};

}  // namespace tide
