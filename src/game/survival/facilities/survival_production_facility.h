#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class ProductionConfig;

struct ProductionEventArgs {
  Ref<ProductionConfig> recipe;
};

/// A facility that works through a queue of recipes.
class SurvivalProductionFacility : public RTSEntityBehavior {
  REFLECTED(SurvivalProductionFacility, RTSEntityBehavior)

 public:
  Event<> OnProgressStart;
  Event<> OnProgressEnd;
  Event<float> OnProgressChanged;
  Event<SurvivalProductionFacility&, const ProductionEventArgs&> OnProductFinished;
};

}  // namespace tide
