#pragma once

#include "engine/engine.h"

namespace tide {

class LayoutElement;
class Toggle;
class ToggleGroup;

/// Toggles known by their index. An index that has no toggle is ignored.
class IndexedToggles : public Component {
  REFLECTED(IndexedToggles, Component)

 public:
  Event<int> onToggleOn;
  /// Left empty, those at and below the object.
  List<Handle<Toggle>> toggles;

  virtual void FindToggles() = 0;
  virtual void SetToggleOn(int i) = 0;
  virtual void SetToggleOff(int i) = 0;
  void SetToggleOnOff(int i, bool isOn) { isOn ? SetToggleOn(i) : SetToggleOff(i); }
  void SetInteractable(bool interactable);
  /// Hiding a toggle turns it off.
  void SetVisibility(bool visible);
  void SetVisibility(int i, bool visible);
  /// Bit i stands for toggle i.
  int GetToggleValue() const;
  void SetToggleValue(int intBools);

 protected:
  void OnWake() override { FindToggles(); }
  virtual void SetShown(int i, bool visible) = 0;
};

/// Reports toggles by index, and leaves keeping only one on to a `ToggleGroup` on its object.
class ToggleGroupListener : public IndexedToggles {
  REFLECTED(ToggleGroupListener, IndexedToggles)

 public:
  Event<int> onToggleOff;

  void FindToggles() override;
  void SetToggleOn(int i) override;
  void SetToggleOn(Handle<Toggle> toggle);
  void SetToggleOff(int i) override;

 protected:
  void SetShown(int i, bool visible) override;

 private:
  void OnToggleOn(int i, bool isOn) { (isOn ? onToggleOn : onToggleOff).SafeInvoke(i); }
  Handle<LayoutElement> LayoutElementOf(int i) const;

  Handle<ToggleGroup> group_;
  List<Handle<Toggle>> listenerRecords_;
};

/// Does a group's work itself. A toggle that code turns on is reported twice.
class ToggleGroupAdv : public IndexedToggles {
  REFLECTED(ToggleGroupAdv, IndexedToggles)

 public:
  /// Without it, the first toggle starts on.
  bool allowSwitchOff = false;
  bool allowMultiOn = false;

  void FindToggles() override;
  void SetToggleOn(int i) override { Turn(i, true); }
  void SetToggleOff(int i) override { Turn(i, false); }

 protected:
  void OnTeardown() override;
  void SetShown(int i, bool visible) override;

 private:
  void Turn(int i, bool on);
  void OnToggleOn(int i, bool isOn);
};

}  // namespace tide
