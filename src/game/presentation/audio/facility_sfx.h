#pragma once

#include "game/presentation/audio/entity_sfx.h"

namespace tide {

class SurvivalProductionFacility;
struct ProductionEventArgs;

/// The sounds of a facility at work. Disables itself on an object without a production facility.
class FacilitySFX : public EntitySFX {
  REFLECTED(FacilitySFX, EntitySFX)

 protected:
  void OnWake() override;
  void SetupEvent(Entity& entity) override;
  void RemoveEvent(Entity& entity) override;

 private:
  void OnProductFinished(const ProductionEventArgs& args);

  Handle<SurvivalProductionFacility> facility_;
};

}  // namespace tide
