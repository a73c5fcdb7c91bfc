/*
 * Registers a cheat both with the debug menu and with the helper on the group's object, under one
 * shared label by which DebugMenuView recognises the pair and lists it once.
 */
#include "game/debug/menu/debug_test_button_group.h"

#include "game/debug/menu/inspector_button_helper.h"
#include "game/debug/menu/on_gui_debug_manager.h"

namespace tide {

REFLECT(DebugTestButtonGroup) {}

void DebugTestButtonGroup::OnFirstFrame() {
  const Handle<OnGuiDebugManager> manager = OnGuiDebugManager::Instance();
  // Tested once: a group that starts while registration is off does not register later by itself.
  if (manager && manager->enabled() && manager->enableGUIButtons) Init();
}

void DebugTestButtonGroup::AddOnGUIButton(Action<> action, StringWrapper label) {
  OnGuiDebugManager::Instance()->AddOnGUIButton(action, label, submenuTag());
  AddInspectorButton(this, action, label);
}

void DebugTestButtonGroup::AddOnGUIAction(const Ref<OnGUIData>& data) {
  // Set before the entry is handed over, because the manager creates the submenu and its buttons
  // from this value.
  data->submenu = submenuTag();
  OnGuiDebugManager::Instance()->AddOnGUIAction(data);
  AddInspectorButton(this, data->buttonAction, data->label);
}

}  // namespace tide
