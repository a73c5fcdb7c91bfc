/*
 * Activates objects or enables components by the option index, either one entry of a list or the
 * whole list together.
 */
#include "game/ui/framework/switches/object_switches.h"

namespace tide {

REFLECT(SceneObjectSwitch) { FIELD(contents); }

void SceneObjectSwitch::Apply(int idx) {
  for (int i = 0; i < contents.count(); ++i) {
    if (contents[i]) contents[i]->SetActive(i == idx);
  }
}

REFLECT(SceneObjectOnOffSwitch) { FIELD(sceneObjects); }

void SceneObjectOnOffSwitch::Apply(int idx) {
  // With `invarse`, `On` arrives as index 0 and is turned back to active, while `Switch(1)`
  // deactivates.
  for (Handle<SceneObject> each : sceneObjects) each->SetActive((idx > 0) != invarse);
}

REFLECT(ComponentEnableSwitch) {
  FIELD(status);
  FIELD(target);
}

REFLECT(ComponentOnOffSwitch) { FIELD(targetComponents); }

void ComponentOnOffSwitch::Apply(int idx) {
  for (Handle<Component> each : targetComponents) each->SetEnabled(idx > 0);
}

}  // namespace tide
