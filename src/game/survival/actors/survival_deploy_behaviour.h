#pragma once

#include "game/core/timing/interval_action.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class SurvivalItemConfig;

/// Sets a deployable item up where the unit stands.
class SurvivalDeployBehaviour : public RTSEntityBehavior {
  REFLECTED(SurvivalDeployBehaviour, RTSEntityBehavior)

 public:
  /// Goes on with an unfinished action if there is one.
  Ref<TimerIntervalAction> DeployRoutine(const Ref<SurvivalItemConfig>& itemConfig);
  /// None is no deploy in progress.
  void RestoreTimer(const Ref<Timer>& timer);

  Ref<TimerIntervalAction> action;

 private:
  void Deploy(const SurvivalItemConfig& itemConfig);
};

}  // namespace tide
