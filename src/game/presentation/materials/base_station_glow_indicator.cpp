/*
 * Follows the player's targeted entity and keeps at most one part of the station glowing. Each
 * change of target is mapped to a part, or to none, and GlowOnly switches from the last part to
 * that one.
 */
#include "game/presentation/materials/base_station_glow_indicator.h"

#include "game/presentation/materials/glow_object_cmd.h"
#include "game/survival/facilities/survival_base_station.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(BaseStationGlowIndicator) {
  FIELD(craftingGlowCmd);
  FIELD(cookingGlowCmd);
  FIELD(resourceBoxGlowCmd);
  FIELD(transformationGlowCmd);
}

void BaseStationGlowIndicator::OnWake() {
  SelectionManager::Instance()->EntityTargetChanged.Add(
      this, [this](const EntityTargetingEventArgs& args) { GlowOnly(PartFor(args.newTarget)); });
  if (const auto station = GetComponentInParent<SurvivalBaseStation>()) {
    // The glow goes out as the station begins to close, even if the target stays the same.
    station->StartClose.Add(this, [this] { GlowOnly(nullptr); });
  }
}

Handle<GlowObjectCmd> BaseStationGlowIndicator::PartFor(Handle<Entity> target) const {
  if (!target) return nullptr;
  // The first match wins: a main camp that is also a crafting facility lights the crafting part.
  if (target->IsCraftingFacility()) return craftingGlowCmd;
  if (target->IsCookingFacility()) return cookingGlowCmd;
  if (target->IsTransformFacility()) return transformationGlowCmd;
  return target->IsMainCamp() ? resourceBoxGlowCmd : nullptr;
}

void BaseStationGlowIndicator::GlowOnly(Handle<GlowObjectCmd> part) {
  // Going from one target to another of the same kind leaves the glow untouched.
  if (part == lastGlow_) return;
  if (lastGlow_) lastGlow_->Glow(false);
  if (part) part->Glow(true);
  lastGlow_ = part;
}

}  // namespace tide
