/*
 * Passes the button's clicks to a replaceable callback, and shows the icon, the progress and the
 * interactable look through the linked images and switches. OnWake subscribes to the button once,
 * so Init can swap the callback at any time without touching that subscription. OnTeardown drops
 * both.
 */
#include "game/ui/stage/hud/hud_action.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/framework/switches/graphic_switches.h"

namespace tide {

REFLECT(HUDAction) {
  FIELD(actionButton);
  FIELD(iconImage);
  FIELD(progressImage);
  FIELD(inpPogressColorSwitches);
  FIELD(interactableSwitches);
}

void HUDAction::OnWake() {
  if (actionButton) actionButton->onClick.Add(this, &HUDAction::HandleOnClickButton);
}

void HUDAction::OnTeardown() {
  onTriggerAction_ = nullptr;
  if (actionButton) actionButton->onClick.Remove(this, &HUDAction::HandleOnClickButton);
}

Handle<RectTransform> HUDAction::CacheRectTransform() const {
  if (!cacheRectTransform_) cacheRectTransform_ = GetComponent<RectTransform>();
  return cacheRectTransform_;
}

Ref<Sprite> HUDAction::Icon() const { return iconImage->sprite(); }

void HUDAction::SetIcon(const Ref<Sprite>& icon) { iconImage->SetSprite(icon); }

void HUDAction::Init(const Ref<Sprite>& icon, const Action<>& onTrigger) {
  SetIcon(icon);
  Init(onTrigger);
}

// Reads the raycast flag back, so a change made with visualOnly does not show here. Without a
// button the answer is false.
bool HUDAction::GetInteractable() const { return actionButton && actionButton->targetGraphic->raycastTarget; }

void HUDAction::SetInteractable(bool value, bool visualOnly) {
  for (const Handle<GraphicSwitch>& look : interactableSwitches) look->Switch(value);
  if (!visualOnly && actionButton) actionButton->targetGraphic->raycastTarget = value;
}

void HUDAction::UpdateProgress(float progress) { progressImage->SetFillAmount(progress); }

void HUDAction::ShowProgress(bool show) {
  for (const Handle<GraphicColorSwitch>& look : inpPogressColorSwitches) look->Switch(show);
  progressImage->object()->SetActive(show);
}

// Invokes a copy, because the callback may itself call Init or tear this component down, which
// replaces onTriggerAction_ while it runs.
void HUDAction::HandleOnClickButton() { Action<>(onTriggerAction_).SafeInvoke(); }

}  // namespace tide
