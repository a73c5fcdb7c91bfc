#pragma once

#include "game/core/timing/interval_action.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class Construction;
class ProductionConfig;
class SurvivalActorBehaviour;
class SurvivalProductionFacility;

/// Makes its actor a worker of a facility for as long as the work routine lasts. The facility does the producing.
class SurvivalProductionBehaviour : public RTSEntityBehavior {
  REFLECTED(SurvivalProductionBehaviour, RTSEntityBehavior)

 public:
  /// Runs until it is stopped. None if the facility has nothing to make.
  Ref<TimerIntervalAction> ProductionRoutine(Handle<SurvivalProductionFacility> facility, float timeModifier);
  void ExitFacility(Handle<SurvivalProductionFacility> facility);
  const Ref<TimerIntervalAction>& action() const { return action_; }

  /// These two concern the main camp.
  static bool CheckIngredientEnough(const ProductionConfig& recipe);
  static void ConsumeIngredients(const ProductionConfig& recipe);
  static float GetCraftingInterval();

 protected:
  void OnWake() override;

 private:
  Handle<SurvivalActorBehaviour> survivalActor_;
  Ref<TimerIntervalAction> action_;
};

/// Also repairs.
class SurvivalCraftingBehaviour : public SurvivalProductionBehaviour {
  REFLECTED(SurvivalCraftingBehaviour, SurvivalProductionBehaviour)
};

class SurvivalCookingBehaviour : public SurvivalProductionBehaviour {
  REFLECTED(SurvivalCookingBehaviour, SurvivalProductionBehaviour)
};

/// Works at transformation facilities.
class SurvivalSpecialActionBehaviour : public SurvivalProductionBehaviour {
  REFLECTED(SurvivalSpecialActionBehaviour, SurvivalProductionBehaviour)
};

/// Construction sites build themselves, so this starts no work.
class SurvivalConstructBehaviour : public RTSEntityBehavior {
  REFLECTED(SurvivalConstructBehaviour, RTSEntityBehavior)

 public:
  Ref<TimerIntervalAction> ConstructRoutine(Handle<Construction>) { return nullptr; }
};

}  // namespace tide
