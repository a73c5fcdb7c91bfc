#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

/// Cheats that log the components or the children of an object found by name.
class DebugLogTest : public DebugTestButtonGroup {
  REFLECTED(DebugLogTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "DebugLog"; }

 protected:
  void Init() override;

 private:
  Handle<SceneObject> FindTarget() const;
  void LogComponents();
  void LogChildren();

  StringWrapper targetName_ = "Name of the object to log";
};

}  // namespace tide
