#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class ProductionFacilityMatCellContainer;
class SurvivalItemStorage;
class SurvivalProductionFacility;
class Text;
class Unit;

/// The upgrade page that the facility popups embed: what the upgrade costs and an upgrade button.
class UpgradeFacilityInfoView : public Component {
  REFLECTED(UpgradeFacilityInfoView, Component)

 public:
  /// After the page has closed by its back button.
  Action<> onClickBack;
  Action<> onClickUpgrade;
  Handle<SceneObject> animationContent;
  Handle<ProductionFacilityMatCellContainer> upgradeRequirements;
  Handle<Button> backBtn;
  Handle<Button> upgradeBtn;
  Handle<Text> upgradeText;

  bool buttonInteractable() const;
  void SetButtonInteractable(bool interactable);
  void SetFacilityInfo(Handle<SurvivalItemStorage> storage, Handle<SurvivalProductionFacility> facility,
                       const List<Handle<Unit>>& selectedUnits);
  void Show();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnBack();
  void OnUpgrade() { onClickUpgrade.SafeInvoke(); }
};

}  // namespace tide
