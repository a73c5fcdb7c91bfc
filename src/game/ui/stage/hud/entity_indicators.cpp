/*
 * Switches an entity's selection mark and glow as the selection changes. Both components find
 * their entity among the parents on waking and listen to the selection manager's target. The
 * select indicator also listens to the entity's "Selected" property, and both sources end in the
 * same Show. Teardown withdraws the subscriptions, but only from managers that still exist.
 */
#include "game/ui/stage/hud/entity_indicators.h"

#include "engine/ui/graphics/image.h"
#include "game/core/property_changing_notifier.h"
#include "game/presentation/materials/glow_object_cmd.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(EntitySelectIndicator) {
  FIELD(indicatorImage);
  FIELD(indicatorGO);
}

void EntitySelectIndicator::OnWake() {
  // Subscribed before the entity is checked. Without an entity, each target change simply hides
  // the mark.
  SelectionManager::Instance()->EntityTargetChanged.Add(this, &EntitySelectIndicator::HandleOnEntityTargetChanged);
  entity_ = GetComponentInParent<Entity>();
  if (!entity_) return;
  PropertyChangingNotifier::Instance()->ListenToProperty<bool>(entity_, "Selected",
                                                               {this, &EntitySelectIndicator::UpdateSelected});
}

void EntitySelectIndicator::OnTeardown() {
  if (SelectionManager::Exists()) {
    SelectionManager::Instance()->EntityTargetChanged.Remove(this, &EntitySelectIndicator::HandleOnEntityTargetChanged);
  }
  // The property listener was added only for an entity, so it is removed under the same condition.
  if (entity_ && PropertyChangingNotifier::Exists()) {
    PropertyChangingNotifier::Instance()->UnlistenToProperty<bool>(entity_, "Selected",
                                                                   {this, &EntitySelectIndicator::UpdateSelected});
  }
  Super::OnTeardown();
}

void EntitySelectIndicator::UpdateSelected(Object&, const PropertyChangingExtendedEventArgs<bool>& args) {
  Show(args.newValue);
}

void EntitySelectIndicator::HandleOnEntityTargetChanged(SelectionManager&, const EntityTargetingEventArgs& args) {
  // The check on `entity_` matters when the target is cleared: otherwise no target would equal no
  // entity, and the mark would show.
  Show(entity_ && args.newTarget == entity_);
}

void EntitySelectIndicator::Show(bool show) {
  if (indicatorImage) indicatorImage->SetEnabled(show);
  if (indicatorGO) indicatorGO->SetActive(show);
}

REFLECT(EntityGlowIndicator) { FIELD(glowObjectCmd); }

void EntityGlowIndicator::OnWake() {
  SelectionManager::Instance()->EntityTargetChanged.Add(this, &EntityGlowIndicator::HandleOnEntityTargetChanged);
  entity_ = GetComponentInParent<Entity>();
}

void EntityGlowIndicator::OnTeardown() {
  if (SelectionManager::Exists()) {
    SelectionManager::Instance()->EntityTargetChanged.Remove(this, &EntityGlowIndicator::HandleOnEntityTargetChanged);
  }
  Super::OnTeardown();
}

void EntityGlowIndicator::HandleOnEntityTargetChanged(SelectionManager&, const EntityTargetingEventArgs& args) {
  // As with the mark, a cleared target must not match a missing entity.
  if (glowObjectCmd) glowObjectCmd->Glow(entity_ && args.newTarget == entity_);
}

}  // namespace tide
