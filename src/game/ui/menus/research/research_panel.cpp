/*
 * Ties together the tree of one page, its detail window, the materials drawer and the stage
 * shortcuts. ShowContent brings the page and the drawer up to date; after that, events drive the
 * panel: an option changes the page, a node opens the detail window, and a material tapped there
 * opens the list of stages that reward it. Levelling and going to a stage are not done here but
 * sent out through SendRespond. The drawer's state lives in both its x position and
 * resButtomSwitch, which TriggerResourcesWindow brings in line through its tween's callback.
 */
#include "game/ui/menus/research/research_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/research_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/events/game_mode_manager.h"
#include "game/meta/game_event_data.h"
#include "game/meta/research_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/research/research_cell_container.h"
#include "game/ui/menus/research/research_detail_window.h"
#include "game/ui/menus/stages/stage_short_cut_cell_container.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {
namespace {

constexpr float kOpenThreshold = 200;
constexpr int kScheduleDays = 7;

/// The stages of the group whose replay rewards hold the material.
List<Ref<StageConfig>> StagesDropping(const std::string& groupId, const std::string& resId) {
  return GameConfigManager::Instance()->GetStagesWithGroupId(groupId).Where([&](const Ref<StageConfig>& stage) {
    return stage->GetRewards().Any([&](const GameReward& reward) { return reward.itemId == resId; });
  });
}

}  // namespace

REFLECT(ResearchPanel) {
  FIELD(researchCellContainer);
  FIELD(researchCellScrollRect);
  FIELD(scrollRectEventTrigger);
  FIELD(optionCellContainer);
  FIELD(researchDetailWindow);
  FIELD(resButtom);
  FIELD(resTweenTransform);
  FIELD(resButtomSwitch);
  FIELD(resCellContainer);
  FIELD(resStageShortCutContent);
  FIELD(stageShortCutCellContainer);
  FIELD(closeShortCutButtom);
  METHOD(CoseShortCut);
}

void ResearchPanel::ShowContent() {
  // A drawer tween still running would go on moving the drawer after the position set below. Index
  // 1 of the switch means open and gives x 260; otherwise x is -800.
  resTween.Kill();
  const bool open = resButtomSwitch->CurrentIndex() == 1;
  resTweenTransform->SetAnchoredPosition(
      {open ? kDrawerOpenX : kDrawerClosedX, resTweenTransform->anchoredPosition().y});
  researchCellContainer->UnselectCell();
  optionCellContainer->optionInfos = EnumValues<ResearchConfigPage>().Select([](ResearchConfigPage page) {
    const Ref<OptionCellInfo> option = MakeRef<OptionCellInfo>();
    option->text = GetName(page);
    option->isActive = true;
    option->intValue = static_cast<int>(page);
    return option;
  });
  optionCellContainer->numberOfCell = optionCellContainer->optionInfos.count();
  optionCellContainer->ReloadCell();
  // OnPageSelected ignores a page that is already selected, so this selection loads no tree;
  // ReloadResearch below does.
  optionCellContainer->Select(selectedPage);
  ReloadResearch();
  ReloadResources();
  Super::ShowContent();
}

void ResearchPanel::ReloadResearch() {
  researchDetailWindow->Hide();
  researchCellContainer->availableResearchConfig = GameConfigManager::Instance()->researchConfig.GetValues();
  FilterData filter;
  // One bit per page: page 0 gives 1, page 2 gives 4. selectedPage is a cell index, so the order
  // of the options has to match the bits.
  filter.researchPages = 1 << selectedPage;
  researchCellContainer->FilterItemData(filter);
}

void ResearchPanel::ReloadResources() {
  List<Ref<PowerupConfig>> materials = GameConfigManager::Instance()->powerupConfig.GetValues().Where(
      [](const Ref<PowerupConfig>& row) { return row->type == PowerupConfigType::Research; });
  materials.SortBy([](const Ref<PowerupConfig>& row) { return row->sortingOrder; });
  UIResourceManager& icons = *UIResourceManager::Instance();
  // Icons and amounts come from the same sorted list, so index i is one material in both. Amounts
  // are written in full here, without the 999+ cap of the detail window.
  resCellContainer->iconSprites =
      materials.Select([&](const Ref<PowerupConfig>& row) { return icons.GetIcon(row->itemIcon); });
  resCellContainer->valueTexts = materials.Select([](const Ref<PowerupConfig>& row) {
    return std::to_string(PlayerSaveManager::Instance()->GetPowerupQty(row->id));
  });
  resCellContainer->numberOfCell = materials.count();
  resCellContainer->ReloadCell();
}

void ResearchPanel::ShowDetailWindow(const Ref<ResearchConfig>& researchConfig) {
  if (!researchConfig) return;
  const ResearchManager& research = *ResearchManager::Instance();
  // A maxed node is given no cost, which makes the window offer closing instead of levelling.
  const Ref<ResearchCostConfig> cost =
      research.IsNodeMaxed(researchConfig->id) ? nullptr : research.GetResearchCostConfig(researchConfig->id);
  researchDetailWindow->Show(researchConfig, cost, {this, &ResearchPanel::OnLevelUp});
}

void ResearchPanel::CoseShortCut() { resStageShortCutContent->SetActive(false); }

bool ResearchPanel::HandleBackButton() {
  if (!researchDetailWindow->IsShowing()) return Super::HandleBackButton();
  researchDetailWindow->Hide();
  return true;
}

void ResearchPanel::AddListener() {
  Super::AddListener();
  scrollRectEventTrigger->onDrag.Add(this, &ResearchPanel::OnScrollDrag);
  stageShortCutCellContainer->CellButtonClicked.Add(this, &ResearchPanel::OnShortCutClicked);
  researchCellContainer->CellButtonClicked.Add(this, &ResearchPanel::OnResearchCellClicked);
  optionCellContainer->OptionCellSelected.Add(this, &ResearchPanel::OnPageSelected);
  researchDetailWindow->CloseButtom()->onClick.Add(this, &ResearchPanel::CloseDetailWindow);
  researchDetailWindow->OnClickResCell.Add(this, &ResearchPanel::HandleOnResCellButtonClicked);
  resButtom->onClick.Add(this, &ResearchPanel::TriggerResourcesWindow);
  closeShortCutButtom->onClick.Add(this, &ResearchPanel::CoseShortCut);
}

void ResearchPanel::RemoveListener() {
  // Clear drops every listener of the trigger and, below, of the three buttons, including those
  // added by other code; Remove takes off just the panel's own.
  scrollRectEventTrigger->Clear();
  stageShortCutCellContainer->CellButtonClicked.Remove(this, &ResearchPanel::OnShortCutClicked);
  researchCellContainer->CellButtonClicked.Remove(this, &ResearchPanel::OnResearchCellClicked);
  optionCellContainer->OptionCellSelected.Remove(this, &ResearchPanel::OnPageSelected);
  researchDetailWindow->OnClickResCell.Remove(this, &ResearchPanel::HandleOnResCellButtonClicked);
  researchDetailWindow->CloseButtom()->onClick.Clear();
  resButtom->onClick.Clear();
  closeShortCutButtom->onClick.Clear();
  Super::RemoveListener();
}

void ResearchPanel::OnPageSelected(OptionCellContainer& container, Ref<OptionCellInfo> /*info*/) {
  const int page = container.LastSelectedCellIndex();
  if (page == selectedPage || page < 0) return;
  // Set before ReloadResearch, which builds its filter from it.
  selectedPage = page;
  researchCellContainer->UnselectCell();
  ReloadResearch();
  UITweenUtils::ScrollToItem(researchCellScrollRect, Vec2::zero);
}

void ResearchPanel::OnResearchCellClicked(int cellIndex, int /*buttonIndex*/) {
  ShowDetailWindow(researchCellContainer->GetResearchConfig(cellIndex));
}

void ResearchPanel::OnLevelUp(Ref<ResearchConfig> node) {
  // The window calls back with null for a maxed node or one without a cost. Otherwise the request
  // is sent and the window is left open, since nothing here hides it.
  if (!node) {
    CloseDetailWindow();
    return;
  }
  ResearchPanelEventArgs args;
  args.action = ResearchPanelActionEnum::LevelUp;
  args.researchConfig = std::move(node);
  SendRespond(args);
}

void ResearchPanel::CloseDetailWindow() {
  researchDetailWindow->Hide();
  researchCellContainer->UnselectCell();
}

void ResearchPanel::OnScrollDrag(const PointerEvent& event) {
  Log::Info("Research drag at {} by {}", event.position, event.delta);
  // Unlike CloseDetailWindow, this leaves the node selected.
  researchDetailWindow->Hide();
}

void ResearchPanel::TriggerResourcesWindow() {
  if (resTween.IsPlaying()) return;
  // The direction comes from the position: x 260 is over 200, so the drawer goes to -800 and the
  // switch to 0; from -800 it goes to 260 and the switch to 1. Presses during the tween are
  // dropped above, so x is not read halfway.
  const bool opened = resTweenTransform->anchoredPosition().x > kOpenThreshold;
  const int switchTo = opened ? 0 : 1;
  const Handle<GraphicSwitch> drawerSwitch = resButtomSwitch;
  resTween = UITweenUtils::MoveAnchorPosX(resTweenTransform, opened ? kDrawerClosedX : kDrawerOpenX, kDrawerTime,
                                          {this, [drawerSwitch, switchTo] { drawerSwitch->Switch(switchTo); }});
}

void ResearchPanel::HandleOnResCellButtonClicked(const std::string& resId) {
  List<Ref<StageConfig>> stages;
  // Stages alike in type and difficulty are listed once, and the first found stays: if two of
  // today's groups each hold the same type at difficulty 3, one entry is shown.
  const auto addUnlessAlike = [&](const Ref<StageConfig>& stage) {
    const bool alike = stages.Any([&](const Ref<StageConfig>& listed) {
      return listed->type == stage->type && listed->difficulty == stage->difficulty;
    });
    if (!alike) stages.Add(stage);
  };
  const Handle<GameModeManager> modes = GameModeManager::Instance();
  bool fromToday = false;
  for (const Ref<DailyEventStageData>& entry : modes->todayDailyEventStages()) {
    const List<Ref<StageConfig>> found = StagesDropping(entry->groupId, resId);
    if (!found.empty()) fromToday = true;
    for (const Ref<StageConfig>& stage : found) addUnlessAlike(stage);
  }
  // Used only when nothing today drops the material. Days 0 to 6 are tried in order, and the first
  // entry with a match ends the search: if day 2 matches in its second entry, just that entry's
  // stages are listed. They come from a single group and are not merged by type and difficulty.
  // The list can stay empty, and the shortcuts still open.
  if (!fromToday && modes->dailyEventStageSchedule()) {
    const DailyEventSchedule& schedule = *modes->dailyEventStageSchedule();
    for (int day = 0; day < kScheduleDays && stages.empty(); ++day) {
      for (const Ref<DailyEventStageData>& entry : schedule.Get(day)) {
        const List<Ref<StageConfig>> found = StagesDropping(entry->groupId, resId);
        if (found.empty()) continue;
        stages.AddRange(found);
        break;
      }
    }
  }
  stages.SortBy([](const Ref<StageConfig>& stage) { return stage->difficulty; });
  // Kept for OnShortCutClicked, which decides by it between going to the stage and showing the
  // lock message.
  shortCutFromToday_ = fromToday;
  stageShortCutCellContainer->TodayEvent = fromToday;
  stageShortCutCellContainer->StageConfigs = stages;
  stageShortCutCellContainer->ReloadCell();
  resStageShortCutContent->SetActive(true);
}

void ResearchPanel::OnShortCutClicked(int cellIndex, int /*buttonIndex*/) {
  const Ref<StageConfig> stage = stageShortCutCellContainer->GetStageConfig(cellIndex);
  if (!stage) return;
  if (shortCutFromToday_) {
    CoseShortCut();
    ResearchPanelEventArgs args;
    args.action = ResearchPanelActionEnum::GoEvent;
    args.stageConfig = stage;
    SendRespond(args);
    return;
  }
  // A stage found in the schedule gets only a message, its key being the lower-case type name plus
  // _schedule_lock; the shortcut list is not closed.
  PopupManager::Instance()->ShowMessagePopup("", ToLower(GetName(stage->type)) + "_schedule_lock", nullptr, nullptr,
                                             true);
}

}  // namespace tide
