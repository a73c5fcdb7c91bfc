#pragma once

#include "engine/engine.h"

namespace tide {

class GameEventManager;
struct GameEventRefreshEventArgs;

/// Shows its object only while an event offers a feature.
class GameEventUI : public Component {
  REFLECTED(GameEventUI, Component)

 public:
  std::string featureId;
  /// Empty for the event running when it wakes.
  std::string eventId;

  void CheckShouldShowUI();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnEventsRefreshed(GameEventManager& sender, const GameEventRefreshEventArgs& args);
};

}  // namespace tide
