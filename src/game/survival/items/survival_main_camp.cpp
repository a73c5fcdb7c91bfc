/*
 * Remembers the camp that woke last, sets how many units each of its slots may hold, and plays the
 * clip that is shown when the camp is opened or closed.
 */
#include "game/survival/items/survival_main_camp.h"

#include "engine/anim/clip_player.h"
#include "game/data/entities/entity_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {
namespace {

constexpr int kMaterialStackSize = 999;
constexpr float kAnimationFadeTime = 0.3f;

struct CurrentCamp {
  Handle<SurvivalMainCamp> camp;
};

}  // namespace

REFLECT(SurvivalMainCamp) {}

Handle<SurvivalMainCamp> SurvivalMainCamp::Instance() { return RunState<CurrentCamp>().camp; }

void SurvivalMainCamp::OnWake() { RunState<CurrentCamp>().camp = this; }

int SurvivalMainCamp::GetSlotMaxQuantity(const SurvivalItemConfig& row) const {
  // With 999 units to a slot, 1500 units of a material need at least two slots, while two
  // functional items never share one.
  return IsATypeOf(row.itemType, SurvivalItemType::FunctionalItemTypes) ? 1 : kMaterialStackSize;
}

void SurvivalMainCamp::PlayOpenCloseAnimation() {
  // The running routine is stopped even if the camp is inactive, so a new call replaces the old
  // one instead of overlapping it.
  animation_.Stop();
  if (isActiveAndEnabled()) animation_ = StartRoutine(OpenCloseRoutine());
}

Routine SurvivalMainCamp::OpenCloseRoutine() {
  // The clip is named in the camp's parameters but plays on the base station's model.
  const Handle<Entity> camp = EntityManager::Instance()->MainCamp();
  const Handle<Entity> station = EntityManager::Instance()->BaseStation();
  if (!camp || !station || !station->modelAnimation) co_return;
  const auto params = camp->entityConfig()->GetParameters<EntityConfig::MainCampParams>();
  if (!params) co_return;
  const Ref<AnimationState> state =
      station->modelAnimation->CrossFadeQueued(params->startAnim, kAnimationFadeTime, QueueMode::PlayNow);
  if (state) co_await WaitSeconds(state->length());
}

}  // namespace tide
