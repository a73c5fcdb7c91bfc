#pragma once

#include "game/core/timing/interval_action.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class SurvivalActorBehaviour;
class SurvivalResource;

struct CollectEventArgs {
  Handle<SurvivalResource> collectable;
  /// 0 when there was no room.
  int collectedQuantity = 0;
};

/// Gathers from a resource, one item at a time, with the tool that it asks for.
class SurvivalCollectingBehaviour : public RTSEntityBehavior {
  REFLECTED(SurvivalCollectingBehaviour, RTSEntityBehavior)

 public:
  Event<SurvivalCollectingBehaviour&, const CollectEventArgs&> ResourceCollected;

  /// Runs until it is stopped. None without a resource, or without its tool.
  Ref<TimerIntervalAction> CollectResourceRoutine(Handle<SurvivalResource> collectable, float timeModifier);
  /// Changes the pace of the running action and of the animation.
  void UpdateActionTime(float timeModifier);
  const Ref<TimerIntervalAction>& action() const { return action_; }
  Handle<SurvivalResource> res() const { return res_; }

 protected:
  void OnWake() override;

 private:
  float GetCollectingInterval() const;
  bool EquipCorrectTool(Handle<SurvivalResource> resource);
  void OnCollectTick();
  Routine CollectWhenAllowed(Ref<TimerIntervalAction> run, Handle<SurvivalResource> resource);
  void Collect(SurvivalResource& resource);
  void OnCollectStopped(Handle<SurvivalResource> resource);

  Handle<SurvivalActorBehaviour> survivalActor_;
  Ref<TimerIntervalAction> action_;
  Handle<SurvivalResource> res_;
  /// Tells the resource from whatever its pooled object becomes later.
  int resUseCount_ = 0;
};

}  // namespace tide
