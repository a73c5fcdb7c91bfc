/*
 * Offers a button that trades a rewarded video for a box and then cools down. The button stays
 * hidden until the save has been restored, then either appears at once or waits for a bool flag of
 * StageDataManager to turn true. A click awaits the video flow, and a successful outcome restarts
 * a timer held in the stage data. Two subclasses supply the flag, the timer, the flow and the
 * cooldown length.
 */
#include "game/ui/stage/ads/ui_video_ad_box_button.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/core/global_var.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/timing/timer.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"

namespace tide {

namespace {

constexpr const char* kPlacement = OstrelMediationManager::PlacementID::INGAME_LOOTBOX_UI;

const GeneralConfig& General() { return *GameConfigManager::Instance()->generalConfig(); }

}  // namespace

REFLECT(UIVideoAdBoxButton) {
  FIELD(button);
  FIELD(interactableSwitch);
  FIELD(tweenInterval);
}

void UIVideoAdBoxButton::OnWake() {
  button->object()->SetActive(false);
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&Self::OnSaveRestored>(
      this, GlobalVar::SaveRestoreExecuteOrder::Default);
}

// Runs after the restore because both the flag and the timer come from stage data. If the box is
// already granted, no change of the flag can be expected, so the button is enabled directly.
void UIVideoAdBoxButton::OnSaveRestored() { shouldEnableButton() ? EnableButton() : ListenToFlag(true); }

void UIVideoAdBoxButton::ListenToFlag(bool listen) {
  PropertyChangingNotifier::Instance()->ListenToProperty<bool>(StageDataManager::Instance(), stageDataFlagName(),
                                                               {this, &Self::OnFlagChanging}, listen);
}

void UIVideoAdBoxButton::OnFlagChanging(const PropertyChangingExtendedEventArgs<bool>& change) {
  // A change to false is ignored. The first change to true enables the button and ends the
  // subscription.
  if (!change.newValue) return;
  EnableButton();
  ListenToFlag(false);
}

void UIVideoAdBoxButton::EnableButton() {
  // A second pass would add ButtonAction and CooldownEnded again, so that one click would start
  // two video flows.
  if (std::exchange(buttonEnabled_, true)) return;
  button->object()->SetActive(true);
  button->onClick.Add(this, &Self::ButtonAction);

  // Bound by reference, so the timer made below lands in the stage data and not in a local.
  Ref<Timer>& timer = cdTimer();
  // Worked out before Interval is overwritten, so a saved cooldown is judged by its own length: 40
  // of 60 seconds counts as cooling, while 60 of 60, or the -1 of a new timer, does not.
  const bool cooling = timer && timer->ElapsedTime >= 0 && timer->ElapsedTime < timer->Interval;
  if (!timer) {
    timer = MakeRef<Timer>();
    timer->ElapsedTime = -1;
  }
  timer->TimerAction.Add(this, &Self::CooldownEnded);
  timer->Interval = buttonCooldown();
  if (cooling) timer->Start();
  ShowCooling(cooling);
}

Routine UIVideoAdBoxButton::CoolDownAfter(Flow flow) {
  const VideoRewardManager::Outcome outcome = co_await flow;
  // Any other outcome leaves the button ready for another try.
  if (outcome.succeeded()) StartButtonCooldown();
}

void UIVideoAdBoxButton::StartButtonCooldown() {
  cdTimer()->Restart();
  UITweenUtils::BounceOut(button->object(), tweenInterval, {this, [this] { ShowCooling(true); }});
}

void UIVideoAdBoxButton::ShowCooling(bool cooling) {
  button->SetInteractable(!cooling);
  interactableSwitch->Switch(!cooling);
}

void UIVideoAdBoxButton::CooldownEnded() {
  ShowCooling(false);
  UITweenUtils::BounceIn(button->object(), tweenInterval);
}

REFLECT(UILootBoxButton) {}

Ref<Timer>& UILootBoxButton::cdTimer() const { return StageDataManager::Instance()->GetStageData()->uiLootBoxCDTimer; }

bool UILootBoxButton::shouldEnableButton() const { return StageDataManager::Instance()->HasLootBox(); }

UIVideoAdBoxButton::Flow UILootBoxButton::StartVideoFlow() {
  return VideoRewardManager::Instance()->StartLootBoxRewardedVideoAdFlow(kPlacement);
}

float UILootBoxButton::buttonCooldown() const { return General().uiLootBoxButtonCD; }

REFLECT(UIResourceBoxButton) {}

Ref<Timer>& UIResourceBoxButton::cdTimer() const {
  return StageDataManager::Instance()->GetStageData()->uiResourceBoxCDTimer;
}

bool UIResourceBoxButton::shouldEnableButton() const { return StageDataManager::Instance()->HasResourceBox(); }

UIVideoAdBoxButton::Flow UIResourceBoxButton::StartVideoFlow() {
  return VideoRewardManager::Instance()->StartResourceBoxRewardedVideoAdFlow(kPlacement);
}

float UIResourceBoxButton::buttonCooldown() const { return General().uiResourceBoxButtonCD; }

REFLECT(VideoAdBoxButtonTimerCooldown) { FIELD(cdImage); }

// A t of 0.25 leaves the image three quarters filled.
void VideoAdBoxButtonTimerCooldown::UpdateCooldown(float t) { cdImage->SetFillAmount(1 - t); }

}  // namespace tide
