/*
 * Hands out units of an item, hides layers as the quantity falls, and handles running out and
 * growing back. Each collect lowers the quantity and then checks for depletion, which either
 * leaves a remnant standing or sends the entity through its ordinary death. If revival is allowed,
 * a timer then restores the full quantity. The quantity decides which layers show, so it has to be
 * set before the layers are initialised.
 */
#include "game/survival/resources/survival_resource.h"

#include "engine/physics/collider.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/global_var.h"
#include "game/core/random_util.h"
#include "game/core/timing/timer.h"
#include "game/data/entities/entity_config.h"
#include "game/data/stages/stage_config.h"
#include "game/stage/enter_stage_args.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/highlight_helper.h"
#include "game/world/entity/stat_change_event_args.h"
#include "game/world/game_utils.h"

namespace tide {

namespace {

bool StageReplenishes() {
  const Ref<EnterStageArgs>& entry = StageDataManager::Instance()->enterStageArgs();
  const Ref<StageConfig> stage = entry ? entry->stage() : nullptr;
  return stage && stage->replenishResource;
}

}  // namespace

REFLECT(SurvivalResource) {
  FIELD(resourceLayers);
  FIELD(remainLayer);
}

void SurvivalResource::OnWake() {
  Super::OnWake();
  SetAppearEffect(EntityAppearEffect::None);
  SetDisappearEffect(EntityDisappearEffect::None);
}

void SurvivalResource::OnEntityCreated() {
  Super::OnEntityCreated();
  occupant = nullptr;
  InitResourceLayers();
  CheckCollectibleState();
  SetTeam(GlobalVar::Team::NeutralTeam);
  // Both the stage and the entity's own row must allow regrowth; a rate of zero turns it off.
  SetCanBeRevived(StageReplenishes() && entityConfig()->replenishRate > 0);
}

List<std::string> SurvivalResource::requireEquipmentIds() const { return entityConfig()->requireEquipmentIds; }

const std::string& SurvivalResource::collectAnim() const { return entityConfig()->collectAnim; }

// Collecting.

bool SurvivalResource::isRandomResource() const {
  const auto parameters = entityConfig()->GetParameters<EntityConfig::RandomResourceParams>();
  return parameters && !parameters->randomRes.empty();
}

// Walks the running sum of the probabilities until it passes the draw. With yields of 0.5, 0.3 and
// 0.2, a draw of 0.6 fails at 0.5 and picks the second at 0.8. A fixed resource returns early and
// uses up no random number.
std::string SurvivalResource::GetCollectableItemId() {
  if (!isRandomResource()) return itemId_;
  const auto& yields = entityConfig()->GetParameters<EntityConfig::RandomResourceParams>()->randomRes;
  const double draw = RandomUtil::Random().NextDouble();
  float sum = 0;
  for (const EntityConfig::RandomResourceParamsData& yield : yields) {
    sum += yield.probability;
    if (sum > draw) return yield.itemId;
  }
  // Reached when the probabilities add up to no more than the draw, through rounding or a short
  // table.
  return yields.back().itemId;
}

Task<bool> SurvivalResource::PreCollect() { co_return true; }

int SurvivalResource::OnCollect(int quantity) {
  // The layer is chosen from the quantity before this collect, so it must come before the
  // subtraction.
  if (const Handle<SceneObject> layer = resourceLayers.ElementAtSafe(FirstVisibleLayer())) layer->SetActive(false);
  // Asking for 5 when 3 are left takes 3.
  const int taken = std::min(quantity_, quantity);
  SetQuantity(quantity_ - taken);
  CheckCollectibleState();
  ResourceOnCollect.SafeInvoke(*this);
  return taken;
}

// Layers.

int SurvivalResource::FirstVisibleLayer() const {
  // Also guards the division below. At -1 the initialisation shows every layer.
  if (maxQuantity <= 0) return -1;
  const auto layers = static_cast<float>(resourceLayers.count());
  // With 4 layers and a maximum of 8, a quantity of 8 gives -1, 6 gives 0 and 4 gives 1. A full
  // resource thus hides nothing on its first collect.
  return ToInt(layers - layers * static_cast<float>(quantity_) / static_cast<float>(maxQuantity)) - 1;
}

void SurvivalResource::InitResourceLayers() {
  const int first = FirstVisibleLayer();
  for (int i = 0; i < resourceLayers.count(); ++i) resourceLayers[i]->SetActive(i >= first);
}

void SurvivalResource::SetCollectable(bool collectable) {
  if (const Handle<Collider> own = GetComponent<Collider>()) own->SetEnabled(collectable);
  for (const Handle<SceneObject>& layer : resourceLayers) layer->SetActive(collectable);
  if (const Handle<HighlightHelper> highlight = GetComponentInChildren<HighlightHelper>(true)) {
    // A highlight or collider on the resource's own object is left alone here, since deactivating
    // that object would switch off the whole resource, remnant included.
    if (highlight->object() != object()) highlight->object()->SetActive(collectable);
  }
  if (const Handle<Collider> collider = entityCollider(); collider && collider->object() != object()) {
    collider->object()->SetActive(collectable);
  }
}

// Depletion and regrowth.

void SurvivalResource::CheckCollectibleState() {
  if (quantity_ <= 0) Deplete();
}

void SurvivalResource::Deplete() {
  quantity_ = 0;
  // With a remnant the entity stays in place, so its death and disappearance are announced by
  // hand.
  if (remainLayer) {
    SetCollectable(false);
    RaiseEntityDeathEvent();
    RaiseEntityDisappearEvent();
  } else {
    OnHitPointReachedZero({});
  }
  if (CanBeRevived()) StartReplenishTimer();
}

void SurvivalResource::StartReplenishTimer() {
  // A timer still running is stopped first, so the wait begins anew at its full length.
  if (replenishTimer) replenishTimer->Stop();
  Timer::StartOrResumeTimer(replenishTimer, {this, &SurvivalResource::Replenish}, entityConfig()->replenishRate, false);
}

void SurvivalResource::DropReplenishTimer() {
  if (const Ref<Timer> timer = std::exchange(replenishTimer, nullptr)) timer->Stop();
}

void SurvivalResource::Replenish() {
  DropReplenishTimer();
  // Without a remnant the spot may have been taken meanwhile. If there is no room for its radius,
  // or for 1 without a collider, it waits another full period and tries again.
  if (!remainLayer &&
      !GameUtils::CanSpawnAt(object()->position(), entityCollider() ? GetRadius(entityCollider()) : 1)) {
    StartReplenishTimer();
    return;
  }
  quantity_ = maxQuantity;
  SetCollectable(true);
  SetAppearEffect(EntityAppearEffect::Fade);
  // Switching off and on activates the object afresh even if it was already active, with the fade
  // set beforehand.
  object()->SetActive(false);
  object()->SetActive(true);
  Revive(1);
}

}  // namespace tide
