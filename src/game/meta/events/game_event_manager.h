#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Knows which timed events are running.
class GameEventManager : public Singleton<GameEventManager> {
  REFLECTED(GameEventManager, Singleton<GameEventManager>)

 public:
  /// From the event's start to its end, both included.
  bool IsEventAvailable(const std::string& eventId) const;
};

}  // namespace tide
