#include "game/ui/stage/in_game_menu_control.h"

#include "engine/input/input.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/ui/stage/results/idle_result_popup.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr char kShopPanel[] = "ShopPanel";
constexpr char kCurrencyPanel[] = "CurrencyInfoPanel";
constexpr char kStageInfoPanel[] = "StageInfoPanel";

Ref<EntityPopupInfo> MainCampInfo(Handle<Entity> entity) {
  const CharacterControlManager& characters = *CharacterControlManager::Instance();
  const auto info = MakeRef<MainCampPopupInfo>();
  info->entity = entity;
  info->selected = 0;
  info->mainCamp = SurvivalMainCamp::Instance();
  List<Handle<Unit>>& heroes = info->selectedSurvivalUnits = characters.aliveSurvivalCharacters;
  if (const int active = heroes.IndexOf(characters.activeUnit()); active > 0) std::swap(heroes[0], heroes[active]);
  return info;
}

Ref<EntityPopupInfo> CarInfo(Handle<Entity> transformationFacility) {
  const auto info = MakeRef<MainCampCarPopupInfo>();
  info->entity = transformationFacility;
  info->selectedUnits = CharacterControlManager::Instance()->selectedCharacters;
  info->storage = SurvivalMainCamp::Instance();
  return info;
}

Ref<EntityPopupInfo> ProductionInfo(Handle<Entity> entity, bool onlyUpgrade, bool shouldSendCommand) {
  const auto info = MakeRef<ProductionFacilityPopupInfo>();
  info->entity = entity;
  info->facility = entity->object()->GetComponentInChildren<SurvivalProductionFacility>();
  info->storage = SurvivalMainCamp::Instance();
  info->selectedUnits = CharacterControlManager::Instance()->selectedSurvivalCharacters;
  info->onlyUpgradeView = onlyUpgrade;
  info->shouldSendCommand = shouldSendCommand;
  return info;
}

}  // namespace

REFLECT(InGameMenuControl) {}

void InGameMenuControl::OnWake() {
  Super::OnWake();
  if (UIPanelManager::Exists()) UIPanelManager::Instance()->OnPanelTriggerEvent.Add(this, &Self::OnPanelEvent);
  if (PopupManager::Exists()) PopupManager::Instance()->onHidePopup.Add(this, &Self::OnPopupHidden);
}

Handle<Unit> InGameMenuControl::ActiveUnit() const { return CharacterControlManager::Instance()->activeUnit(); }

void InGameMenuControl::EnableUITouch(bool enable) { AddOrGetComponent<TouchLayer>()->hitsInterface = enable; }

void InGameMenuControl::ShowSettingsPopup() {
  const auto info = MakeRef<SettingsPopupInfo>();
  info->inGame = true;
  PopupManager::Instance()->ShowPopup<SettingsPopup>("SettingsPopup", info);
}

// The shop.

void InGameMenuControl::ShowShopPanel() {
  if (UIPanelManager::Instance()->ShowPanel(kShopPanel)) HoldShopPause(true);
}

void InGameMenuControl::OnPanelEvent(UIPanel& panel, UIPanelEventType type) {
  if (panel.object()->name() != kShopPanel) return;
  if (type == UIPanelEventType::Show) UIPanelManager::Instance()->ShowPanel(kCurrencyPanel);
  if (type != UIPanelEventType::Close) return;
  HoldShopPause(false);
  UIPanelManager::Instance()->HidePanel(kCurrencyPanel);
}

void InGameMenuControl::HoldShopPause(bool hold) {
  if (std::exchange(holdsShopPause_, hold) == hold) return;
  SurvivalTimeManager& clock = *SurvivalTimeManager::Instance();
  clock.SetUIGamePauseCount(clock.UIGamePauseCount() + (hold ? 1 : -1));
}

// The popups of entities.

void InGameMenuControl::ShowPopupInPanel(const std::string& popupKey, Ref<PopupInfo> info) {
  HidePopupInPanel();
  popupShownList_.Add(popupKey);
  activePopupInPanel_ = PopupManager::Instance()->ShowPopup<UIPopup>(popupKey, std::move(info));
  if (activePopupInPanel_) activePopupInPanel_->SetVisibility(true);
}

void InGameMenuControl::HidePopupInPanel() {
  if (activePopupInPanel_) activePopupInPanel_->SetVisibility(false);
}

Handle<UIPopup> InGameMenuControl::ShowFacilityPopup(Handle<Entity> entity, bool onlyUpgrade, bool shouldSendCommand) {
  if (!entity) return nullptr;
  if (entity->IsMainCamp()) return ShowFacilityPopup(PopupManager::MAINCAMP_POPUP_KEY, MainCampInfo(entity));
  if (entity->IsBaseStation()) {
    return ShowFacilityPopup(PopupManager::MAINCAMPCAR_POPUP_KEY,
                             CarInfo(EntityManager::Instance()->TransformationFacility()));
  }
  if (entity->IsTransformFacility()) return ShowFacilityPopup(PopupManager::MAINCAMPCAR_POPUP_KEY, CarInfo(entity));
  if (!entity->IsCraftingFacility() && !entity->IsCookingFacility()) return nullptr;
  const char* key = entity->IsCraftingFacility() ? PopupManager::CRAFTING_POPUP_KEY : PopupManager::COOKING_POPUP_KEY;
  return ShowFacilityPopup(key, ProductionInfo(entity, onlyUpgrade, shouldSendCommand));
}

Handle<UIPopup> InGameMenuControl::ShowFacilityPopup(const std::string& popupKey, Ref<EntityPopupInfo> info) {
  popupShownList_.Add(popupKey);
  info->hideBackButton = false;
  return PopupManager::Instance()->ShowPopup<UIPopup>(popupKey, std::move(info));
}

void InGameMenuControl::ClearPopupList() {
  const List<Handle<UIPopup>> open = PopupManager::Instance()->GetPopupList();
  for (const Handle<UIPopup> popup : open) {
    if (popup && popupShownList_.Contains(popup->object()->name())) PopupManager::Instance()->HidePopup(popup);
  }
  popupShownList_.clear();
}

void InGameMenuControl::OnPopupHidden(const PopupEventArgs& e) {
  if (e.popup) popupShownList_.Remove(e.popup->object()->name());
}

// The end of the stage.

void InGameMenuControl::ShowIdleResultPopup() {
  const auto info = MakeRef<IdleResultPopupInfo>();
  info->hideBackButton = false;
  info->time = StageDataManager::Instance()->ElapsedUnscaledRealTime();
  info->stageData = StageDataManager::Instance()->GetStageData();
  PopupManager::Instance()->ShowPopup<IdleResultPopup>("IdleResultPopup", info);
}

void InGameMenuControl::ShowNextStageInfoPanel() {
  if (!PlayerSaveManager::Instance()->GetNextStage(StageStateManager::Instance()->currentStage)) return;
  UIPanelManager::Instance()->ShowAllPanel();
  UIPanelManager::Instance()->ShowPanel(kStageInfoPanel);
}

}  // namespace tide
