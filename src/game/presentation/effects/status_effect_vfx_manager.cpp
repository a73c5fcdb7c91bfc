/*
 * Answers which visuals belong to a status effect id, from an index by id.
 */
#include "game/presentation/effects/status_effect_vfx_manager.h"

#include "game/presentation/effects/vfx.h"

namespace tide {

REFLECT(StatusEffectVFXAction) {
  FIELD(statusEffectId).RefersTo("StatusEffectConfig");
  FIELD(onEnterVFX);
  FIELD(onExitVFX);
  FIELD(follow);
}

REFLECT(StatusEffectVFXManager) { FIELD(statusEffectVFXActions); }

List<StatusEffectVFXAction> StatusEffectVFXManager::GetActions(const std::string& statusEffectId) {
  // Built on the first request and then kept, so later changes to the list are not seen. Actions
  // that share an id stay in list order.
  if (!lookup_) {
    lookup_.emplace();
    for (const StatusEffectVFXAction& action : statusEffectVFXActions) (*lookup_)[action.statusEffectId].Add(action);
  }
  return lookup_->Get(statusEffectId);
}

}  // namespace tide
