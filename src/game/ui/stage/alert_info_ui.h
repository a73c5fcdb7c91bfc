#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;

/// The feed of event lines in a corner of the stage screen.
class AlertInfoUI : public Component {
  REFLECTED(AlertInfoUI, Component)

 public:
  MEMBER_ENUM(AlertInfoBoxButtonType, None, BeingAttacked);

  /// None in a scene without a feed.
  static Handle<AlertInfoUI> instance();

  /// A line with the same `id` is dropped within `interval` seconds; 0 takes the default interval.
  void ShowMessage(const std::string& msg, const std::string& id = {}, float interval = 0,
                   AlertInfoBoxButtonType buttonType = AlertInfoBoxButtonType::None, Handle<Entity> target = nullptr);

 protected:
  void OnWake() override;
};

}  // namespace tide
