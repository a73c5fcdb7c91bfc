/*
 * Puts a debug action on the helper of the component's object, so that components on one object
 * share a single helper and its list.
 */
#include "game/debug/menu/inspector_button_helper.h"

namespace tide {

REFLECT(InspectorButtonHelper) { FIELD(filter); }

void AddInspectorButton(Handle<Component> component, Action<> buttonAction, StringWrapper label) {
  component->AddOrGetComponent<InspectorButtonHelper>()->AddButton(buttonAction, label);
}

}  // namespace tide
