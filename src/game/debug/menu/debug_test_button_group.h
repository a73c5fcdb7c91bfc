#pragma once

#include "game/debug/menu/on_gui_data.h"

namespace tide {

/// The base of a group of cheats. `Init` may change play, so no scene that players load holds a group.
class DebugTestButtonGroup : public Component {
  REFLECTED(DebugTestButtonGroup, Component)

 public:
  /// None puts the entries on the top level.
  virtual std::optional<std::string> submenuTag() const = 0;

  void AddOnGUIButton(Action<> action, StringWrapper label);
  /// Moves the entry into this group's submenu.
  void AddOnGUIAction(const Ref<OnGUIData>& data);

 protected:
  /// Registers the entries; runs before the first frame if the debug menu allows it.
  virtual void Init() = 0;
  void OnFirstFrame() override;
};

}  // namespace tide
