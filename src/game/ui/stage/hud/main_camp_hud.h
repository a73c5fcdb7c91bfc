#pragma once

#include "game/survival/items/survival_item_storage.h"
#include "game/ui/stage/hud/facility_hud.h"
#include "game/ui/stage/hud/facility_hud_control.h"

namespace tide {

class AddResBubble;
class SurvivalMainCamp;

/// The main camp's display, with a bubble that floats what enters or leaves the camp's storage.
class MainCampHUD : public FacilityHUD {
  REFLECTED(MainCampHUD, FacilityHUD)

 public:
  Handle<AddResBubble> addRes;

  bool ShouldUpdatePosition() const override;
};

/// Opens the camp's storage from its display, and shows its storage's changes one item at a time while the camp is on
/// screen.
class MainCampHudControl : public FacilityHudControl {
  REFLECTED(MainCampHudControl, FacilityHudControl)

 public:
  Ref<Sprite> resourceBoxIcon;

  /// The storage button's action.
  void OpenResourceBox() { ShowFicilityPopup(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTeardown() override;
  void InitFacilityHUDAction() override;

 private:
  void HandleOnItemQuantityChanged(SurvivalItemStorage& sender, const StorageItemQuantityChangedEventArgs& args);
  /// At most one bubble every 0.1 s, one item at a time.
  Routine ShowQueuedChanges();

  Handle<AddResBubble> addResBubble_;
  Handle<SurvivalMainCamp> mainCamp_;
  Handle<Entity> mainCampEntity_;
  List<StorageItemQuantityChangedEventArgs> itemQuantityChangedEventArgsCache_;
  RoutineHandle showRoutine_;
};

}  // namespace tide
