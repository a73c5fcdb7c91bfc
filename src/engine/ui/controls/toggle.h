#pragma once

#include "engine/ui/controls/selectable.h"

namespace tide {

class ToggleGroup;

/// A control that is on or off. A tap on the one that must stay on in its group reports "on" again.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  REFLECTED(Toggle, Selectable)

 public:
  /// Active while it is on, and while it is off. Either may be none.
  Handle<SceneObject> onLook;
  Handle<SceneObject> offLook;
  AuthoredEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Raises `onValueChanged` if the value differs, after the rest of the group has gone off.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  /// If none is set, it joins the nearest `ToggleGroup` above it as it wakes.
  Handle<ToggleGroup> group() const { return group_; }
  void SetGroup(Handle<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  void Set(bool on, bool notify);
  void Flip();
  void ShowValue();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

/// Keeps at most one of its toggles on. Code may always switch them all off.
class ToggleGroup : public Component {
  REFLECTED(ToggleGroup, Component)

 public:
  /// Whether the player may switch off the toggle that is on.
  bool allowSwitchOff = false;

  void RegisterToggle(Handle<Toggle> toggle);
  void UnregisterToggle(Handle<Toggle> toggle) { toggles_.Remove(toggle); }
  /// Switches all the others off.
  void NotifyToggleOn(Handle<Toggle> toggle, bool notify = true);
  void SetAllTogglesOff() { NotifyToggleOn(nullptr); }
  /// None if all are off.
  Handle<Toggle> activeToggle() const;

 private:
  List<Handle<Toggle>> toggles_;
};

}  // namespace tide
