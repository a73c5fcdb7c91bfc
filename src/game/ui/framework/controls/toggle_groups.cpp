/*
 * Puts a list of toggles behind an index, with two ways of keeping them exclusive. Both subclasses
 * find the toggles on waking and subscribe a handler that knows its index, so the order of the
 * list must not change afterwards. One leaves exclusivity to the engine's group component and
 * reports both on and off, while the other switches the remaining toggles off itself and reports
 * only on. Bulk operations of the base go through the virtual methods and so follow either scheme.
 */
#include "game/ui/framework/controls/toggle_groups.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_element.h"
#include "game/core/extensions.h"

namespace tide {

REFLECT(IndexedToggles) { FIELD(toggles); }

void IndexedToggles::SetInteractable(bool interactable) {
  for (Handle<Toggle> toggle : toggles) toggle->SetInteractable(interactable);
}

void IndexedToggles::SetVisibility(bool visible) {
  for (int i = 0; i < toggles.count(); ++i) SetVisibility(i, visible);
}

void IndexedToggles::SetVisibility(int i, bool visible) {
  // The check belongs here because SetShown indexes the list without one.
  if (!toggles.HasIndex(i)) return;
  SetShown(i, visible);
  // Showing a toggle leaves its state as it was.
  toggles[i]->SetIsOn(visible && toggles[i]->isOn());
}

int IndexedToggles::GetToggleValue() const {
  int bits = 0;
  // With toggles 0 and 2 of three on, the result is binary 101, which is 5.
  for (int i = 0; i < toggles.count(); ++i) bits = SetBool(bits, i, toggles[i]->isOn());
  return bits;
}

void IndexedToggles::SetToggleValue(int intBools) {
  // Toggles are set in index order, so where only one may be on the highest set bit wins: in a
  // ToggleGroupAdv without allowMultiOn, 5 turns toggle 0 on, then toggle 2 on and toggle 0 off
  // again.
  for (int i = 0; i < toggles.count(); ++i) SetToggleOnOff(i, GetBool(intBools, i));
}

REFLECT(ToggleGroupListener) {}

void ToggleGroupListener::FindToggles() {
  // A repeated call must first drop the old handlers, or a toggle would report more than once and
  // under an outdated index. Some may have been destroyed since.
  for (Handle<Toggle> toggle : listenerRecords_) {
    if (toggle) toggle->onValueChanged.RemoveAll(this);
  }
  group_ = GetComponent<ToggleGroup>();
  if (toggles.empty()) toggles = GetComponentsInChildren<Toggle>();
  // The public list can be replaced between calls, so this copy remembers where the handlers were
  // added.
  listenerRecords_ = toggles;
  for (int i = 0; i < toggles.count(); ++i) {
    if (group_) toggles[i]->SetGroup(group_);
    toggles[i]->onValueChanged.Add(this, [this, i](bool isOn) { OnToggleOn(i, isOn); });
  }
}

Handle<LayoutElement> ToggleGroupListener::LayoutElementOf(int i) const {
  return toggles[i]->AddOrGetComponent<LayoutElement>();
}

void ToggleGroupListener::SetToggleOn(int i) {
  if (!toggles.HasIndex(i)) return;
  if (group_) group_->NotifyToggleOn(toggles[i]);
  if (!toggles[i]->isOn()) toggles[i]->SetIsOn(true);
  // Brings the toggle back into the layout if SetShown had taken it out.
  LayoutElementOf(i)->SetIgnoreLayout(false);
}

void ToggleGroupListener::SetToggleOn(Handle<Toggle> toggle) {
  // Unlike the overload by index, this one does nothing without a group.
  if (!group_ || !toggles.Contains(toggle)) return;
  group_->SetAllTogglesOff();
  toggle->SetIsOn(true);
}

void ToggleGroupListener::SetToggleOff(int i) {
  if (toggles.HasIndex(i)) toggles[i]->SetIsOn(false);
}

void ToggleGroupListener::SetShown(int i, bool visible) {
  // The object stays active at zero scale and would still take up room, so the layout has to be
  // told to ignore it.
  toggles[i]->object()->SetLocalScale(visible ? Vec3::one : Vec3::zero);
  LayoutElementOf(i)->SetIgnoreLayout(!visible);
}

REFLECT(ToggleGroupAdv) {
  FIELD(allowSwitchOff);
  FIELD(allowMultiOn);
}

void ToggleGroupAdv::FindToggles() {
  if (toggles.empty()) toggles = GetComponentsInChildren<Toggle>(true);
  for (int i = 0; i < toggles.count(); ++i) {
    toggles[i]->onValueChanged.Add(this, [this, i](bool isOn) { OnToggleOn(i, isOn); });
  }
  // Comes after the subscriptions so that listeners of the handlers above see the first toggle go
  // on.
  if (!allowSwitchOff) SetToggleOn(0);
}

void ToggleGroupAdv::OnTeardown() {
  for (Handle<Toggle> toggle : toggles) {
    if (toggle) toggle->onValueChanged.Clear();
  }
}

void ToggleGroupAdv::Turn(int i, bool on) {
  // A toggle already in the wanted state causes no further events.
  if (!toggles.HasIndex(i) || toggles[i]->isOn() == on) return;
  toggles[i]->SetIsOn(on);
  toggles[i]->onValueChanged.Invoke(on);
}

void ToggleGroupAdv::OnToggleOn(int i, bool isOn) {
  // Switching the others off below comes back here with false, and the chain ends at this line.
  if (!isOn) return;
  for (int other = 0; other < toggles.count() && !allowMultiOn; ++other) {
    if (other != i) SetToggleOff(other);
  }
  onToggleOn.SafeInvoke(i);
}

void ToggleGroupAdv::SetShown(int i, bool visible) { toggles[i]->object()->SetActive(visible); }

}  // namespace tide
