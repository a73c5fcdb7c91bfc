#pragma once

#include "game/core/singleton.h"

namespace tide {

class Entity;
class UIPopup;
class Unit;

/// Turns what the player chooses in a stage's panels into operations of the game.
class InGameMenuControl : public Singleton<InGameMenuControl> {
  REFLECTED(InGameMenuControl, Singleton<InGameMenuControl>)

 public:
  /// None while no hero is selected.
  Handle<Unit> ActiveUnit() const;

  /// While it is off, touches pass through the interface to the world.
  void EnableUITouch(bool enable);

  void ShowSettingsPopup();
  void ShowShopPanel();
  void ShowIdleResultPopup();
  /// None for an entity that has no such popup.
  Handle<UIPopup> ShowFacilityPopup(Handle<Entity> entity, bool onlyUpgrade, bool shouldSendCommand);
};

}  // namespace tide
