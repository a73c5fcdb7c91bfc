#pragma once

#include "engine/engine.h"

namespace tide {

/// Shows one of several looks that a template provides. A kind gives `NumOfOptions` and `Apply`.
class GraphicSwitch : public Component {
  REFLECTED(GraphicSwitch, Component)

 public:
  /// Each time the index is set.
  Event<int> onSwitch;
  /// Swaps on and off.
  bool invarse = false;

  int CurrentIndex() const { return currentIdx_; }
  void SetCurrentIndex(int idx);
  virtual int NumOfOptions() const { return 0; }

  /// Option 1 is on, option 0 off.
  virtual void Switch(bool on) { Switch(on != invarse ? 1 : 0); }
  /// An index past the last selects option 0. A disabled switch does nothing.
  virtual void Switch(int idx);
  void On() { Switch(true); }
  void Off() { Switch(false); }
  void First() { Switch(0); }
  void Last() { Switch(NumOfOptions() - 1); }
  void Next() { Step(1); }
  void Previous() { Step(-1); }

 protected:
  virtual void Apply(int /*idx*/) {}
  virtual bool appliesWhileDisabled() const { return false; }

  /// Fills an empty target from the switch's own object. A switch may be used before it wakes.
  template <class T>
  T& OwnUnlessSet(Handle<T>& target) const {
    if (!target) target = GetComponent<T>();
    return *target;
  }

 private:
  void Step(int change);

  int currentIdx_ = 0;
};

/// Sets them all: to an option, or on or off.
template <class Kind, class Option>
void SwitchAll(const List<Handle<Kind>>& switches, Option option) {
  for (const Handle<Kind>& each : switches) each->Switch(option);
}

/// Passes the index, or on and off, to other switches.
class GraphicSwitchCombo : public GraphicSwitch {
  REFLECTED(GraphicSwitchCombo, GraphicSwitch)

 public:
  List<Handle<GraphicSwitch>> switches;

  int NumOfOptions() const override { return switches.count(); }
  void Switch(bool on) override { SwitchAll(switches, on != invarse); }
  void Switch(int idx) override;
  void FindSwitchesInChildren();
};

}  // namespace tide
