#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

/// The top-level cheats of a stage: restarting, a test save point, ending it at once, and the game speed.
class BasicIslandTest : public DebugTestButtonGroup {
  REFLECTED(BasicIslandTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return std::nullopt; }

  static void RestartAndDelete();
  static void Restart();
  static void SavePoint();
  static void LoadSavePoint();

 protected:
  void Init() override;
};

}  // namespace tide
