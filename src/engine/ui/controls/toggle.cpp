/*
 * Switches a control between on and off, shows the matching object and keeps a group to one
 * choice. Set stores the new value, lets the group switch the others off, and only then raises its
 * own event.
 */
#include "engine/ui/controls/toggle.h"

namespace tide {

REFLECT(Toggle) {
  FIELD(isOn_);
  FIELD(group_);
  FIELD(onLook);
  FIELD(offLook);
  FIELD(onValueChanged);
  METHOD(SetIsOn);
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
  if (group_ && group_ != group) group_->UnregisterToggle(this);
  group_ = group;
  if (group_) group_->RegisterToggle(this);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) Flip();
}

void Toggle::OnSubmit() {
  if (IsInteractable()) Flip();
}

void Toggle::OnWake() {
  Super::OnWake();
  // Passes even an authored group through SetGroup, since the loaded field alone doesn't register
  // the toggle.
  SetGroup(group_ ? group_ : GetComponentInParent<ToggleGroup>());
}

void Toggle::OnEnable() {
  Super::OnEnable();
  ShowValue();
}

void Toggle::Set(bool on, bool notify) {
  // Going off doesn't call the group, so the group's own calls back into Set end here and can't go
  // round in circles.
  if (!Assign(isOn_, on)) return;
  if (on && group_) group_->NotifyToggleOn(this, notify);
  ShowValue();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
  // The toggle stays on, yet listeners hear of the tap.
  if (isOn_ && group_ && !group_->allowSwitchOff) return onValueChanged.Invoke(true);
  SetIsOn(!isOn_);
}

void Toggle::ShowValue() {
  if (onLook) onLook->SetActive(isOn_);
  if (offLook) offLook->SetActive(!isOn_);
}

REFLECT(ToggleGroup) { FIELD(allowSwitchOff); }

void ToggleGroup::RegisterToggle(Handle<Toggle> toggle) {
  toggles_.RemoveAll([](const Handle<Toggle>& each) { return !each; });
  if (!toggles_.Contains(toggle)) toggles_.Add(toggle);
}

void ToggleGroup::NotifyToggleOn(Handle<Toggle> toggle, bool notify) {
  // Iterates over a copy, as listeners may make toggles join or leave the group meanwhile.
  for (const Handle<Toggle>& other : toggles_.Copy()) {
    if (!other || other == toggle) continue;
    if (notify) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

Handle<Toggle> ToggleGroup::activeToggle() const {
  return toggles_.Find([](const Handle<Toggle>& toggle) { return toggle && toggle->isOn(); });
}

}  // namespace tide
