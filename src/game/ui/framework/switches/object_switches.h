#pragma once

#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

/// Only the object at the current index is active. An entry may be none.
class SceneObjectSwitch : public GraphicSwitch {
  REFLECTED(SceneObjectSwitch, GraphicSwitch)

 public:
  List<Handle<SceneObject>> contents;

  int NumOfOptions() const override { return contents.count(); }

 protected:
  void Apply(int idx) override;
  bool appliesWhileDisabled() const override { return true; }
};

/// Activates its objects while on. `invarse` turns the index round once more, so it only shows with `Switch(int)`.
class SceneObjectOnOffSwitch : public GraphicSwitch {
  REFLECTED(SceneObjectOnOffSwitch, GraphicSwitch)

 public:
  List<Handle<SceneObject>> sceneObjects;

  int NumOfOptions() const override { return 2; }

 protected:
  void Apply(int idx) override;
  bool appliesWhileDisabled() const override { return true; }
};

/// Each option says whether the target is enabled.
class ComponentEnableSwitch : public GraphicSwitch {
  REFLECTED(ComponentEnableSwitch, GraphicSwitch)

 public:
  List<bool> status;
  Handle<Component> target;

  int NumOfOptions() const override { return status.count(); }

 protected:
  void Apply(int idx) override { target->SetEnabled(status[idx]); }
};

/// Enables its components while on.
class ComponentOnOffSwitch : public GraphicSwitch {
  REFLECTED(ComponentOnOffSwitch, GraphicSwitch)

 public:
  List<Handle<Component>> targetComponents;

  int NumOfOptions() const override { return 2; }

 protected:
  void Apply(int idx) override;
};

}  // namespace tide
