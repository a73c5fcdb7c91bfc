#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Turns what the player chooses in a stage's panels into operations of the game.
class InGameMenuControl : public Singleton<InGameMenuControl> {
  REFLECTED(InGameMenuControl, Singleton<InGameMenuControl>)

 public:
  void ShowSettingsPopup();
};

}  // namespace tide
