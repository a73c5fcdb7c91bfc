#pragma once

#include "game/debug/menu/on_gui_data.h"

namespace tide {

/// Lists the debug actions of its object, for tools.
class InspectorButtonHelper : public Component {
  REFLECTED(InspectorButtonHelper, Component)

 public:
  struct ButtonData {
    StringWrapper label;
    Action<> buttonAction;
  };

  List<ButtonData> buttonData;
  std::string filter;

  void AddButton(Action<> buttonAction, StringWrapper label) { buttonData.Add({label, buttonAction}); }
};

/// Adds the action to the helper on the component's object, and the helper if it is missing.
void AddInspectorButton(Handle<Component> component, Action<> buttonAction, StringWrapper label);

}  // namespace tide
