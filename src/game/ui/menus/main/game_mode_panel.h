#pragma once

#include "game/data/stages/stage_type.h"
#include "game/ui/framework/cells/button_ui_cell_container.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class DailyEventStageData;
class EventConfig;
class GameFeatureUI;
class GraphicSwitchCombo;
class Image;
class Text;

ENUM(GameModePanelType, Daily, TimeEvent);

/// One cell of the game mode panel.
struct GameModeInfo {
  REFLECTED_STRUCT(GameModeInfo)

  std::string groupId;
  /// A text key.
  std::string title;
  StageType type = StageType::Normal;
  bool isDoubleReward = false;
  bool isNewEvent = false;
  std::string eventId;
  /// What unlocks the cell; empty for nothing.
  std::string feature;
  /// Below "UI/Thumbnail/".
  std::string thumbnail;
  bool active = false;
};

class GameModeEventArgs : public UIEventArgs {
 public:
  explicit GameModeEventArgs(GameModeInfo info) : gameModeInfo(std::move(info)) {}

  GameModeInfo gameModeInfo;
};

/// One cell per stage type; those of the list are active.
class GameModeCellContainer : public ButtonUICellContainer {
  REFLECTED(GameModeCellContainer, ButtonUICellContainer)

 public:
  /// One per cell, normally inactive.
  List<GameModeInfo> gameModeInfos;
  /// Set by the panel, by position in its list; a position without a stage row is empty.
  std::optional<List<std::optional<GameModeInfo>>> DailyActiveGameModeInfos;

  int GetNumberOfCell() override { return gameModeInfos.count(); }
  std::optional<GameModeInfo> GetDefaultGameModeInfo(int index) const;
  std::optional<GameModeInfo> GetActiveGameModeInfo(StageType type) const;

 protected:
  void InitializeCell(int index) override;
};

class GameModeCell : public ButtonUICell {
  REFLECTED(GameModeCell, ButtonUICell)

 public:
  Handle<Image> bgImage;
  Handle<Text> titleText;
  Handle<Image> iconImage;
  Handle<SceneObject> doubleRewardGO;
  Handle<SceneObject> newFlagGO;
  Handle<GameFeatureUI> featureLockUI;
  Handle<GraphicSwitchCombo> scheduleLockSwitch;
  Handle<Text> scheduleLockText;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void SetInfo(const GameModeInfo& info);
  void SetCellIcon(const GameModeInfo& info);
  void SetNewStage(bool isNew);
};

/// The special stage modes open now: today's daily events, or the stages of the running timed event, with the time
/// until the list changes.
class GameModePanel : public UIPanel {
  REFLECTED(GameModePanel, UIPanel)

 public:
  Handle<GameModeCellContainer> modeContainer;
  Handle<Text> specialModesRefreshTimerText;
  /// What the countdown runs to: the day's change, or the festival's end.
  Handle<Text> specialModesRefreshLabelText;
  Handle<Text> title;

  GameModePanelType gameModePanelType = GameModePanelType::Daily;
  List<Ref<DailyEventStageData>> gameModeList;
  TimeSpan timeLeftToRefresh;
  DateTime nextRefreshTime;
  std::optional<std::string> timedEventId;
  Ref<EventConfig> eventConfig;

  void SetGameModeList(List<Ref<DailyEventStageData>> list, GameModePanelType panelType);
  void ShowContent() override;
  void HideContent() override;
  static std::string GetStageTypeTitleKey(StageType type);
  /// "hh:mm:ss" below a day, "ddd:hh:mm" from one on; 00:00:00 for what is negative or endless.
  static std::string UpdateTimeLeftText(TimeSpan timeLeft);

 protected:
  void OnWake() override;
  void OnTeardown() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ModeContainer_OnCellButtonClicked(int cellIndex, int buttonIndex);
  void OnDailyEventsRefreshed();
  void StartRefreshTimer();
  Routine CountDown(double firstWait);
};

}  // namespace tide
