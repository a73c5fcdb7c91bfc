/*
 * Plays the work of a built-in facility on the model of the base station and sorts finished
 * products into upgrades and deliveries. The progress events choose a clip name from the entity's
 * config, and PlayAnim fades to it on whichever base currently stands. A subclass supplies only
 * the recipe lookup and the delivery, while saved queues and upgrade handling are shared here.
 */
#include "game/survival/facilities/base_station_production_facility.h"

#include "engine/anim/clip_player.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/entity.h"
#include "game/world/records/facility_records.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {
constexpr float kCrossFadeTime = 0.3f;
using Params = EntityConfig::ProductionFacilityParams;

/// Read at each use, since the pooled object serves the rows of several levels.
std::string ClipOf(Handle<Entity> entity, std::string Params::* clip) {
  // An entity without a row or without these parameters yields an empty name instead of a null
  // access.
  const Ref<Params> parameters = entity->entityConfig() ? entity->entityConfig()->GetParameters<Params>() : nullptr;
  return parameters ? (*parameters).*clip : std::string();
}
}  // namespace

REFLECT(BaseStationProductionFacility) {}

void BaseStationProductionFacility::OnWake() {
  OnProgressStart.Add(this, &BaseStationProductionFacility::PlayStartAnim);
  OnProgressChanged.Add(this, &BaseStationProductionFacility::PlayWorkingAnim);
  OnProgressEnd.Add(this, &BaseStationProductionFacility::PlayStopAnim);
  // A pause shows the same clip as the end of the work.
  OnProgressPaused.Add(this, &BaseStationProductionFacility::PlayStopAnim);
}

// Looked up on each call and not stored, because an upgrade replaces the base.
Handle<Entity> BaseStationProductionFacility::baseStation() const { return EntityManager::Instance()->BaseStation(); }

bool BaseStationProductionFacility::CanUpgrade() {
  // The order matters: GetUpgrade is dereferenced only once the inherited check has passed. A base
  // of level 3 fails a requirement of 4.
  return Super::CanUpgrade() && StageDataManager::Instance()->BaseLevel() >= GetUpgrade()->baseLevelRequirement;
}

void BaseStationProductionFacility::SetData(const ProductionFacilityData& data) {
  productionQueue_.clear();
  for (const std::string& id : data.productionQueue) {
    Ref<ProductionConfig> recipe = FindRecipe(id);
    // The facility's own recipes come first, so an id found in both tables is queued as a recipe
    // and not as an upgrade.
    if (!recipe) recipe = GameConfigManager::Instance()->facilityUpgradeConfig[id];
    if (recipe) productionQueue_.Add(recipe);
  }
  Super::SetData(data);
}

void BaseStationProductionFacility::ProduceProduct(const Ref<ProductionConfig>& recipe) {
  if (!recipe) {
    Log::Error("Produce Product Error");
  } else if (recipe.Is<FacilityUpgradeConfig>()) {
    UpgradeTargetFacility();
  } else {
    Deliver(recipe);
  }
}

void BaseStationProductionFacility::PlayStartAnim() { PlayAnim(ClipOf(entity(), &Params::startAnim)); }
void BaseStationProductionFacility::PlayWorkingAnim() { PlayAnim(ClipOf(entity(), &Params::workingAnim)); }
void BaseStationProductionFacility::PlayStopAnim() { PlayAnim(ClipOf(entity(), &Params::stopAnim)); }

void BaseStationProductionFacility::PlayAnim(const std::string& clipName) {
  const Handle<Entity> base = baseStation();
  // A base that is being upgraded is held in its half-raised pose until the bigger one replaces it.
  if (base && base->entityState() == EntityFsmStateName::Upgrading) return;
  const Handle<ClipPlayer> animation = base ? base->modelAnimation : nullptr;
  // Without a base, an animation or a clip of this name, the model simply keeps what it is
  // playing.
  const Ref<AnimationState> clip = animation ? animation->GetState(clipName) : nullptr;
  // The queued state takes the layer of the clip it plays, so it blends on the same layer as that
  // clip.
  if (clip) animation->CrossFadeQueued(clipName, kCrossFadeTime, QueueMode::PlayNow)->layer = clip->layer;
}

}  // namespace tide
