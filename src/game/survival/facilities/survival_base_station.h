#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class EntityData;
class StateMachine;

/// The camp's home: unfolds when it is placed, and packs itself into the car.
class SurvivalBaseStation : public RTSEntityBehavior,
                            public IEntityCreatedListener,
                            public IEntityDisappearingListener {
  REFLECTED(SurvivalBaseStation, RTSEntityBehavior)

 public:
  MEMBER_ENUM(TransformingState, None, TransformingToBase, TransformingToCar);
  /// Entity records by row id.
  using Records = Map<std::string, Ref<EntityData>>;

  Event<> StartOpen;
  Event<> StartClose;
  Event<> OpenCompleted;
  Event<> CloseCompleted;

  void TransformToCar();
  void PlayOpenAnim();
  TransformingState transformingState() const { return transformingState_; }
  /// Also sets the entity state of the base and of its facilities.
  void SetTransformState(TransformingState state);
  void SetNavmeshEnable(bool enable);
  void ExtractSubentitiesData(Entity& subentity, Records& dictionary);

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  Handle<SceneObject> craftingPivot;
  Handle<SceneObject> cookingPivot;
  Handle<SceneObject> resourceBoxPivot;
  Handle<SceneObject> transformationFacilityPivot;
  /// Has the states "Open", "Opened", "Close" and "Transformed".
  Handle<StateMachine> animFsm;

 protected:
  void OnWake() override;

 private:
  Routine Open();
  Routine Pack();
  void SetFacilitiesAvailable(bool available);
  Ref<EntityData> MakeCarRecord();
  void GiveWayToCar(const Ref<EntityData>& record);

  TransformingState transformingState_ = TransformingState::None;
};

}  // namespace tide
