#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class IconAttributeView;
class IconCellContainer;
class ProductionFacilityMatCellContainer;
class Sprite;
class SurvivalItemStorage;
class SurvivalProductionFacility;
class Text;
class Unit;

/// The upgrade page that the facility popups embed: what the upgrade changes and costs, how long it takes, and what
/// the next base level unlocks.
class UpgradeFacilityInfoView : public Component {
  REFLECTED(UpgradeFacilityInfoView, Component)

 public:
  /// After the page has closed by its back button.
  Action<> onClickBack;
  Action<> onClickUpgrade;
  Handle<SceneObject> animationContent;
  /// Current against upgraded: level, hit points, builders.
  Handle<IconAttributeView> upgradeSpecs;
  Handle<ProductionFacilityMatCellContainer> upgradeRequirements;
  /// The first few of what the next base level unlocks.
  Handle<IconCellContainer> unlockRecipeCellContainer;
  int maxUnlockRecipesDisplaySlot = 5;
  Handle<Button> backBtn;
  Handle<Button> upgradeBtn;
  Handle<Text> upgradeText;
  Ref<Sprite> levelIconSprite;
  Ref<Sprite> hpIconSprite;
  Ref<Sprite> workerIconSprite;
  // These three may be left out.
  Handle<Button> detailBtn;
  Handle<Button> detailCloseBtn;
  Handle<Button> detailBGCloseBtn;
  /// All of it, in groups: crafting, cooking, buildings.
  Handle<IconCellContainer> allUnlockRecipeCellContainer;

  bool buttonInteractable() const;
  void SetButtonInteractable(bool interactable);
  /// `selectedUnits` is not used.
  void SetFacilityInfo(Handle<SurvivalItemStorage> storage, Handle<SurvivalProductionFacility> facility,
                       const List<Handle<Unit>>& selectedUnits);
  void Show();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void ShowLevelOnly(const SurvivalProductionFacility& facility);
  void ShowUnlockPreview();
  void OnBack();
  void OnUpgrade() { onClickUpgrade.SafeInvoke(); }
  void ShowDetail();
  void HideDetail();
};

}  // namespace tide
