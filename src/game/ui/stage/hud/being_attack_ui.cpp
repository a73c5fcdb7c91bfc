/*
 * Flashes a warning image when an entity of the player's team, whose config row asks for alerts,
 * is attacked out of view. The attack event leads to Show, which lights the image and starts a
 * routine that holds it, fades it and then disables it.
 */
#include "game/ui/stage/hud/being_attack_ui.h"

#include "engine/ui/graphics/image.h"
#include "game/core/routine_helpers.h"
#include "game/data/entities/entity_config.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(BeingAttackUI) {
  FIELD(visibleDuration);
  FIELD(fadeDuration);
}

void BeingAttackUI::OnWake() {
  hideDelayed_ = MakeRef<RoutineWrapper>(this, [this] { return HideDelayed(); });
  image_ = GetComponentInChildren<Image>(true);
  EntityManager::Instance()->EntityBeingAttacked.Add(this, &BeingAttackUI::OnEntityBeingAttacked);
}

void BeingAttackUI::OnEntityBeingAttacked(EntityManager&, const EntityEventArgs& args) {
  if (!args.entity) return;
  const Entity& entity = *args.entity;
  const Ref<EntityConfig>& row = entity.entityConfig();
  if (entity.IsPlayerTeam() && row && row->showAlertUI && !entity.IsInViewFrustumWhenBeingAttacked) Show();
}

void BeingAttackUI::Show() {
  // Further hits during a flash neither restart nor lengthen it.
  if (hideDelayed_->running()) return;
  image_->SetEnabled(true);
  image_->SetAlpha(1);
  hideDelayed_->StartRoutine();
}

void BeingAttackUI::Hide() { image_->SetEnabled(false); }

Routine BeingAttackUI::HideDelayed() {
  co_await WaitRealSeconds(visibleDuration);
  // A `fadeDuration` of 0 skips the loop, and with it the division. At 1, a quarter second in
  // gives alpha 0.75.
  for (float time = 0; time < fadeDuration; time += Time::unscaledDelta()) {
    image_->SetAlpha(1 - time / fadeDuration);
    co_await NextFrame();
  }
  Hide();
}

}  // namespace tide
