#pragma once

#include "game/ui/stage/hud/entity_hud_control.h"

namespace tide {

class FacilityHUD;
class HUDAction;
class SelectionManager;
class Sprite;
class SurvivalBaseStation;
class SurvivalProductionFacility;
class SurvivalRepairable;
class SurvivalTransformationFacility;
struct CharacterSelectionEventArgs;
class CharacterControlManager;
struct EntityTargetingEventArgs;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// A facility's display: the fan of actions opens while the facility is selected or targeted, and the main action
/// opens the facility's screen.
class FacilityHudControl : public EntityHudControl {
  REFLECTED(FacilityHudControl, EntityHudControl)

 public:
  void OnEntityCreated() override;
  /// The trigger of the facility's main action.
  virtual void ShowFicilityPopup();
  /// Run when the popup that the main action opened hides.
  virtual void HandleHideFacilityPopup();

 protected:
  void OnTeardown() override;
  virtual void InitFacilityHUDAction();
  /// Opens the facility's popup and hears when it hides; or selects or targets the facility while the fan is closed.
  void OpenFacilityPopup(bool onlyUpgrade);
  /// The progress ring goes on action 0 while the facility upgrades, else on action 1.
  void ShowQueueProgress(const SurvivalProductionFacility& facility);
  /// Whether the first entry of the queue is an upgrade of the facility.
  static bool IsUpgradeFirst(const SurvivalProductionFacility& facility);
  /// Whether the queue holds that upgrade alone.
  static bool IsOnlyUpgrading(const SurvivalProductionFacility& facility);
  /// While a recipe is under way, its workers leave the selection.
  static void DeselectWorkers(const SurvivalProductionFacility* facility);
  /// Follows the queue of `facility` in place of the one followed before, and none after the teardown: the start of
  /// work and each change of the queue call `onStart`, and the progress and the end of work move the ring.
  void FollowProgress(Handle<SurvivalProductionFacility> facility, const Action<>& onStart = {});

  bool isTutorial_ = false;
  Handle<FacilityHUD> facilityHUD_;
  Handle<SurvivalBaseStation> baseStation_;

 private:
  void HandleOnEntityTargetChanged(SelectionManager& sender, const EntityTargetingEventArgs& args);
  void UpdateSelected(Object& sender, const PropertyChangingExtendedEventArgs<bool>& args);
  void ShowActions(bool show);
  void ListenToBaseStation(bool listen);
  void HideWithBaseStation() { SetHudVisible(false); }
  void ShowWithBaseStation() { SetHudVisible(true); }
  void SetHudVisible(bool visible);
  void OnProgressChanged(float progress);
  void OnProgressEnd();

  Handle<SurvivalProductionFacility> progressFacility_;
  Action<> progressStart_;
};

/// A workbench's display: the crafting action, and the progress of what is crafted or of the upgrade.
class CraftingFacilityHudControl : public FacilityHudControl {
  REFLECTED(CraftingFacilityHudControl, FacilityHudControl)

 public:
  Ref<Sprite> craftingIcon;

  void ShowFicilityPopup() override;
  void HandleHideFacilityPopup() override;
  /// Opens the facility's popup on its upgrade.
  void OpenUpgradeMenu();

 protected:
  void OnTeardown() override;
  void InitFacilityHUDAction() override;

 private:
  void OnProgressStart();

  Handle<SurvivalProductionFacility> productionFacility_;
};

/// The display of what turns the base into the camp vehicle: its upgrade, and the transformation.
class TransformationFacilityHudControl : public FacilityHudControl {
  REFLECTED(TransformationFacilityHudControl, FacilityHudControl)

 public:
  Ref<Sprite> upgradeIcon;
  Ref<Sprite> transformIcon;

  /// The trigger of the "Transform" action.
  void TransformToBaseStation();
  void HandleHideFacilityPopup() override;
  /// The first entry of the queue is an upgrade of the facility.
  bool IsUpgrading() const;

 protected:
  void OnWake() override;
  void OnTeardown() override;
  void InitFacilityHUDAction() override;

 private:
  void OnCharacterSelectionChanged(CharacterControlManager& sender, const CharacterSelectionEventArgs& args);
  void RefreshTransformAction();
  void OnProgressStart();

  Handle<HUDAction> transformAction_;
  Handle<SurvivalTransformationFacility> transformationFacility_;
};

/// A wreck's display: the repair action, which opens the repair screen, and the ring of the repair under way. With
/// heroes selected, that ring sends them to work on the wreck.
class RepairableHudControl : public FacilityHudControl {
  REFLECTED(RepairableHudControl, FacilityHudControl)

 public:
  Ref<Sprite> repairIcon;

  void HandleHideFacilityPopup() override;

 protected:
  void OnTeardown() override;
  void InitFacilityHUDAction() override;

 private:
  void OnProgressStart();

  Handle<SurvivalRepairable> repairable_;
};

}  // namespace tide
