#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class Entity;
class IconArrayCellContainer;
class IconCellContainer;
class Text;
class Unit;

class HungerOverviewPopupInfo : public PopupInfo {
 public:
  /// The living heroes.
  List<Handle<Unit>> characters;
  /// The buildings that cost upkeep.
  List<Handle<Entity>> buildings;
};

/// What the squad eats: each hero's upkeep, each kind of building's, and the totals.
class HungerOverviewPopup : public UIPopup {
  REFLECTED(HungerOverviewPopup, UIPopup)

 public:
  /// One cell per hero.
  Handle<IconCellContainer> teamItemsContainer;
  Handle<Text> teamTotalText;
  /// One cell per kind of building: its upkeep, then "X" and how many there are.
  Handle<IconArrayCellContainer> buildingItemsContainer;
  Handle<Text> buildingTotalText;
  Handle<Text> grandTotalText;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void HungerOverviewUI(const List<Handle<Unit>>& characters, const List<Handle<Entity>>& buildings);
  /// An entity's upkeep, with the stage's multipliers.
  static float GetUpkeep(const Entity& entity);
};

}  // namespace tide
