#pragma once

#include "game/core/singleton.h"
#include "game/stage/stage_loss_reason.h"
#include "game/survival/clock/stage_pause.h"
#include "game/ui/framework/panels/ui_event_args.h"

namespace tide {

class Entity;
class EntityPopupInfo;
class GameInfoPanel;
class PopupInfo;
class PopupManager;
class DefeatPanel;
class StageCompletionData;
class StageStateManager;
class SurvivalItemStorage;
class UIPanel;
class UIPopup;
class Unit;
struct CompleteStageArgs;
struct EntityDeathEventArgs;
struct PopupEventArgs;

/// Turns what the player chooses in a stage's panels into operations of the game, opens the popups of entities,
/// restores the interface with the stage, and leads from the end of the stage to the next one.
class InGameMenuControl : public Singleton<InGameMenuControl> {
  REFLECTED(InGameMenuControl, Singleton<InGameMenuControl>)

 public:
  /// The in-panel popup on show or shown last, or none. At most one of them is visible.
  Handle<UIPopup> activePopupInPanel() const { return activePopupInPanel_; }
  /// The names of the popups opened here, which `ClearPopupList` closes.
  const Set<std::string>& popupShownList() const { return popupShownList_; }

  /// The active hero's place among the selected ones, or -1.
  int selectedUnitIndex() const;
  /// None while no hero is selected.
  Handle<Unit> ActiveUnit() const;
  Handle<tide::GameInfoPanel> GameInfoPanel() const;
  bool IsPlayerUnitSelected() const { return static_cast<bool>(ActiveUnit()); }

  /// The top bar, the entity panel, the squad bar and the side menu.
  void ShowInGameUI();
  void ShowSettingsPopup();
  /// The stage is paused until the shop closes.
  void ShowShopPanel();
  void ShowMissionPopup();
  void ShowIdleResultPopup();
  /// A dialogue still open goes unread, without calling its trigger back: the stage is lost or over.
  void DropDialogue();
  /// Counts an idle stage's earnings into the currency bar, then calls `callback`.
  void PlayProcessIdleRewardAnimation(Action<> callback);

  // The popups of entities. An "in panel" popup leaves the stage running.

  void ShowPopupInPanel(const std::string& popupKey, Ref<PopupInfo> info);
  /// It stays on the popup stack.
  void HidePopupInPanel();
  /// A screen that fills the stage, such as the shop or the minimap, would have the bag or card beside the minimap
  /// drawn over it: it is hidden while `covered`, and shown again after if it was showing.
  void CoverPopupInPanel(bool covered);
  /// `position` is where it was asked for, on the screen.
  void OpenExtraStorageInventory(Handle<SurvivalItemStorage> storage, Vec2 position);
  void CloseExtraStorageInventory() { HidePopupInPanel(); }
  /// What a tap on an entity opens; `showInfo` asks for the information of what has no screen of its own.
  void ShowEntityPanel(Handle<Entity> entity, bool showInfo);
  /// None for an entity that has no such popup.
  Handle<UIPopup> ShowFacilityPopup(Handle<Entity> entity, bool onlyUpgrade, bool shouldSendCommand);
  Handle<UIPopup> ShowFacilityPopup(const std::string& popupKey, Ref<EntityPopupInfo> info);
  void HideEntityPanel(Handle<Entity> entity);
  /// Closes the popups that were opened here.
  void ClearPopupList();

  /// While it is off, touches pass through the interface to the world.
  void EnableUITouch(bool enable);
  /// The next stage's information, after a victory.
  void ShowNextStageInfoPanel();
  /// The selected hero `direction` places on from the active one, round the end; -1 without one.
  int NewSelectIndex(int direction) const;
  /// Puts the character in the next stage's team, or takes it out.
  void AddToTeam(const std::string& characterId);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnPanelEvent(UIPanel& panel, UIPanelEventType type);
  void OnCurrencyInfoResponded(UIPanel& panel, const UIEventArgs& args);
  void OnSideMenuResponded(UIPanel& panel, const UIEventArgs& args);
  void OnStageInfoResponded(UIPanel& panel, const UIEventArgs& args);
  void OnSelectedCharacterResponded(UIPanel& panel, const UIEventArgs& args);
  void OnCharacterResponded(UIPanel& panel, const UIEventArgs& args);
  void OnCharacterInfoResponded(UIPanel& panel, const UIEventArgs& args);
  void OnCameraFollowClicked();
  void OnCarWillDisappear(Entity& car, const EntityDeathEventArgs& args);
  void OnSaveRestored();
  void OnPopupHidden(PopupManager& manager, const PopupEventArgs& e);
  void OnStageCompleted(StageStateManager& stage, const CompleteStageArgs& args);

  void ConfirmExit();
  void LeaveIdleStage();
  void ShowSelectionBlock();
  static void OfferStamina(const std::string& stageId);
  static void EnterNextStage(const std::string& stageId, bool payStamina);
  void LevelUp(const std::string& characterId);
  Routine ShowResult(Ref<StageCompletionData> data, bool instant, StageLossReason lossReason);
  void ShowDefeat(StageLossReason lossReason);
  void OnDefeatRetry(DefeatPanel& panel);
  void OnResultPanelEvent(UIPanel& panel, UIPanelEventType type);

  Handle<UIPopup> activePopupInPanel_;
  Set<std::string> popupShownList_;
  std::optional<RoutineHandle> showResultPopup_;
  /// Whether the result on show is a victory's.
  bool resultWon_ = false;
  /// The shop holds one pause while it is open, however it was opened.
  StagePause shopPause_;
  /// The in-panel popup that a screen over the stage hid, to be shown again when that screen goes.
  Handle<UIPopup> coveredPopupInPanel_;
};

}  // namespace tide
