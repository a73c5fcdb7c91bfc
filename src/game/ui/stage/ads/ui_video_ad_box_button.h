/*
 * Declares a button whose base class owns the whole sequence of reveal, video and cooldown, while
 * subclasses only answer questions about their kind of box. A click passes the future from
 * StartVideoFlow to CoolDownAfter, which decides whether the cooldown begins. A separate component
 * draws the remaining cooldown as an image fill.
 */
#pragma once

#include "game/services/ads/video_reward_manager.h"
#include "game/ui/framework/controls/timer_cooldown_component.h"

namespace tide {

class Button;
class GraphicSwitch;
class Image;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// Offers a box for a rewarded video, once the stage has granted it. Its cooldown is saved with the stage.
class UIVideoAdBoxButton : public Component {
  REFLECTED(UIVideoAdBoxButton, Component)

 public:
  Handle<Button> button;
  Handle<GraphicSwitch> interactableSwitch;
  float tweenInterval = 0.5f;

  void ButtonAction() { RunTask(CoolDownAfter(StartVideoFlow())); }
  void StartButtonCooldown();

 protected:
  using Flow = Future<VideoRewardManager::Outcome>;

  // Returns a reference to the slot in the stage data, which may hold null until EnableButton
  // fills it.
  virtual Ref<Timer>& cdTimer() const = 0;
  virtual bool shouldEnableButton() const = 0;
  // Must name the bool property that shouldEnableButton reads, since the listener finds it by this
  // string.
  virtual std::string stageDataFlagName() const = 0;
  virtual Flow StartVideoFlow() = 0;
  /// In seconds.
  virtual float buttonCooldown() const = 0;

  void OnWake() override;
  // An override has to call this one: OnWake hides the button, and the way to EnableButton starts
  // here.
  virtual void OnSaveRestored();

 private:
  void ListenToFlag(bool listen);
  void OnFlagChanging(const PropertyChangingExtendedEventArgs<bool>& change);
  void EnableButton();
  Routine CoolDownAfter(Flow flow);
  void ShowCooling(bool cooling);
  void CooldownEnded();

  // Set once by EnableButton and not cleared, so the handlers are added a single time.
  bool buttonEnabled_ = false;
};

class UILootBoxButton : public UIVideoAdBoxButton {
  REFLECTED(UILootBoxButton, UIVideoAdBoxButton)

 protected:
  Ref<Timer>& cdTimer() const override;
  bool shouldEnableButton() const override;
  std::string stageDataFlagName() const override { return "HasLootBox"; }
  Flow StartVideoFlow() override;
  float buttonCooldown() const override;
};

class UIResourceBoxButton : public UIVideoAdBoxButton {
  REFLECTED(UIResourceBoxButton, UIVideoAdBoxButton)

 protected:
  Ref<Timer>& cdTimer() const override;
  bool shouldEnableButton() const override;
  std::string stageDataFlagName() const override { return "HasResourceBox"; }
  Flow StartVideoFlow() override;
  float buttonCooldown() const override;
};

/// A picture that empties as a cooldown runs out.
class VideoAdBoxButtonTimerCooldown : public TimerCooldownComponent {
  REFLECTED(VideoAdBoxButtonTimerCooldown, TimerCooldownComponent)

 public:
  Handle<Image> cdImage;

 protected:
  void UpdateCooldown(float t) override;
};

}  // namespace tide
