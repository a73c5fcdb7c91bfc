#pragma once

#include "game/meta/events/game_mode_manager.h"

namespace tide {

/// Offers the stage groups of the running timed event, and moves the double reward among them once a day.
class EventGameModeManager : public Singleton<EventGameModeManager> {
  REFLECTED(EventGameModeManager, Singleton<EventGameModeManager>)

 public:
  using Picks = List<Ref<DailyEventStageData>>;

  static constexpr int refreshAt = 16;

  Event<EventGameModeManager&, const GameModeRefreshEventArgs&> EventRefreshed;

  /// Empty while no event is running.
  std::string eventId() const;
  /// None before the event's first pick.
  std::optional<Picks> pickedSpecialGameModeStages() const;
  double lastEventRotationTime() const;
  double nextEventRotationTime() const;

  void CheckRefreshGameMode();
  /// Saves.
  Picks PickTimedEventGameMode();
  /// Empty before the first pick.
  Picks GetPickedTimedEventGameMode();

 protected:
  void SingletonInitialize() override { CheckRefreshGameMode(); }
};

}  // namespace tide
