#pragma once

#include "game/core/singleton.h"

namespace tide {

class VFX;

/// What is shown when a status effect starts and when it ends.
struct StatusEffectVFXAction {
  REFLECTED_STRUCT(StatusEffectVFXAction)

  std::string statusEffectId;
  Handle<VFX> onEnterVFX;
  Handle<VFX> onExitVFX;
  /// The enter effect moves with the entity.
  bool follow = true;
};

/// A stage's list of status-effect visuals.
class StatusEffectVFXManager : public Singleton<StatusEffectVFXManager> {
  REFLECTED(StatusEffectVFXManager, Singleton<StatusEffectVFXManager>)

 public:
  List<StatusEffectVFXAction> GetActions(const std::string& statusEffectId);

  List<StatusEffectVFXAction> statusEffectVFXActions;

 private:
  std::optional<Map<std::string, List<StatusEffectVFXAction>>> lookup_;
};

}  // namespace tide
