#pragma once

#include "game/core/singleton.h"
#include "game/ui/framework/panels/ui_event_args.h"

namespace tide {

class Entity;
class EntityPopupInfo;
class PopupInfo;
class UIPanel;
class UIPopup;
class Unit;
struct PopupEventArgs;

/// Turns what the player chooses in a stage's panels into operations of the game, opens the popups of entities, and
/// leads from the end of the stage to the next one.
class InGameMenuControl : public Singleton<InGameMenuControl> {
  REFLECTED(InGameMenuControl, Singleton<InGameMenuControl>)

 public:
  /// None while no hero is selected.
  Handle<Unit> ActiveUnit() const;

  /// While it is off, touches pass through the interface to the world.
  void EnableUITouch(bool enable);
  void ShowSettingsPopup();
  /// The stage is paused until the shop closes.
  void ShowShopPanel();

  // The popups of entities. Only one "in panel" popup, which leaves the stage running, is seen at a time.
  void ShowPopupInPanel(const std::string& popupKey, Ref<PopupInfo> info);
  /// It stays on the popup stack.
  void HidePopupInPanel();
  /// None for an entity that has no such popup.
  Handle<UIPopup> ShowFacilityPopup(Handle<Entity> entity, bool onlyUpgrade, bool shouldSendCommand);
  Handle<UIPopup> ShowFacilityPopup(const std::string& popupKey, Ref<EntityPopupInfo> info);
  /// Closes the popups that were opened here.
  void ClearPopupList();

  // The end of the stage.
  void ShowIdleResultPopup();
  void ShowNextStageInfoPanel();

 protected:
  void OnWake() override;

 private:
  void OnPanelEvent(UIPanel& panel, UIPanelEventType type);
  void HoldShopPause(bool hold);
  void OnPopupHidden(const PopupEventArgs& e);

  Handle<UIPopup> activePopupInPanel_;
  Set<std::string> popupShownList_;
  bool holdsShopPause_ = false;
};

}  // namespace tide
