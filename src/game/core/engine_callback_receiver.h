#pragma once

#include "engine/engine.h"

namespace tide {

/// Turns the messages that animation clips send to its object into an event.
class EngineCallbackReceiver : public Component {
  REFLECTED(EngineCallbackReceiver, Component)

 public:
  struct EventTriggeredArgs {
    std::string data;
  };

  void OnEventTriggered(const std::string& stringData);

  Event<EngineCallbackReceiver&, const EventTriggeredArgs&> EventTriggered;
};

}  // namespace tide
