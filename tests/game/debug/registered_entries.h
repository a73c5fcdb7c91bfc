#pragma once

#include "game/debug/menu/on_gui_debug_manager.h"

namespace tide {

/// The registered entry of the debug menu with this label; throws if there is none.
inline Ref<OnGUIData> RegisteredEntry(std::string_view label) {
  for (const Ref<OnGUIData>& entry : OnGuiDebugManager::Instance()->OriginalGUIActions) {
    if (entry->label.value() == label) return entry;
  }
  throw Error(fmt::format("No entry {}", label));
}

/// Runs it, as a press of its button would.
inline void Press(std::string_view label) { RegisteredEntry(label)->buttonAction(); }

/// The labels of the registered entries, in the order of registration.
inline List<std::string> Labels() {
  return OnGuiDebugManager::Instance()->OriginalGUIActions.Select(
      [](const Ref<OnGUIData>& entry) { return entry->label.value(); });
}

}  // namespace tide
