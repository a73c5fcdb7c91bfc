#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class SurvivalConsumptionData;

/// What a hero eats, which is more in the cold of the night, and how it starves or heals.
class SurvivalConsumptionBehaviour : public RTSEntityBehavior,
                                     public IEntityCreatedListener,
                                     public IEntityDisappearingListener {
  REFLECTED(SurvivalConsumptionBehaviour, RTSEntityBehavior)

 public:
  bool cold() const { return cold_; }
  /// Announces a change as "cold".
  void SetCold(bool cold);
  void UpdateUpkeep();

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  Ref<SurvivalConsumptionData> data;

 private:
  void ListenToCampfires(bool listen);
  void ChangeHP();

  bool cold_ = false;
};

}  // namespace tide
