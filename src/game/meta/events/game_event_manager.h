#pragma once

#include "game/core/singleton.h"

namespace tide {

struct GameEventRefreshEventArgs {};

/// Knows which timed events are running, and says when one starts or ends.
class GameEventManager : public Singleton<GameEventManager> {
  REFLECTED(GameEventManager, Singleton<GameEventManager>)

 public:
  Event<GameEventManager&, const GameEventRefreshEventArgs&> gameEventRefreshed;

  /// From the event's start to its end, both included.
  bool IsEventAvailable(const std::string& eventId) const;
  bool IsFeatureAvailable(const std::string& eventId, const std::string& featureId) const;
  /// The first running event of the table; empty while there is none.
  std::string currentEventId() const;
  void CheckRefreshEvent();

 protected:
  void SingletonInitialize() override { CheckRefreshEvent(); }

 private:
  RoutineHandle disposable_;
};

}  // namespace tide
