#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// Heals its entity a little each second, while the squad has food and the entity has been left in peace.
class AutoRecoverHp : public RTSEntityBehavior, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(AutoRecoverHp, RTSEntityBehavior)

 public:
  /// The label of the hit points that come back.
  static constexpr const char* kSource = "AutoRecover";

  /// Whether enough of the stage's real time has passed since `time` for healing to begin.
  static bool HasRestedSince(double time);

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// Hit points, each second: the same figure by which a hero heals.
  float recoverAmount = 0;

 private:
  void Recover();
};

}  // namespace tide
