/*
 * Shows special stage modes in a fixed set of cells and counts down to the moment their list
 * changes. SetGameModeList stores the list and its kind and has to come before ShowContent, which
 * turns the entries into cell data, reloads the container and starts the timer. The cells find
 * their entry by stage type, not by position, and fall back to an inactive default. Clicks on
 * active modes go out as a response, and a refresh event repeats both steps while the panel is on
 * screen.
 */
#include "game/ui/menus/main/game_mode_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/missions/event_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/events/event_game_mode_manager.h"
#include "game/meta/events/game_mode_manager.h"
#include "game/meta/game_event_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/menus/widgets/game_feature_ui.h"

namespace tide {
namespace {

// The group's first stage stands for all of it. A group without stages has none, so callers test
// the result before using it.
Ref<StageConfig> FirstStageOf(const std::string& groupId) {
  return GameConfigManager::Instance()->GetStagesWithGroupId(groupId).ElementAtSafe(0);
}

}  // namespace

REFLECT(GameModeInfo) {
  FIELD(groupId);
  FIELD(title).RefersTo("text");
  FIELD(type);
  FIELD(isDoubleReward);
  FIELD(isNewEvent);
  FIELD(eventId);
  FIELD(feature);
  FIELD(thumbnail);
  FIELD(active);
}

REFLECT(GameModeCellContainer) { FIELD(gameModeInfos); }

REFLECT(GameModeCell) {
  FIELD(bgImage);
  FIELD(titleText);
  FIELD(iconImage);
  FIELD(doubleRewardGO);
  FIELD(newFlagGO);
  FIELD(featureLockUI);
  FIELD(scheduleLockSwitch);
  FIELD(scheduleLockText);
}

REFLECT(GameModePanel) {
  FIELD(modeContainer);
  FIELD(specialModesRefreshTimerText);
  FIELD(specialModesRefreshLabelText);
  FIELD(title);
}

// The cells.

std::optional<GameModeInfo> GameModeCellContainer::GetDefaultGameModeInfo(int index) const {
  // An index without a default gives an empty result, on which the cell leaves itself as it is and
  // a click is ignored.
  return gameModeInfos.HasIndex(index) ? std::optional(gameModeInfos[index]) : std::nullopt;
}

std::optional<GameModeInfo> GameModeCellContainer::GetActiveGameModeInfo(StageType type) const {
  if (!DailyActiveGameModeInfos) return std::nullopt;
  // Positions without a stage row are empty and skipped. Should two entries share a type, the
  // first in the list wins.
  for (const std::optional<GameModeInfo>& info : *DailyActiveGameModeInfos) {
    if (info && info->type == type) return info;
  }
  return std::nullopt;
}

void GameModeCellContainer::InitializeCell(int index) {
  Super::InitializeCell(index);
  // Activated after the base class has set the cell up, so that a mode that is not open today
  // still shows, with its schedule lock.
  if (const Handle<SceneObject> cell = cells_.ElementAtSafe(index)) cell->SetActive(true);
}

void GameModeCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  // The cast result is dereferenced untested: these cells belong in a GameModeCellContainer.
  const auto& modes = *container.As<GameModeCellContainer>();
  const std::optional<GameModeInfo> fallback = modes.GetDefaultGameModeInfo(index);
  if (!fallback) return;
  // The default supplies the stage type, and the type finds the current entry. The first cell can
  // therefore show the third entry of the list.
  const std::optional<GameModeInfo> active = modes.GetActiveGameModeInfo(fallback->type);
  SetInfo(active ? *active : *fallback);
}

void GameModeCell::SetInfo(const GameModeInfo& info) {
  if (titleText) titleText->SetText(info.title);
  SetCellIcon(info);
  // A kind the player has not opened yet is not news, however new its stages are.
  const bool open = info.feature.empty() || PlayerSaveManager::Instance()->IsFeatureUnlocked(info.feature);
  if (newFlagGO) newFlagGO->SetActive(info.isNewEvent && info.active && open);
  if (doubleRewardGO) doubleRewardGO->SetActive(info.isDoubleReward);
  // A mode that is not in the current list can be seen but not clicked.
  if (!buttons.empty()) buttons[0]->SetInteractable(info.active);
  if (scheduleLockSwitch) scheduleLockSwitch->Switch(info.active);
  if (!info.active) {
    // The key follows the stage type: Normal gives "normal_schedule_lock".
    if (scheduleLockText) scheduleLockText->SetText(ToLower(GetName(info.type)) + "_schedule_lock");
  } else if (!info.feature.empty() && featureLockUI) {
    // The feature has to be set before UpdateUI, which is what brings the lock in line with it.
    featureLockUI->feature = info.feature;
    featureLockUI->UpdateUI();
  }
  // The panel shows the daily events and the festival's in the same cells: a feature lock left from the other list
  // would stand under the schedule lock, its words through the other's.
  if (featureLockUI && (!info.active || info.feature.empty())) {
    featureLockUI->feature.clear();
    featureLockUI->UpdateUI();
  }
}

void GameModeCell::SetCellIcon(const GameModeInfo& info) {
  if (!iconImage) return;
  // Without a thumbnail the image is switched off, as it would otherwise keep the picture of the
  // entry shown before.
  iconImage->SetEnabled(!info.thumbnail.empty());
  if (info.thumbnail.empty()) return;
  iconImage->SetSprite(AssetBundleManager::Instance()->LoadAsset<Sprite>("UI/Thumbnail/" + info.thumbnail));
}

void GameModeCell::SetNewStage(bool isNew) {
  if (newFlagGO) newFlagGO->SetActive(isNew);
}

void GameModeCell::Reset() {
  if (newFlagGO) newFlagGO->SetActive(false);
  if (doubleRewardGO) doubleRewardGO->SetActive(false);
}

// The panel.

void GameModePanel::OnWake() {
  Super::OnWake();
  // Subscribed once for the panel's life, so a refresh also arrives while the panel is hidden;
  // OnDailyEventsRefreshed sorts that out.
  modeContainer->CellButtonClicked.Add(this, &Self::ModeContainer_OnCellButtonClicked);
  GameModeManager::Instance()->EventRefreshed.Add(
      this, [this](GameModeManager&, const GameModeRefreshEventArgs&) { OnDailyEventsRefreshed(); });
  EventGameModeManager::Instance()->EventRefreshed.Add(
      this, [this](EventGameModeManager&, const GameModeRefreshEventArgs&) { OnDailyEventsRefreshed(); });
}

void GameModePanel::OnTeardown() {
  // On teardown a manager may already be gone, so each is asked for only if it still exists.
  if (GameModeManager::Exists()) GameModeManager::Instance()->EventRefreshed.RemoveAll(this);
  if (EventGameModeManager::Exists()) EventGameModeManager::Instance()->EventRefreshed.RemoveAll(this);
  Super::OnTeardown();
}

// Normal gives "normal_title".
std::string GameModePanel::GetStageTypeTitleKey(StageType type) { return ToLower(GetName(type)) + "_title"; }

void GameModePanel::SetGameModeList(List<Ref<DailyEventStageData>> list, GameModePanelType panelType) {
  gameModePanelType = panelType;
  gameModeList = std::move(list);
  // The day's list changes with the day; a festival's countdown runs to the festival's end.
  if (specialModesRefreshLabelText) {
    specialModesRefreshLabelText->SetText(panelType == GameModePanelType::Daily ? "game_mode_refresh_in"
                                                                                : "game_mode_ends_in");
  }
  // A daily list has no event of its own. An eventConfig left from a timed list does no harm,
  // because ShowContent tests for the daily kind first.
  if (panelType == GameModePanelType::Daily) {
    if (title) title->SetText("event");
    return;
  }
  // Without a running event the list is empty, and neither the event nor the title changes.
  if (gameModeList.empty()) {
    timedEventId.reset();
    eventConfig = nullptr;
    return;
  }
  // The event is taken from the first stage of the first group, so a timed list is expected to
  // hold the stages of one event.
  const Ref<StageConfig> first = FirstStageOf(gameModeList[0]->groupId);
  timedEventId = first ? std::optional(first->eventId) : std::nullopt;
  eventConfig = timedEventId ? GameConfigManager::Instance()->eventConfig.GetDict().Get(*timedEventId) : nullptr;
  // The title changes only when the event's row is found.
  if (eventConfig && title) title->SetText(eventConfig->eventName);
}

void GameModePanel::ShowContent() {
  List<std::optional<GameModeInfo>> infos;
  for (int position = 0; position < gameModeList.count(); position++) {
    const DailyEventStageData& entry = *gameModeList[position];
    const Ref<StageConfig> stage = FirstStageOf(entry.groupId);
    // A group without stages keeps an empty place, so that positions here still match those in
    // gameModeList.
    if (!stage) {
      infos.Add(std::nullopt);
      continue;
    }
    GameModeInfo info;
    info.groupId = entry.groupId;
    info.title = GetStageTypeTitleKey(stage->type);
    info.type = stage->type;
    info.isNewEvent = PlayerSaveManager::Instance()->IsNewStage(entry.groupId);
    info.isDoubleReward = entry.isDoubleReward;
    info.eventId = entry.eventId;
    // Timed modes unlock by the id of their stage, daily ones by their place in the list: the
    // third daily entry asks for "daily3", whatever its type.
    info.feature = gameModePanelType == GameModePanelType::TimeEvent ? stage->id : fmt::format("daily{}", position + 1);
    info.thumbnail = stage->groupThumbnail;
    info.active = true;
    infos.Add(info);
  }
  modeContainer->DailyActiveGameModeInfos = std::move(infos);
  // The reload has to follow the assignment, since the cells look their entries up while they are
  // being initialized.
  modeContainer->ReloadCell();

  if (gameModePanelType == GameModePanelType::Daily) {
    // The end of the countdown has to be known before StartRefreshTimer below, which measures the
    // time left from it.
    nextRefreshTime = ToDateTime(GameModeManager::Instance()->nextDailyEventRefreshTime());
  } else if (eventConfig) {
    nextRefreshTime = eventConfig->endDate;
  }
  if (specialModesRefreshTimerText) specialModesRefreshTimerText->object()->SetActive(true);
  StartRefreshTimer();
  Super::ShowContent();
}

void GameModePanel::HideContent() {
  // The countdown loop has no end of its own and would go on writing to the hidden text.
  StopAllRoutines();
  Super::HideContent();
}

void GameModePanel::OnApplicationPause(bool paused) {
  // The countdown takes off a second per wait without looking at the clock, so time spent in the
  // background is missing. Coming back measures it afresh.
  if (!paused && PanelEnabled()) StartRefreshTimer();
}

void GameModePanel::ModeContainer_OnCellButtonClicked(int cellIndex, int /*buttonIndex*/) {
  const std::optional<GameModeInfo> fallback = modeContainer->GetDefaultGameModeInfo(cellIndex);
  if (!fallback) return;
  if (const std::optional<GameModeInfo> active = modeContainer->GetActiveGameModeInfo(fallback->type)) {
    // The listeners receive the current entry with its group and event, not the cell's default; a
    // type without one sends nothing.
    SendRespond(GameModeEventArgs(*active));
  }
}

void GameModePanel::OnDailyEventsRefreshed() {
  // A renewed schedule redraws the list on screen. A hidden panel is given its list when it is next shown; showing
  // itself here would cover the hub's menu with nothing to bring it back.
  if (!PanelEnabled()) return;
  // The list is fetched again from the manager of the kind on screen, then stored and drawn in the
  // same order as when the panel is opened.
  if (gameModePanelType == GameModePanelType::TimeEvent) {
    SetGameModeList(EventGameModeManager::Instance()->GetPickedTimedEventGameMode(), GameModePanelType::TimeEvent);
  } else {
    SetGameModeList(GameModeManager::Instance()->todayDailyEventStages(), GameModePanelType::Daily);
  }
  ShowContent();
}

// The countdown.

std::string GameModePanel::UpdateTimeLeftText(TimeSpan timeLeft) {
  // The countdown runs on below zero, and this keeps the text at zero from then on.
  if (timeLeft.ticks < 0) return "00:00:00";
  // One hour and five minutes read "01:05:00"; one day, two hours and thirty minutes read
  // "01d:02:30", without seconds.
  if (timeLeft.totalDays() < 1) return timeLeft.ToString("hh\\:mm\\:ss");
  return timeLeft.ToString("dd\\d\\:hh\\:mm");
}

void GameModePanel::StartRefreshTimer() {
  const double now = DeviceTimeManager::Instance()->deviceTimeUnsync();
  const double secondsLeft = ToSecondsSinceEpoch(nextRefreshTime) - now;
  timeLeftToRefresh = TimeSpan::FromSeconds(secondsLeft);
  // A countdown still running has to stop first, or two loops would each take off a second and the
  // time would run twice as fast.
  StopAllRoutines();
  if (specialModesRefreshTimerText) specialModesRefreshTimerText->SetText(UpdateTimeLeftText(timeLeftToRefresh));
  // With 90.4 s left the text starts at 00:01:30, the first wait is 0.4 s, and from then on the
  // text changes as whole seconds pass.
  const double fraction = secondsLeft - std::floor(secondsLeft);
  // A time that is past or not finite has no usable fraction, so the first wait is then 0.
  StartRoutine(CountDown(std::isfinite(fraction) && secondsLeft > 0 ? fraction : 0));
}

Routine GameModePanel::CountDown(double firstWait) {
  co_await WaitSeconds(firstWait);
  // Runs until StopAllRoutines, called when the panel is hidden or the timer starts anew.
  while (true) {
    timeLeftToRefresh = timeLeftToRefresh - TimeSpan::FromSeconds(1);
    if (specialModesRefreshTimerText) specialModesRefreshTimerText->SetText(UpdateTimeLeftText(timeLeftToRefresh));
    co_await WaitSeconds(1);
  }
}

}  // namespace tide
