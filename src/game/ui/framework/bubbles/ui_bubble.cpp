/*
 * Runs bubbles whose life follows the activation of their object: showing one sets its content and
 * activates it, and closing it only deactivates it. `OnDisable` then undoes what was hooked up, so
 * overrides of it and of `OnEnable` must call the base. The talking bubble has a routine that
 * types, waits and closes, while the resource bubble leaves its course to tweens.
 */
#include "game/ui/framework/bubbles/ui_bubble.h"

#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/units/control/camera_gesture_control.h"

namespace tide {

REFLECT(UIBubble) {
  FIELD(button);
  FIELD(msgText);
  FIELD(bubbleType_);
  FIELD(AutoRemoveOnRelease);
  METHOD(CloseBubble);
}

Handle<RectTransform> UIBubble::CacheTrans() const { return RectTransform::Of(*object()); }
std::string UIBubble::Msg() const { return msgText->text(); }
void UIBubble::SetMsg(const std::string& msg) { msgText->SetText(msg); }

void UIBubble::OnEnable() {
  // Paired with the removal in `OnDisable`, so that a reused bubble does not gather one more
  // listener with each showing.
  if (button) button->onClick.Add(this, &UIBubble::HandleOnClickAction);
}

void UIBubble::OnDisable() {
  // A timer left running would close the bubble early when it is shown again.
  autoClose_.Stop();
  if (button) button->onClick.Remove(this, &UIBubble::HandleOnClickAction);
}

void UIBubble::Show(const std::string& msg, float autoCloseTime) {
  SetMsg(msg);
  object()->SetActive(true);
  if (autoCloseTime != 0) SetAutoCloseTimer(autoCloseTime);
}

void UIBubble::SetAutoCloseTimer(float time) {
  // The latest call wins: 5 seconds followed by 2 closes the bubble 2 seconds after the second
  // call.
  autoClose_.Stop();
  autoClose_ = CallLater(time, {this, &UIBubble::CloseBubble});
}

void UIBubble::CloseBubble() { object()->SetActive(false); }

REFLECT(TextBubble) { FIELD(textSpeed); }

// With a text of 5 characters and a `textSpeed` of 2, it shows 2, 4, then 5 characters, and waits
// after each step. An empty text takes no step and counts as finished at once.
Routine TextBubble::DisplayText(float interval) {
  displayTextFinished = false;
  const int length = RichText::Length(fullText);
  for (int shown = 0; shown < length;) {
    // At least one character is added, as a speed of 0 or less would keep the loop from ending.
    shown = std::min(shown + std::max(textSpeed, 1), length);
    // The rest is written with zero alpha, so the layout has the whole text from the first step
    // and words do not jump to another line while typing.
    SetMsg(RichText::Prefix(fullText, shown) + "<color=#00000000>" + RichText::PlainSuffix(fullText, shown) +
           "</color>");
    co_await WaitRealSeconds(interval);
  }
  displayTextFinished = true;
}

REFLECT(HUDTalkingBubble) {}

void HUDTalkingBubble::OnEnable() {
  Super::OnEnable();
  if (CameraGestureControl::Exists()) CameraGestureControl::Instance()->OnZoom.Add(this, &Self::Instance_OnZoom);
}

void HUDTalkingBubble::OnDisable() {
  // The control may already be gone when the bubble is disabled, for instance while a scene is
  // torn down.
  if (CameraGestureControl::Exists()) CameraGestureControl::Instance()->OnZoom.RemoveAll(this);
  Super::OnDisable();
}

void HUDTalkingBubble::Show(const std::string& msg, float autoCloseTime) {
  // Nothing to say is no bubble: an empty one would stand over the hero until it timed out.
  if (msg.empty()) return;
  object()->SetActive(true);
  SetMsg("");
  fullText = msg;
  timeToClose = autoCloseTime;
  // Ends an earlier talk, which would otherwise go on writing its own steps and close the bubble
  // under the new message.
  StopAllRoutines();
  StartRoutine(Talk());
}

Routine HUDTalkingBubble::Talk() {
  constexpr float kTypingInterval = 0.02f;
  co_await DisplayText(kTypingInterval);
  // Starts after the typing: 10 characters at one per step take about 0.2 seconds, so with a
  // `timeToClose` of 3 the bubble stays for about 3.2.
  co_await WaitSeconds(timeToClose);
  CloseBubble();
}

REFLECT(DescBubble) { FIELD(titleText); }

std::string DescBubble::Title() const { return titleText->text(); }
void DescBubble::SetTitle(const std::string& title) { titleText->SetText(title); }

REFLECT(ItemInfoBubble) { FIELD(deleteButton); }

void ItemInfoBubble::ShowDeleteButton(const Action<>& action) {
  deleteButton->object()->SetActive(true);
  deleteButton->onClick.Clear();
  deleteButton->onClick.Add(action);
}

void ItemInfoBubble::OnDisable() {
  // Drops the action with the item that it was meant for, so it cannot run when the bubble is
  // reused for another.
  if (deleteButton) deleteButton->onClick.Clear();
  Super::OnDisable();
}

REFLECT(AddResBubble) {
  FIELD(iconImage);
  FIELD(signSwitch);
  FIELD(canvasGroup);
  // Registered so that it can be bound by name; it hides the bubble, for which `Show` sets no
  // timer.
  METHOD(OnTweenEnd);
}

float AddResBubble::CanvasGroupAlpha() const { return canvasGroup->alpha; }
void AddResBubble::SetCanvasGroupAlpha(float alpha) { canvasGroup->alpha = alpha; }

void AddResBubble::Show(const Ref<Sprite>& icon, bool add) {
  signSwitch->Switch(add);
  iconImage->SetSprite(icon);
  object()->SetActive(true);
  const List<Handle<TweenAnimation>> tweens = GetComponents<TweenAnimation>();
  // The last first, so that where several move one value, it ends at the start of the earliest.
  for (int i = tweens.count() - 1; i >= 0; --i) tweens[i]->Rewind();
  // Starts only after all are rewound, so that no rewind overwrites a value that a playing tween
  // has begun to move.
  for (Handle<TweenAnimation> tween : tweens) tween->Play();
}

}  // namespace tide
