#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// The player's control settings.
class GameControlConfig : public StaticGameConfig {
  REFLECTED(GameControlConfig, StaticGameConfig)

 public:
  bool TargetFacility = true;
  /// Choosing a hero in the squad bar also moves the camera there.
  bool SelectAndFocus = false;
};

}  // namespace tide
