/*
 * Turns a request into an index, an `onSwitch` event and a call of the kind's `Apply`. The combo
 * passes the request on to its list instead.
 */
#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

REFLECT(GraphicSwitch) {
  FIELD(invarse);
  METHOD(On);
  METHOD(Off);
  METHOD(First);
  METHOD(Last);
  METHOD(Next);
  METHOD(Previous);
  // `METHOD` cannot choose between overloads; the argument's kind does.
  typeBuilder.AddMethod("Switch", [](void* owner, const Json& option) {
    GraphicSwitch& self = *static_cast<GraphicSwitch*>(owner);
    option.isBool() ? self.Switch(option.AsBool()) : self.Switch(option.AsInt());
  });
}

void GraphicSwitch::SetCurrentIndex(int idx) {
  currentIdx_ = idx;
  onSwitch.SafeInvoke(idx);
}

void GraphicSwitch::Switch(int idx) {
  if (enabled()) {
    SetCurrentIndex(idx);
    // With 3 options, index 5 becomes 0, and `onSwitch` hears both 5 and 0.
    if (currentIdx_ >= NumOfOptions()) SetCurrentIndex(0);
  }
  if (enabled() || appliesWhileDisabled()) Apply(currentIdx_);
}

void GraphicSwitch::Step(int change) {
  const int count = NumOfOptions();
  // A C++ remainder keeps its sign, hence the added count: from 0 of 3, `Previous` gives -1, then
  // 2.
  Switch(count > 0 ? ((currentIdx_ + change) % count + count) % count : currentIdx_ + change);
}

REFLECT(GraphicSwitchCombo) {
  FIELD(switches);
  METHOD(FindSwitchesInChildren);
}

void GraphicSwitchCombo::Switch(int idx) {
  if (enabled()) SwitchAll(switches, idx);
}

void GraphicSwitchCombo::FindSwitchesInChildren() {
  switches = GetComponentsInChildren<GraphicSwitch>();
  // The combo is a `GraphicSwitch` too; in its own list it would call itself without end.
  switches.Remove(this);
}

}  // namespace tide
