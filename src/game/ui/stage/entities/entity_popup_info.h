#pragma once

#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

class Entity;
class InventoryPopup;
class SurvivalItemData;
class SurvivalItemStorage;
class SurvivalProductionFacility;
class Unit;

/// The base of what a popup about one entity is filled from.
class EntityPopupInfo : public PopupInfo {
 public:
  Handle<Entity> entity;
  Action<> onDoubleTap;
};

class EntityActionPopupInfo : public EntityPopupInfo {
 public:
  List<PopupManager::ButtonInfo> buttonActions;
};

class InventoryPopupInfo : public EntityPopupInfo {
 public:
  /// None leaves the list as it is.
  Handle<SurvivalItemStorage> storage;
  Handle<Unit> unit;
  /// Shown as marked to move. None keeps the marks unless the storage changes.
  std::optional<List<Ref<SurvivalItemData>>> itemTransfer;
  /// Each takes the popup, the cell and the button. Unless given, the last opener's stay.
  Action<InventoryPopup&, int, int> onCellClicked;
  Action<InventoryPopup&, int, int> onCellHeld;
  /// Takes the place of the close button's own work.
  Action<InventoryPopup&> onCloseButtonClicked;
  /// Told +1 or -1.
  Action<InventoryPopup&, int> onArrowButtonClicked;
  Action<InventoryPopup&> onOwnerIconClicked;
};

class MainCampPopupInfo : public EntityPopupInfo {
 public:
  /// The place in `selectedSurvivalUnits` of the hero to show first.
  int selected = -1;
  List<Handle<Unit>> selectedSurvivalUnits;
  Handle<SurvivalItemStorage> mainCamp;
};

class MainCampCarPopupInfo : public EntityActionPopupInfo {
 public:
  List<Handle<Unit>> selectedUnits;
  Handle<SurvivalItemStorage> storage;
};

class ProductionFacilityPopupInfo : public EntityPopupInfo {
 public:
  Handle<SurvivalProductionFacility> facility;
  /// Where materials are counted.
  Handle<SurvivalItemStorage> storage;
  List<Handle<Unit>> selectedUnits;
  bool onlyUpgradeView = false;
  /// Whether queuing a recipe sends `selectedUnits` to work.
  bool shouldSendCommand = true;
};

}  // namespace tide
