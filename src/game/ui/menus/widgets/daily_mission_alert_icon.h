#pragma once

#include "engine/engine.h"

namespace tide {

/// Shows its object while a daily mission is completed and its reward not yet claimed.
class DailyMissionAlertIcon : public Component {
  REFLECTED(DailyMissionAlertIcon, Component)

 public:
  void CheckDailyMissions();

 protected:
  void OnWake() override;
  void OnTeardown() override;
};

}  // namespace tide
