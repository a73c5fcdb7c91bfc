#pragma once

#include "game/ui/stage/entities/entity_action_popup.h"

namespace tide {

class ProductionFacilityQueueCellContainer;
class RectTransform;
class SurvivalProductionFacility;
class UnitAttribute;

/// What a tap on a facility shows while no hero is selected: the base's attributes and, for a workshop or a
/// kitchen, its queue as it goes.
class FacilityInfoPopup : public EntityActionPopup {
  REFLECTED(FacilityInfoPopup, EntityActionPopup)

 public:
  Handle<UnitAttribute> attValues;
  /// Swapped for the kind that the facility needs.
  Handle<ProductionFacilityQueueCellContainer> productionQueueCellContainer;
  Handle<SurvivalProductionFacility> facility;
  /// Whose attributes are shown.
  Handle<Entity> baseStation;

  void SetEntity(Handle<Entity> entity) override;
  void Hide() override;
  void HandleOnResetProgress();

 protected:
  void RemoveListener() override;
  void OnLateFrame() override;

 private:
  template <class Kind>
  void UseQueueKind();
  void StopFollowing();

  Handle<RectTransform> card_;
  /// The card stands on the left while the facility and its actions would lie under it on the right.
  bool onLeft_ = false;
  Vec2 rightPosition_;
};

}  // namespace tide
