/*
 * Declares a button whose owner supplies the callback through Init and drives the ring with
 * StartProgress, UpdateProgress and EndProgress.
 */
#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class GraphicColorSwitch;
class GraphicSwitch;
class Image;
class RectTransform;
class Sprite;

/// A button of a heads-up display, with a ring that shows progress.
class HUDAction : public Component {
  REFLECTED(HUDAction, Component)

 public:
  /// May be none.
  Handle<Button> actionButton;
  // Unlike the button, this image and progressImage are used without a null check, so both must be
  // linked.
  Handle<Image> iconImage;
  Handle<Image> progressImage;
  List<Handle<GraphicColorSwitch>> inpPogressColorSwitches;
  List<Handle<GraphicSwitch>> interactableSwitches;

  Ref<Sprite> Icon() const;
  void SetIcon(const Ref<Sprite>& icon);
  /// Looked up once.
  Handle<RectTransform> CacheRectTransform() const;
  void Init(const Ref<Sprite>& icon, const Action<>& onTrigger);
  // Replaces the callback set before and leaves the icon alone.
  void Init(const Action<>& onTrigger) { onTriggerAction_ = onTrigger; }
  bool GetInteractable() const;
  // With visualOnly the switches change but clicks still arrive.
  void SetInteractable(bool value, bool visualOnly);
  void StartProgress() { ShowProgress(true); }
  void UpdateProgress(float progress);
  void EndProgress() { ShowProgress(false); }
  void HandleOnClickButton();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void ShowProgress(bool show);

  Action<> onTriggerAction_;
  // Mutable so that the const getter can fill it on first use.
  mutable Handle<RectTransform> cacheRectTransform_;
};

}  // namespace tide
