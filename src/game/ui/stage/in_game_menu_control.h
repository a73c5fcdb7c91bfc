#pragma once

#include "game/core/singleton.h"
#include "game/ui/framework/panels/ui_event_args.h"

namespace tide {

class Entity;
class EntityPopup;
class EntityPopupInfo;
class GameInfoPanel;
class PopupInfo;
class StageCompletionData;
class StageProgressData;
class SurvivalItemStorage;
class UIPanel;
class UIPopup;
class Unit;
struct CompleteStageArgs;
struct PopupEventArgs;

/// Turns what the player chooses in a stage's panels into operations of the game, opens the popups of entities, and
/// leads from the end of the stage to the next one.
class InGameMenuControl : public Singleton<InGameMenuControl> {
  REFLECTED(InGameMenuControl, Singleton<InGameMenuControl>)

 public:
  int selectedUnitIndex() const;
  /// None while no hero is selected.
  Handle<Unit> ActiveUnit() const;
  bool IsPlayerUnitSelected() const;
  Handle<tide::GameInfoPanel> GameInfoPanel() const;
  /// The place in the selection that lies `direction` from the active hero's, or -1 without a selection.
  int NewSelectIndex(int direction) const;

  void ShowInGameUI();
  /// While it is off, touches pass through the interface to the world.
  void EnableUITouch(bool enable);
  void ShowSettingsPopup();
  void ShowShopPanel();
  void ShowMissionPopup();

  // The popups of entities. Only one "in panel" popup, which leaves the stage running, is seen at a time.
  void ShowPopupInPanel(const std::string& popupKey, Ref<PopupInfo> info);
  /// It stays on the popup stack.
  void HidePopupInPanel();
  void OpenExtraStorageInventory(Handle<SurvivalItemStorage> storage, Vec2 position);
  void CloseExtraStorageInventory() { HidePopupInPanel(); }
  void ShowEntityPanel(Handle<Entity> entity, bool showInfo);
  void HideEntityPanel(Handle<Entity> entity);
  /// None for an entity that has no such popup.
  Handle<EntityPopup> ShowFacilityPopup(Handle<Entity> entity, bool onlyUpgrade, bool shouldSendCommand);
  Handle<EntityPopup> ShowFacilityPopup(const std::string& popupKey, Ref<EntityPopupInfo> info);
  /// Closes the popups that were opened here.
  void ClearPopupList();

  // The end of the stage.
  void ShowIdleResultPopup();
  /// Counts the open idle result's totals into the currency bar.
  void PlayProcessIdleRewardAnimation(Action<> callback);
  void ShowNextStageInfoPanel();
  /// Takes the character out again if it is in the team.
  void AddToTeam(const std::string& characterId);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnSaveRestored();
  void OnPanelEvent(UIPanel& panel, UIPanelEventType type);
  void HoldShopPause(bool hold);
  void OnCurrencyResponded(const UIEventArgs& args);
  void OnSideMenuResponded(const UIEventArgs& args);
  void AskToExit();

  void OnPopupHidden(const PopupEventArgs& e);
  void FollowPopupEntity();

  void OnStageCompleted(const CompleteStageArgs& args);
  Task<> ShowResult(Ref<StageCompletionData> data, bool instant);
  void OnResultPanelEvent(UIPanel& panel, UIPanelEventType type);
  void LeaveIdleStage();

  void OnSelectionPanelEvent(UIPanel& panel, UIPanelEventType type);
  void OnStageInfoResponded(const UIEventArgs& args);
  void OnSelectedCharacterResponded(const UIEventArgs& args);
  void OnCharacterResponded(const UIEventArgs& args);
  void OnCharacterInfoResponded(const UIEventArgs& args);
  void EnterStage(const StageProgressData& progress);
  void LevelUp(const std::string& characterId);

  Handle<UIPopup> activePopupInPanel_;
  Set<std::string> popupShownList_;
  /// Set for good once the stage has ended.
  std::optional<Future<>> showResultPopup_;
  bool holdsShopPause_ = false;
};

}  // namespace tide
