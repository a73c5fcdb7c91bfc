#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Marks, by its position, where the squad starts.
class PlayerStartLocation : public Singleton<PlayerStartLocation> {
  REFLECTED(PlayerStartLocation, Singleton<PlayerStartLocation>)
};

}  // namespace tide
