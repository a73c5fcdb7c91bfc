/*
 * Runs the title screen as a chain of callbacks: wait for the remote configuration or its timeout,
 * play the intro, open the buttons, and on a tap play the opening film if it has not been played,
 * then start the game. Each film can be ended by its own end, an error or a timer, and the opening
 * also by the skip button or an animation cue; a flag per film lets only the first of these
 * through. The saved profile decides which steps are left out, and StartGame is where the chain
 * leaves the title.
 */
#include "game/ui/menus/title/title_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/video/subtitle_reader.h"
#include "engine/video/video_player.h"
#include "game/core/startup/application_controller.h"
#include "game/core/startup/remote_config_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/presentation/audio/play_bgm.h"
#include "game/services/account/tessivo_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_state_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/localization_notice.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/units/animation/animation_event_handler.h"
#include "platform/device.h"

namespace tide {
namespace {

constexpr float kFetchTimeout = 10;
constexpr float kReachabilityInterval = 2;
// Both film timeouts count from the moment the film is prepared, so loading time is not part of
// them.
constexpr float kIntroTimeout = 10;
constexpr float kOpeningTimeout = 32;
constexpr float kStartDelay = 0.3f;
constexpr const char* kFetchingMessage = "fetching_remote_config_msg";

PlayerSaveData& Profile() { return *PlayerSaveManager::Instance()->playerSave(); }

/// Says once how the profile was found, when it was not found whole. A profile of a later version keeps the player at
/// the title, since playing on would write over it.
void ShowLoadNotice() {
  using Notice = PlayerSaveManager::LoadNotice;
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  const Notice notice = profile->loadNotice();
  if (notice == Notice::None) return;
  // Cleared before the popup is shown, so that a return to the title does not repeat the notice.
  profile->ClearLoadNotice();
  const auto info = MakeRef<MessagePopupInfo>();
  info->title = notice == Notice::NeedsUpdate ? "update_app_title" : "save_mended_title";
  switch (notice) {
    case Notice::RestoredPrevious: info->message = "save_restored_msg"; break;
    case Notice::Repaired: info->message = "save_repaired_msg"; break;
    case Notice::StartedAfresh: info->message = "save_fresh_msg"; break;
    // None has already returned, so of the notices handled here this is the branch that
    // NeedsUpdate takes.
    default: info->message = "save_needs_update_msg"; break;
  }
  // With no back button and no closing by a background tap, the one button offered leads to the
  // store.
  if (notice == Notice::NeedsUpdate) {
    info->buttonActions.Add({{nullptr, [] { ApplicationController::Instance()->RedirectToStore(); }}, "OK"});
    info->hideBackButton = true;
    info->tapBgToClose = false;
  }
  PopupManager::Instance()->ShowPopup<MessagePopup>("MessagePopup", info);
}

/// Enters the stage that the player must play before the hub opens. False if there is none.
bool EnterUnskippableStage() {
  const Handle<PlayerSaveManager> player = PlayerSaveManager::Instance();
  const bool resuming = !Profile().lastPlayingStageId.empty();
  Ref<StageConfig> stage;
  if (resuming) {
    stage = GameConfigManager::Instance()->stageConfig.GetDict().Get(Profile().lastPlayingStageId);
  } else if (const Ref<StageProgressData> latest = player->UpdateLastStage()) {
    stage = latest->stageConfig();
  }
  if (!stage || stage->skippable()) return false;
  if (resuming) {
    player->RestoreStageSave(*stage);
  } else {
    player->EnterStage(*stage, false, true);
  }
  return true;
}

}  // namespace

REFLECT(TitlePanel) {
  FIELD(titlePageContent);
  FIELD(openingPageContent);
  FIELD(startTweenContent);
  FIELD(startButton);
  FIELD(settingsButton);
  FIELD(openingButton);
  FIELD(skipButton);
  FIELD(introVideoPlayer);
  FIELD(openingVideoPlayer);
  FIELD(subtitleDisplayer);
  FIELD(bgm);
  METHOD(HandelOnAnimationEventTrigger);
  METHOD(OpeningAnimationEnded);
}

void TitlePanel::OnWake() {
  Super::OnWake();
  startButton->onClick.Add(this, &TitlePanel::HandleTitleStartButtonOnClick);
  settingsButton->onClick.Add(this, &TitlePanel::HandleSettingsButtonOnClick);
  openingButton->onClick.Add(this, &TitlePanel::HandleOpeningButtonOnClick);
  skipButton->onClick.Add(this, &TitlePanel::HandleSkipButtonOnClick);
  // Wires a film so that an error is logged and then handled as its end. A film that cannot be
  // played therefore still leads on to the next step.
  const auto bind = [this](VideoPlayer& video, void (TitlePanel::*prepared)(), void (TitlePanel::*end)()) {
    video.Prepared.Add(this, prepared);
    video.EndReached.Add(this, end);
    video.ErrorReceived.Add(this, [](const std::string& error) { Log::Error(error); });
    video.ErrorReceived.Add(this, end);
  };
  bind(*introVideoPlayer, &TitlePanel::OnIntroPrepared, &TitlePanel::EndIntro);
  bind(*openingVideoPlayer, &TitlePanel::OnOpeningPrepared, &TitlePanel::EndOpening);

  SetStartButtonEnable(false);
  settingsButton->object()->SetActive(false);
  openingButton->object()->SetActive(false);
  // With the configuration already fetched, OnFetchCompleted is called directly and there is no
  // loading popup to wait on.
  RemoteConfigManager::Instance()->RemoteConfigFetched() ? OnFetchCompleted() : WaitForRemoteConfig();
}

void TitlePanel::WaitForRemoteConfig() {
  RemoteConfigManager::Instance()->FetchCompleted.Add(this, &TitlePanel::OnFetchCompleted);
  remoteConfigFetchloadingPopup_ =
      PopupManager::Instance()->ShowLoadingPopup({this, &TitlePanel::OnFetchTimeout}, kFetchingMessage, kFetchTimeout);
  reachabilityCheck_ = StartRoutine(CheckInternetReachability());
}

// Rewrites the popup's text every two seconds, so it follows the network both when it drops and
// when it returns. The loop ends when the popup is gone, or earlier when FinishWaiting stops the
// routine.
Routine TitlePanel::CheckInternetReachability() {
  while (remoteConfigFetchloadingPopup_) {
    remoteConfigFetchloadingPopup_->messageText->SetText(Device::Current().hasNetwork() ? kFetchingMessage
                                                                                        : "no_internet_connection");
    co_await WaitSeconds(kReachabilityInterval);
  }
}

void TitlePanel::OnFetchCompleted() {
  // The event alone does not prove success. Without a fetched configuration the wait goes on until
  // a later event or the popup's timeout.
  if (!RemoteConfigManager::Instance()->RemoteConfigFetched()) return;
  RemoteConfigManager::Instance()->CheckAppVersion();
  FinishWaiting();
  PlayIntro();
}

void TitlePanel::OnFetchTimeout() {
  // Unsubscribing comes before the fetch is stopped, so nothing raised by the stop can reach
  // OnFetchCompleted and start the intro a second time.
  FinishWaiting();
  RemoteConfigManager::Instance()->StopFetchingRemoteConfig();
  PlayIntro();
}

void TitlePanel::FinishWaiting() {
  PopupManager::Instance()->HideLoadingPopup();
  reachabilityCheck_.Stop();
  RemoteConfigManager::Instance()->FetchCompleted.Remove(this, &TitlePanel::OnFetchCompleted);
}

void TitlePanel::PlayIntro() {
  Log::Info("PlayIntro");
  // Set before Prepare, because an error while preparing also goes to EndIntro, which would ignore
  // it with the flag still false and leave the start button disabled.
  introPlaying_ = true;
  introVideoPlayer->Prepare();
}

void TitlePanel::OnIntroPrepared() {
  Log::Info("PlayIntro prepared");
  bgm->Play(0);
  introVideoPlayer->Play();
  introTimeout_ = Tweens::DelayedCall(kIntroTimeout, {this, &TitlePanel::EndIntro});
}

void TitlePanel::EndIntro() {
  // The film's end, an error and the timer all arrive here. The first call clears the flag and the
  // others return.
  if (!std::exchange(introPlaying_, false)) return;
  introTimeout_.Kill();
  SetStartButtonEnable(true);
  settingsButton->object()->SetActive(true);
  // The replay button is offered only to a player who has already been through the opening.
  openingButton->object()->SetActive(Profile().openingPlayed);
  ShowLoadNotice();
}

void TitlePanel::SetStartButtonEnable(bool enable) {
  startButton->SetInteractable(enable);
  Tweens::Kill(startTweenContent);
  startTweenContent->SetAlpha(0);
  if (enable) PlayStartTextTween(false);
}

// Before a tap the text fades in and out in one-second steps without end. After it, eight fades of
// 0.12 seconds last 0.96 seconds, and the even count of a yoyo leaves the text invisible again.
// Unscaled time keeps the blinking independent of the game's time scale.
void TitlePanel::PlayStartTextTween(bool tapped) {
  Tweens::Kill(startTweenContent);
  startTweenContent->SetAlpha(0);
  Tweens::Fade(startTweenContent, 1, tapped ? 0.12f : 1)
      .SetEase(tapped ? Ease::InOutSine : Ease::InOutQuad)
      .SetLoops(tapped ? 8 : -1, LoopType::Yoyo)
      .SetUnscaled();
}

void TitlePanel::HandleTitleStartButtonOnClick() {
  // Disabled at once, so that a second tap cannot queue a second start during the delay or behind
  // the notice.
  startButton->SetInteractable(false);
  PlayStartTextTween(true);
  if (Profile().confirmedLocalWIP || !IsLocalizationWip()) return ContinueFromTitle();
  ShowLocalizationWipNotice({this, &TitlePanel::ContinueFromTitle});
}

void TitlePanel::ContinueFromTitle() {
  Profile().confirmedLocalWIP = true;
  // The delay lets the quick blinking show for a moment before the title gives way.
  Tweens::DelayedCall(kStartDelay, {this, [this] { Profile().openingPlayed ? StartGame() : PlayOpening(true); }});
}

void TitlePanel::HandleSettingsButtonOnClick() {
  PopupManager::Instance()->ShowPopup<SettingsPopup>("SettingsPopup", MakeRef<SettingsPopupInfo>());
}

void TitlePanel::PlayOpening(bool autoPlay) {
  OstrelUtils::LogEvent("Opening Before Play");
  bgm->Stop();
  // Recorded when the opening begins, not when it ends, so a player who skips it or quits midway
  // is not made to watch it at the next start.
  Profile().openingPlayed = true;
  openingAutoPlay_ = autoPlay;
  // As with the intro, set before Prepare so that a failure while preparing still ends the
  // opening.
  openingPlaying_ = true;
  openingVideoPlayer->SetTime(0);
  openingVideoPlayer->object()->SetActive(true);
  openingVideoPlayer->Prepare();
}

// The title page stays up until the film is ready, and only then are the pages swapped. The cue
// handlers are assigned rather than added, so a replay does not stack them.
void TitlePanel::OnOpeningPrepared() {
  OstrelUtils::LogEvent("Opening Start Play");
  titlePageContent->SetActive(false);
  openingPageContent->SetActive(true);
  subtitleDisplayer->Start();
  // A cue in the clips of the opening's set may end it before the film does.
  for (const Handle<AnimationEventHandler>& cue :
       openingVideoPlayer->set()->GetComponentsInChildren<AnimationEventHandler>(true))
    cue->onAnimationEventTrigger = {this, &TitlePanel::HandelOnAnimationEventTrigger};
  openingVideoPlayer->Play();
  openingTimeout_ = Tweens::DelayedCall(kOpeningTimeout, {this, [this] {
                                                            OstrelUtils::LogEvent("Opening Timeout");
                                                            EndOpening();
                                                          }});
}

void TitlePanel::HandleSkipButtonOnClick() {
  OstrelUtils::LogEvent("Opening Skipped");
  EndOpening();
}

// Restores the title page in either case. An opening reached through the start button goes on to
// the game, while a replay from the opening button brings the title music back.
void TitlePanel::EndOpening() {
  if (!std::exchange(openingPlaying_, false)) return;
  OstrelUtils::LogEvent("Opening End Reached");
  openingTimeout_.Kill();
  openingVideoPlayer->Stop();
  openingPageContent->SetActive(false);
  titlePageContent->SetActive(true);
  openingAutoPlay_ ? StartGame() : bgm->Play(0);
}

void TitlePanel::StartGame() {
  // Both timers are stopped here too, so neither can call back into the title once the game is
  // starting.
  introTimeout_.Kill();
  openingTimeout_.Kill();
  OstrelUtils::LogEvent("Title Start Game");
  if (!TessivoManager::Instance()->isLoggedIn()) {
    OstrelUtils::LogEvent("Tessivo Login as Guest");
    TessivoManager::Instance()->login("guest");
  }
  OstrelUtils::LogEvent("Tessivo Logged In");
  // The hub is the fallback: it opens only when no stage has to be played first.
  if (!EnterUnskippableStage()) StageStateManager::Instance()->GoToRecruitIslandStage(false);
}

}  // namespace tide
