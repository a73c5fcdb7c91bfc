#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// A family of weapons that heroes are trained in.
class WeaponTypeConfig : public StaticGameConfig {
  REFLECTED(WeaponTypeConfig, StaticGameConfig)

 public:
  /// Any hero can equip it.
  bool isWildCard = false;
};

}  // namespace tide
