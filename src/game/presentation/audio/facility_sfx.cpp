/*
 * Plays the sounds of production and construction. The facility on the same object is subscribed
 * to once, on waking, while the tap listener comes and goes with the entity through SetupEvent and
 * RemoveEvent.
 */
#include "game/presentation/audio/facility_sfx.h"

#include "game/data/survival/facility_upgrade_config.h"
#include "game/survival/facilities/construction.h"

namespace tide {

REFLECT(FacilitySFX) {}

void FacilitySFX::OnWake() {
  Super::OnWake();
  facility_ = GetComponent<SurvivalProductionFacility>();
  if (!facility_) {
    SetEnabled(false);
    return;
  }
  facility_->OnProgressStart.Add(this, [this] { Play("Progressing", true); });
  facility_->OnProgressChanged.Add(this, [this](float progress) {
    // A change to 0 makes no sound.
    if (progress != 0) Play("ProgressChanged", true);
  });
  facility_->OnProgressEnd.Add(this, &FacilitySFX::StopLast);
  facility_->OnProductFinished.Add(this, &FacilitySFX::OnProductFinished);
}

void FacilitySFX::SetupEvent(Entity& entity) {
  Super::SetupEvent(entity);
  ListenToTaps(true);
}

void FacilitySFX::RemoveEvent(Entity& entity) {
  Super::RemoveEvent(entity);
  ListenToTaps(false);
}

void FacilitySFX::OnProductFinished(const ProductionEventArgs& args) {
  // A Construction sounds the same whatever its recipe; for other facilities the type of the
  // recipe tells an upgrade from a product.
  if (facility_.Is<Construction>()) {
    Play("ConstructionFinished", true);
  } else {
    Play(args.recipe.Is<FacilityUpgradeConfig>() ? "UpgradeFinished" : "ProductFinished", true);
  }
}

}  // namespace tide
