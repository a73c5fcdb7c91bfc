#pragma once

#include "game/survival/clock/survival_time_manager.h"
#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// Shows its object only within a window of the day, both ends included.
class DayTimeObjectActivator : public RTSEntityBehavior,
                               public IEntityCreatedListener,
                               public IEntityDisappearingListener {
  REFLECTED(DayTimeObjectActivator, RTSEntityBehavior)

 public:
  bool activeState() const { return activeState_; }
  /// Going away gives the entity a new id, so that whoever aims at it lets go.
  void SetActive(bool active);

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// Game minutes; a window that ends before it starts runs past midnight.
  float startTime = 0;
  float endTime = 0;

 private:
  void OnGameTimeTicked(const SurvivalTimeEventArgs& tick);

  bool activeState_ = false;
  /// Until the first tick after the entity is created: whatever shows the new entity (its appear effect) may have cut
  /// short the fade out that hid it.
  bool settled_ = false;
};

}  // namespace tide
