/*
 * Ties a stage's panels and popups to the managers behind them: responses from panels become
 * popups, purchases, team changes or a move to another stage. OnWake subscribes the handlers, and
 * the panels come up once the save is restored. Entity popups either take the single slot in
 * activePopupInPanel_ or open through the popup manager alone; popupShownList_ records the names
 * of both kinds, so that the end of the stage can close them. That end runs from OnStageCompleted
 * through the ShowResult routine to a result or defeat screen, whose closing leads to the hub or a
 * restart.
 */
#include "game/ui/stage/in_game_menu_control.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "game/core/geometry/transform_extensions.h"
#include "game/core/global_var.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/game_event_data.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_completion_data.h"
#include "game/persistence/stage_progress_data.h"
#include "game/persistence/stage_save_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/popups/rating_popup.h"
#include "game/ui/menus/characters/character_info_panel.h"
#include "game/ui/menus/characters/character_panel.h"
#include "game/ui/menus/characters/character_ui_event_args.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/ui/menus/shop/currency_info_panel.h"
#include "game/ui/menus/shop/shop_panel.h"
#include "game/ui/menus/stages/stage_info_panel.h"
#include "game/ui/menus/stages/stage_select_event_args.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/ui/stage/entity_panel.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/ui/stage/mission_popup.h"
#include "game/ui/stage/results/defeat_panel.h"
#include "game/ui/stage/results/idle_result_popup.h"
#include "game/ui/stage/results/result_panel.h"
#include "game/ui/stage/results/victory_or_game_over_popup.h"
#include "game/ui/stage/side_menu_panel.h"
#include "game/ui/stage/squad/char_select_panel.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr char kCanvas[] = "Canvas";

// Panels and Popups dereference the instance at once, so the manager has to exist; OnTeardown asks
// Exists() before it uses them.
UIPanelManager& Panels() { return *UIPanelManager::Instance(); }
PopupManager& Popups() { return *PopupManager::Instance(); }
const StageConfig& CurrentStage() { return *StageStateManager::Instance()->currentStage; }

bool RecruitIslandUnlocked() { return PlayerSaveManager::Instance()->playerSave()->recruitIslandUnlocked; }

/// A lost stage, or one that cannot lead to the hub yet, is played again.
void LeaveOrRestart(bool won) {
  const Handle<StageStateManager> stage = StageStateManager::Instance();
  // A win is enough by itself. A loss reaches the hub only if the stage's type is Never or the hub
  // is already unlocked; otherwise the stage starts again.
  if (won || stage->currentStage->skipRecruitIslandType == SkipRecruitIslandType::Never || RecruitIslandUnlocked()) {
    stage->GoToRecruitIslandStage(true);
  } else {
    stage->RestartAndDelete();
  }
}

Handle<MessagePopup> ShowMessage(const std::string& title, const std::string& message,
                                 MessagePopupInfo::Buttons buttons = {}) {
  return Popups().ShowMessagePopup(title, message, nullptr, std::move(buttons), nullptr, true);
}

Ref<EntityPopupInfo> MainCampInfo(Handle<Entity> entity) {
  const CharacterControlManager& characters = *CharacterControlManager::Instance();
  const auto info = MakeRef<MainCampPopupInfo>();
  info->entity = entity;
  info->selected = 0;
  info->mainCamp = SurvivalMainCamp::Instance();
  List<Handle<Unit>>& heroes = info->selectedSurvivalUnits = characters.aliveSurvivalCharacters;
  // The active hero goes to the front, where selected = 0 points: with the active hero at index 2,
  // [a, b, c] becomes [c, b, a]. Index 0 is already in place, and a negative index means there is
  // nothing to move.
  if (const int active = heroes.IndexOf(characters.activeUnit()); active > 0) std::swap(heroes[0], heroes[active]);
  return info;
}

// The popup works on the facility given here, which need not be the entity that was tapped: for a
// base station the caller passes the registry's transformation facility.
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

REFLECT(InGameMenuControl) {
  METHOD(ShowSettingsPopup);
  METHOD(ShowShopPanel);
  METHOD(ShowMissionPopup);
  METHOD(ShowIdleResultPopup);
  METHOD(ShowNextStageInfoPanel);
}

void InGameMenuControl::OnWake() {
  Super::OnWake();
  // The interface moves on while a popup or the result holds the stage still.
  Tweens::SetDefaultUnscaled(true);
  if (PlayerSaveManager::Instance()->TutorialPassed()) OstrelMediationManager::Instance()->ReloadAd(true);

  UIPanelManager& panels = Panels();
  panels.OnPanelTriggerEvent.Add(this, &Self::OnPanelEvent);
  // A panel that is not found gets no handler, so each lookup is tested before anything is
  // attached.
  if (const auto squad = panels.GetPanel<CharSelectPanel>()) {
    squad->onClickCameraFollow.Add(this, &Self::OnCameraFollowClicked);
  }
  // Finds a panel by its name and attaches the handler to its responses. The names come from the
  // panel types, so a panel object named otherwise would not be heard.
  const auto listen = [&](const std::string& panelName, void (Self::*handler)(UIPanel&, const UIEventArgs&)) {
    if (const Handle<UIPanel> panel = panels.GetPanel(panelName)) panel->OnResponded.Add(this, handler);
  };
  listen(TypeOf<CurrencyInfoPanel>().name, &Self::OnCurrencyInfoResponded);
  listen(TypeOf<SideMenuPanel>().name, &Self::OnSideMenuResponded);
  listen(TypeOf<StageInfoPanel>().name, &Self::OnStageInfoResponded);
  listen(TypeOf<SelectedCharacterPanel>().name, &Self::OnSelectedCharacterResponded);
  listen(TypeOf<CharacterPanel>().name, &Self::OnCharacterResponded);
  listen(TypeOf<CharacterInfoPanel>().name, &Self::OnCharacterInfoResponded);

  // The in-game panels are shown by this handler rather than by OnWake, because it also needs the
  // stage's data to know which parts to hide.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&Self::OnSaveRestored>(
      this, GlobalVar::SaveRestoreExecuteOrder::UIPanel);
  StageStateManager::Instance()->OnStageCompleted.Add(this, &Self::OnStageCompleted);
  Popups().onHidePopup.Add(this, &Self::OnPopupHidden);
}

void InGameMenuControl::OnTeardown() {
  // A manager may be gone before this control when the scene or the game ends.
  if (UIPanelManager::Exists()) {
    Panels().OnPanelTriggerEvent.Remove(this, &Self::OnPanelEvent);
    // Added only when a result or defeat screen comes up, and still subscribed if the scene ends
    // before that screen is closed.
    Panels().OnPanelTriggerEvent.Remove(this, &Self::OnResultPanelEvent);
  }
  if (StageSaveManager::Exists()) StageSaveManager::Instance()->RemoveSaveRestoreRoutine({this, &Self::OnSaveRestored});
  StageStateManager::Instance()->OnStageCompleted.Remove(this, &Self::OnStageCompleted);
  if (PopupManager::Exists()) Popups().onHidePopup.Remove(this, &Self::OnPopupHidden);
  // Gives back the pause in case the scene ends with the shop still open.
  shopPause_.Release();
  Super::OnTeardown();
}

int InGameMenuControl::selectedUnitIndex() const { return CharacterControlManager::Instance()->activeUnitIndex; }

Handle<Unit> InGameMenuControl::ActiveUnit() const { return CharacterControlManager::Instance()->activeUnit(); }

// Inside this class the plain name GameInfoPanel means this method, so the panel's type has to be
// written with its namespace.
Handle<tide::GameInfoPanel> InGameMenuControl::GameInfoPanel() const {
  return Panels().GetPanel<tide::GameInfoPanel>();
}

void InGameMenuControl::ShowInGameUI() {
  UIPanelManager& panels = Panels();
  panels.ShowPanel<tide::GameInfoPanel>();
  panels.ShowPanel<EntityPanel>();
  panels.ShowPanel<CharSelectPanel>();
  if (const auto menu = panels.GetPanel<SideMenuPanel>()) {
    menu->SetupUI(CurrentStage().type);
    panels.ShowPanel(menu);
  }
}

void InGameMenuControl::EnableUITouch(bool enable) { AddOrGetComponent<TouchLayer>()->hitsInterface = enable; }

void InGameMenuControl::OnSaveRestored() {
  ShowInGameUI();
  // The stage's own scene, which is the current one even while the loading screen is still up.
  const Handle<SceneObject> canvas = SceneObjectUtil::FindAtSpecificScene(object()->scene(), kCanvas);
  if (!canvas) return;
  for (const auto& [path, enabled] : StageDataManager::Instance()->GetStageData()->uiDisabled) {
    // The flag tells whether the part is enabled: {path, false} hides it, and {path, true} leaves
    // it as it is. A path that matches nothing under the canvas is skipped.
    if (enabled) continue;
    if (const Handle<SceneObject> part = FindRecursivelyWithPath(canvas, path)) part->SetActive(false);
  }
}

// The side menu and the currency bar.

void InGameMenuControl::OnSideMenuResponded(UIPanel&, const UIEventArgs& args) {
  const std::string& key = args.stringData;
  // The keys differ from each other, so at most one branch runs, and an unknown key does nothing.
  if (key == "setting") ShowSettingsPopup();
  if (key == "shop") ShowShopPanel();
  if (key == "mission") ShowMissionPopup();
  if (key == "idleRecord") ShowIdleResultPopup();
  if (key == "exit") ConfirmExit();
}

// Chooses between three ways out. A stage that can be lost offers to save and leave or to quit;
// one with disableGameOver offers to leave by winning; an idle stage of that kind shows its result
// popup, which has its own way to leave.
void InGameMenuControl::ConfirmExit() {
  const StageConfig& stage = CurrentStage();
  if (!stage.disableGameOver) {
    // Builds the action for either button: false goes with saving, true with quitting. The action
    // captures the flag alone, so it does not depend on this control when it is pressed.
    const auto leave = [](bool forfeit) -> Action<> {
      return {nullptr, [forfeit] { StageStateManager::Instance()->GoToRecruitIslandStage(forfeit); }};
    };
    ShowMessage("msg_confirm_exit_stage_title", "msg_confirm_save_exit_stage",
                {{leave(false), "btn_confirm_save_exit", nullptr, MessagePopupInfo::kMainButton},
                 {leave(true), "btn_confirm_quit", nullptr, MessagePopupInfo::kPlainButton}});
  } else if (stage.type != StageType::Idle) {
    const Action<> win{nullptr, [] { StageStateManager::Instance()->Victory(true); }};
    ShowMessage("msg_confirm_exit_stage_title", "msg_confirm_exit_stage",
                {{win, "btn_confirm_exit", nullptr, MessagePopupInfo::kMainButton}});
  } else {
    ShowIdleResultPopup();
  }
}

void InGameMenuControl::OnCurrencyInfoResponded(UIPanel&, const UIEventArgs& args) {
  // Gems, coins and stamina each have a place in the shop to jump to; a request for another
  // currency is ignored.
  switch (args.As<CurrencyInfoEventArgs>().currencyToAdd) {
    case CurrencyType::Gem: return Panels().ProcessUILink("ShopPanel/Featured/Gem");
    case CurrencyType::Coin: return Panels().ProcessUILink("ShopPanel/Featured/Coin");
    case CurrencyType::Stamina: return Panels().ProcessUILink("ShopPanel/Featured/Stamina");
    default: return;
  }
}

void InGameMenuControl::ShowSettingsPopup() {
  Panels().ShowPanel<CurrencyInfoPanel>();
  const auto info = MakeRef<SettingsPopupInfo>();
  info->inGame = true;
  // The wallet was brought up for the settings alone, so it goes when they do. Its Show and Hide
  // events reach OnPanelEvent, which takes the stage's own bar away and puts it back.
  info->onPopupHide = {this, [] { Panels().HidePanel<CurrencyInfoPanel>(); }};
  Popups().ShowPopup<SettingsPopup>("SettingsPopup", info);
}

void InGameMenuControl::ShowShopPanel() {
  // Nothing is paused if the shop did not come up. OnPanelEvent lets the pause go again when the
  // shop closes.
  if (Panels().ShowPanel<ShopPanel>()) shopPause_.Take();
}

void InGameMenuControl::ShowMissionPopup() {
  const auto info = MakeRef<MissionPopupInfo>();
  info->stageConfig = StageStateManager::Instance()->currentStage;
  info->missionData = StageDataManager::Instance()->MissionData();
  info->progressData = PlayerSaveManager::Instance()->GetStageProgressData(info->stageConfig->id);
  Popups().ShowPopup<MissionPopup>("MissionPopup", info);
}

// Tells panels apart by object name, which has to equal the name of the panel's type. The handler
// shows and hides other panels itself, so it can be entered again before it returns: opening the
// shop shows the wallet, and the wallet's own event then hides the stage's bar.
void InGameMenuControl::OnPanelEvent(UIPanel& panel, UIPanelEventType type) {
  const std::string& name = panel.object()->name();
  if (name == TypeOf<CurrencyInfoPanel>().name && (type == UIPanelEventType::Show || type == UIPanelEventType::Hide)) {
    // The wallet takes the top of the screen, where the stage's own bar would show through it.
    const bool walletUp = type == UIPanelEventType::Show;
    if (const auto top = GameInfoPanel()) top->SetPanelVisible(!walletUp);
    if (const auto menu = Panels().GetPanel<SideMenuPanel>()) menu->SetPanelVisible(!walletUp);
    return;
  }
  // For the panels below only Show and Close count. One that is merely hidden keeps what it set
  // up, such as the shop's pause, until it is closed.
  if (type != UIPanelEventType::Show && type != UIPanelEventType::Close) return;
  const bool shown = type == UIPanelEventType::Show;
  if (name == TypeOf<ShopPanel>().name) {
    // Following the event covers a shop opened through a link as well as one opened by
    // ShowShopPanel. An entity popup in the slot is set aside meanwhile and comes back on Close.
    shopPause_.Hold(shown);
    CoverPopupInPanel(shown);
    shown ? Panels().ShowPanel<CurrencyInfoPanel>() : Panels().HidePanel<CurrencyInfoPanel>();
  } else if (name == TypeOf<CharacterPanel>().name || name == TypeOf<CharacterInfoPanel>().name) {
    // Closing the roster over the stage's information goes back to the choice of heroes.
    const bool roster = name == TypeOf<CharacterPanel>().name;
    // The wallet comes up when either panel opens and when the details close. When the roster
    // closes it is shown only by way of ShowSelectionBlock, and that needs the stage's information
    // to be up.
    if (shown || !roster) Panels().ShowPanel<CurrencyInfoPanel>();
    if (!shown && roster && Panels().IsPanelShowing<StageInfoPanel>()) ShowSelectionBlock();
  } else if (name == TypeOf<StageInfoPanel>().name) {
    if (shown) return ShowSelectionBlock();
    // Closing the stage's information undoes what the choice of heroes set up for it: the limits
    // in the profile, the slot limit, the strip of heroes and the wallet.
    PlayerSaveManager::Instance()->ResetStageSpecificLimit();
    if (const auto squad = Panels().GetPanel<SelectedCharacterPanel>()) squad->RemoveSlotLimit();
    Panels().HidePanel<SelectedCharacterPanel>();
    Panels().HidePanel<CurrencyInfoPanel>();
  }
}

// The popups of entities.

void InGameMenuControl::ShowPopupInPanel(const std::string& popupKey, Ref<PopupInfo> info) {
  HidePopupInPanel();
  // ClearPopupList and OnPopupHidden compare this list with the names of popup objects, so the key
  // has to be the popup's object name too.
  popupShownList_.Add(popupKey);
  activePopupInPanel_ = Popups().ShowPopup<UIPopup>(popupKey, std::move(info));
  // Should ShowPopup return the very popup that was hidden above, this makes it visible again.
  if (activePopupInPanel_) activePopupInPanel_->SetVisibility(true);
}

void InGameMenuControl::HidePopupInPanel() {
  if (activePopupInPanel_) activePopupInPanel_->SetVisibility(false);
}

// Called with true when the shop opens and with false when it closes. A popup that was already
// invisible is not remembered, so closing the shop does not bring up something that was hidden
// before it opened.
void InGameMenuControl::CoverPopupInPanel(bool covered) {
  if (covered) {
    if (!activePopupInPanel_ || !activePopupInPanel_->Visibility()) return;
    coveredPopupInPanel_ = activePopupInPanel_;
    coveredPopupInPanel_->SetVisibility(false);
    return;
  }
  // Emptying the memory first means that uncovering twice restores the popup once.
  const Handle<UIPopup> hidden = std::exchange(coveredPopupInPanel_, nullptr);
  // Unless something else took the slot meanwhile, or the popup was closed.
  if (hidden && hidden == activePopupInPanel_ && Popups().GetPopupList().Contains(hidden)) hidden->SetVisibility(true);
}

void InGameMenuControl::OpenExtraStorageInventory(Handle<SurvivalItemStorage> storage, Vec2) {
  const auto info = MakeRef<InventoryPopupInfo>();
  info->storage = storage;
  ShowPopupInPanel(PopupManager::EXINVENTORY_POPUP_KEY, info);
}

// A facility building opens its full popup at once if a survival hero is selected; otherwise an
// action popup comes first, and a double tap on it leads to the full one. A storage shows nothing
// while heroes are selected. Past these tests the car gets the information popup regardless of
// showInfo, and other entities get it only if showInfo is set.
void InGameMenuControl::ShowEntityPanel(Handle<Entity> entity, bool showInfo) {
  if (!entity) return;
  const bool heroesSelected = CharacterControlManager::Instance()->IsAnySurvivalCharacterSelected();
  if (entity->IsBuilding() && entity->IsFacility()) {
    if (heroesSelected) {
      ShowFacilityPopup(entity, false, false);
      return;
    }
    const auto info = MakeRef<EntityActionPopupInfo>();
    info->entity = entity;
    // The double tap may come much later, so ShowFacilityPopup tests the entity again before it
    // opens anything.
    info->onDoubleTap = {this, [this, entity] { ShowFacilityPopup(entity, false, false); }};
    return ShowPopupInPanel(PopupManager::FACILITY_INFO_POPUP_KEY, info);
  }
  if (entity->IsItemStorage() && heroesSelected) return;
  if (entity->IsMainCampCar()) {
    // Once, however often the car is tapped.
    entity->EntityWillDisappear.Remove(this, &Self::OnCarWillDisappear);
    entity->EntityWillDisappear.Add(this, &Self::OnCarWillDisappear);
  } else if (!showInfo) {
    return;
  }
  const auto info = MakeRef<EntityPopupInfo>();
  info->entity = entity;
  ShowPopupInPanel(PopupManager::ENTITY_INFO_POPUP_KEY, info);
}

void InGameMenuControl::OnCarWillDisappear(Entity&, const EntityDeathEventArgs&) { HidePopupInPanel(); }

void InGameMenuControl::HideEntityPanel(Handle<Entity>) {
  // The test is by name, so an inventory or a facility's action popup that has taken the slot
  // since stays visible.
  if (activePopupInPanel_ && activePopupInPanel_->object()->name() == PopupManager::ENTITY_INFO_POPUP_KEY) {
    activePopupInPanel_->SetVisibility(false);
  }
}

// The first test that fits decides, so the order matters: main camp, base station, transformation
// facility, something to repair, and last crafting or cooking. An entity that fits none of them
// gives null and opens nothing.
Handle<UIPopup> InGameMenuControl::ShowFacilityPopup(Handle<Entity> entity, bool onlyUpgrade, bool shouldSendCommand) {
  if (!entity) return nullptr;
  if (entity->IsMainCamp()) return ShowFacilityPopup(PopupManager::MAINCAMP_POPUP_KEY, MainCampInfo(entity));
  if (entity->IsBaseStation()) {
    // The base station itself is not what the popup works on; the transformation facility is
    // looked up for it.
    return ShowFacilityPopup(PopupManager::MAINCAMPCAR_POPUP_KEY,
                             CarInfo(EntityManager::Instance()->TransformationFacility()));
  }
  if (entity->IsTransformFacility()) return ShowFacilityPopup(PopupManager::MAINCAMPCAR_POPUP_KEY, CarInfo(entity));
  // A wreck is mended through a screen of its own, which works as the workshop's does.
  if (entity->object()->GetComponentInChildren<SurvivalRepairable>()) {
    // onlyUpgrade is not passed on here: a repair opens the full view whatever the caller asked
    // for.
    return ShowFacilityPopup(PopupManager::REPAIR_POPUP_KEY, ProductionInfo(entity, false, shouldSendCommand));
  }
  if (!entity->IsCraftingFacility() && !entity->IsCookingFacility()) return nullptr;
  // Crafting wins for an entity that can do both.
  const char* key = entity->IsCraftingFacility() ? PopupManager::CRAFTING_POPUP_KEY : PopupManager::COOKING_POPUP_KEY;
  return ShowFacilityPopup(key, ProductionInfo(entity, onlyUpgrade, shouldSendCommand));
}

// Leaves activePopupInPanel_ alone, so this popup does not replace the one in the slot, and
// CoverPopupInPanel does not hide it when the shop opens. Its name is still recorded for
// ClearPopupList.
Handle<UIPopup> InGameMenuControl::ShowFacilityPopup(const std::string& popupKey, Ref<EntityPopupInfo> info) {
  popupShownList_.Add(popupKey);
  info->hideBackButton = false;
  return Popups().ShowPopup<UIPopup>(popupKey, std::move(info));
}

void InGameMenuControl::ClearPopupList() {
  // Hiding a popup can change the manager's list, so the loop walks a copy of it.
  for (const Handle<UIPopup> popup : Popups().GetPopupList().Copy()) {
    // Popups opened without being recorded, such as the settings or the missions, are passed over.
    if (popup && popupShownList_.Contains(popup->object()->name())) Popups().HidePopup(popup);
  }
  popupShownList_.clear();
}

void InGameMenuControl::OnPopupHidden(PopupManager&, const PopupEventArgs& e) {
  // Removes the name the popup was recorded under; for a popup that was never recorded there is
  // nothing to forget.
  if (e.popup) popupShownList_.Remove(e.popup->object()->name());
}

void InGameMenuControl::OnCameraFollowClicked() {
  // A hidden popup stays in the slot, so having a handle is not enough: the camera moves only for
  // a popup the player can see.
  if (!activePopupInPanel_ || !activePopupInPanel_->Visibility()) return;
  const Ref<EntityPopupInfo> info = activePopupInPanel_->popupInfo.As<EntityPopupInfo>();
  // An info of another type, or one without an entity, leaves the camera where it is.
  if (info && info->entity) CameraGestureControl::Instance()->FocusEntity(info->entity);
}

int InGameMenuControl::NewSelectIndex(int direction) const {
  const int count = CharacterControlManager::Instance()->selectedSurvivalCharacters.count();
  const int index = selectedUnitIndex();
  // Callers get -1 when there is nobody to switch to, so they have to test for it before using the
  // result as an index.
  if (count == 0 || index < 0) return -1;
  // Wraps round at both ends. With 3 heroes, going back from 0 gives -1 % 3 = -1, then (-1 + 3) %
  // 3 = 2; going on from 2 gives 3 % 3 = 0. Adding count is needed because % keeps the sign of a
  // negative number in C++.
  return ((index + direction) % count + count) % count;
}

// The end of the stage.

void InGameMenuControl::DropDialogue() {
  // A dialogue shows its bubble without listing the bubble panel as shown, so that hiding the panel can pass it by:
  // the bubble itself goes too.
  Panels().HidePanel<DialogBubblePanel>();
  if (const Handle<DialogBubblePanel> bubbles = Panels().GetPanel<DialogBubblePanel>()) bubbles->HideBubble();
}

void InGameMenuControl::OnStageCompleted(StageStateManager& stage, const CompleteStageArgs& args) {
  // Without completion data there is no result to show, so the hub follows directly.
  if (!args.completionData) return stage.GoToRecruitIslandStage(true);
  // A dialogue still open does not stand over the result.
  DropDialogue();
  // A hero's bag or a workshop left open would stand over the result screen.
  ClearPopupList();
  // The routine's handle is also the guard: while it is set, a further completion does not start a
  // second result.
  if (!showResultPopup_)
    showResultPopup_ = StartRoutine(ShowResult(args.completionData, args.instant, args.lossReason));
}

// The arguments are taken by value because the routine goes on after OnStageCompleted has
// returned, when the event's arguments may no longer exist.
Routine InGameMenuControl::ShowResult(Ref<StageCompletionData> data, bool instant, StageLossReason lossReason) {
  // Counted in real time, so the wait ends even if the stage's clock stands still.
  if (!instant) co_await WaitRealSeconds(2);
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  if (stage->type == StageType::Idle) {
    // The player may have opened this popup from the side menu already, and a second one is not
    // wanted. An idle stage stops here, since its reward is given in LeaveIdleStage.
    if (!Popups().FindActivePopup<IdleResultPopup>()) ShowIdleResultPopup();
    co_return;
  }
  if (!data->victory) {
    // The defeat screen waits until this popup is done.
    co_await Popups().ShowPopup<GameOverPopup>("GameOverPopup");
    ShowDefeat(lossReason);
    co_return;
  }

  co_await Popups().ShowPopup<VictoryPopup>("VictoryPopup");
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  // A player who has already rated is not asked, and the others are asked only after winning the
  // one stage whose order matches the configured number.
  if (!profile->playerSave()->rated &&
      stage->stageOrder == GameConfigManager::Instance()->generalConfig()->ratingPopupStageOrder) {
    co_await Popups().ShowRatingPopup();
  }
  while (const Handle<MessagePopup> message = Popups().CurrentPopup().As<MessagePopup>()) co_await message;

  const Handle<ResultPanel> result = Panels().GetPanel<ResultPanel>();
  resultWon_ = data->victory;
  result->Init(data);
  result->SetPanelVisible(true);
  // Subscribed just before the panel is shown, so that its closing cannot be missed.
  Panels().OnPanelTriggerEvent.Add(this, &Self::OnResultPanelEvent);
  Panels().ShowPanel(result);
  // The panel has its data before the reward changes the profile. The save goes last; if it
  // stayed, a stage that has already paid its reward would still have one to return to.
  profile->ProcessStageReward(data->stageId);
  StageStateManager::Instance()->DeleteCurrentSave();
}

void InGameMenuControl::OnResultPanelEvent(UIPanel& panel, UIPanelEventType type) {
  if (type != UIPanelEventType::Close) return;
  // The event comes from other panels too, for instance the wallet, and their closing must not end
  // the stage.
  if (!panel.object()->GetComponent<ResultPanel>() && !panel.object()->GetComponent<DefeatPanel>()) return;
  // Unsubscribing before leaving makes this happen once, even if more Close events follow while
  // the scene is going down.
  Panels().OnPanelTriggerEvent.Remove(this, &Self::OnResultPanelEvent);
  // A defeat's close button shows only where the hub is open, so both lead there.
  LeaveOrRestart(resultWon_);
}

void InGameMenuControl::ShowDefeat(StageLossReason lossReason) {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  const Handle<DefeatPanel> defeat = Panels().GetPanel<DefeatPanel>();
  // Before the hub is open a lost stage is played again from its start, as it always was.
  const bool canLeave = stage->skipRecruitIslandType == SkipRecruitIslandType::Never || RecruitIslandUnlocked();
  // With no defeat panel in the interface the choice is made for the player: the hub if it is
  // open, otherwise a new start.
  if (!defeat) return LeaveOrRestart(false);
  // Read by OnResultPanelEvent when the screen closes; as a loss, the way on then depends on
  // whether the hub is open.
  resultWon_ = false;
  defeat->Init(*stage, lossReason, SurvivalTimeManager::Instance()->Day(), canLeave);
  // Clearing earlier subscriptions first keeps one press from running OnDefeatRetry twice if the
  // panel is shown again.
  defeat->RetryChosen.RemoveAll(this);
  defeat->RetryChosen.Add(this, &Self::OnDefeatRetry);
  defeat->SetPanelVisible(true);
  Panels().OnPanelTriggerEvent.Add(this, &Self::OnResultPanelEvent);
  Panels().ShowPanel(defeat);
}

void InGameMenuControl::OnDefeatRetry(DefeatPanel& panel) {
  const Handle<StageStateManager> states = StageStateManager::Instance();
  const Ref<StageConfig> stage = states->currentStage;
  const bool canLeave = stage->skipRecruitIslandType == SkipRecruitIslandType::Never || RecruitIslandUnlocked();
  // Another try is paid as the first was, or offered for a video when the energy runs short; the screen stays until
  // one of the ways on is taken.
  if (canLeave && PlayerSaveManager::Instance()->Stamina() < stage->playCost) return OfferStamina(stage->id);
  panel.RetryChosen.RemoveAll(this);
  // Has to come before the stage changes: a Close event from the panel on the way out would
  // otherwise take the closing route to the hub instead of the new try.
  Panels().OnPanelTriggerEvent.Remove(this, &Self::OnResultPanelEvent);
  // With the hub still closed, the retry asks for no stamina here.
  if (!canLeave) return states->RestartAndDelete();
  EnterNextStage(stage->id, true);
}

void InGameMenuControl::ShowIdleResultPopup() {
  const auto info = MakeRef<IdleResultPopupInfo>();
  info->hideBackButton = false;
  info->time = StageDataManager::Instance()->ElapsedUnscaledRealTime();
  info->stageData = StageDataManager::Instance()->GetStageData();
  // The popup only reports the wish to leave; winning the stage and giving the reward happen in
  // LeaveIdleStage.
  info->onLeave = {this, &Self::LeaveIdleStage};
  Popups().ShowPopup<IdleResultPopup>("IdleResultPopup", info);
}

void InGameMenuControl::LeaveIdleStage() {
  Panels().ShowPanel<CurrencyInfoPanel>();
  // The callback captures nothing and looks the managers up again, because it runs only after the
  // animation. Until then the stage is not won and the reward is not given.
  PlayProcessIdleRewardAnimation({nullptr, [] {
                                    Panels().HidePanel<CurrencyInfoPanel>();
                                    const Handle<StageStateManager> stage = StageStateManager::Instance();
                                    // The stage is won first, then its reward is given, and the
                                    // move to the hub comes last because it leaves this stage.
                                    stage->Victory(true);
                                    PlayerSaveManager::Instance()->ProcessStageReward(stage->enterStageArgs->stageId);
                                    stage->GoToRecruitIslandStage(true);
                                  }});
}

void InGameMenuControl::PlayProcessIdleRewardAnimation(Action<> callback) {
  const Handle<IdleResultPopup> popup = Popups().FindActivePopup<IdleResultPopup>();
  if (!popup) {
    // The callback carries the leaving itself, so it has to run even when there is no popup to
    // animate.
    callback.SafeInvoke();
    return;
  }
  // Keeps the player from asking to leave a second time while the amounts are counted.
  popup->DisableAllButtons();
  const Handle<CurrencyInfoPanel> wallet = Panels().GetPanel<CurrencyInfoPanel>();
  TweenSequence sequence = Tweens::Sequence();
  // Adds one step per currency: the popup counts down while the wallet counts up by the same
  // total, followed by half a second of rest. A currency without a tween is left out together with
  // its rest, so coins and gems alone give two steps. Without a wallet only the popup's side
  // plays.
  const auto count = [&](Tween countDown, int total, Tween (CurrencyInfoPanel::*countUp)(int)) {
    if (!countDown) return;
    sequence.Append(countDown);
    if (wallet) sequence.Join(((*wallet).*countUp)(total));
    sequence.AppendInterval(0.5f);
  };
  count(popup->GetCoinTweener(), popup->GetCoinValue(), &CurrencyInfoPanel::GetAddCoinTweener);
  count(popup->GetIdleTokenTweener(), popup->GetIdleTokenValue(), &CurrencyInfoPanel::GetAddIdleTokenTweener);
  count(popup->GetGemTweener(), popup->GetGemValue(), &CurrencyInfoPanel::GetAddGemTweener);
  // Put at the end, the callback waits for every step added above; if none was added, it is the
  // whole sequence. Unscaled time lets it finish while the stage is paused.
  sequence.AppendCallback(callback).SetUnscaled();
}

// The next stage.

void InGameMenuControl::ShowNextStageInfoPanel() {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  const Ref<StageConfig> next = profile->GetNextStage(StageStateManager::Instance()->currentStage);
  // After the last stage there is nothing to show.
  if (!next) return;
  Panels().ShowAllPanel();
  const Handle<StageInfoPanel> info = Panels().GetPanel<StageInfoPanel>();
  if (!info) return;
  if (next->category == StageCategory::Event) {
    List<Ref<StageProgressData>> group = profile->GetStageGroupProgressData(next->id);
    // The position is found now because the list itself is moved into the panel below.
    const int selected = group.FindIndex([&](const Ref<StageProgressData>& each) { return each->stageId == next->id; });
    // A group that has left the schedule has no record, and no double reward.
    const Ref<DailyEventStageData> mode = profile->GetSpecialGameModeData(*next);
    info->ShowEventStageInfo(std::move(group), selected, mode && mode->isDoubleReward, profile->IsNewStage(next->id));
  } else if (next->category == StageCategory::Story) {
    info->ShowStoryStageInfo(profile->GetStageProgressData(next->id), profile->IsNewStage(next->id));
  }
}

// One button serves two purposes. An unlocked stage is entered, provided there is a team and
// enough stamina; a locked one is unlocked if possible, which only refreshes the panel, so
// entering takes another press.
void InGameMenuControl::OnStageInfoResponded(UIPanel&, const UIEventArgs& args) {
  const Ref<StageProgressData> progress = args.As<StageSelectEventArgs>().stageData;
  const Ref<StageConfig> stage = progress ? progress->stageConfig() : nullptr;
  if (!stage) return;
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  if (progress->unlocked) {
    // A stage that brings its own heroes can be entered with an empty team.
    if (stage->presetCharacters.empty() && profile->SelectedCharacters().empty()) {
      ShowMessage("msg_no_char_selected_title", "msg_no_char_selected");
    } else if (profile->Stamina() >= stage->playCost) {
      EnterNextStage(stage->id, true);
    } else {
      OfferStamina(stage->id);
    }
    return;
  }
  // The call does the unlocking itself and tells whether it worked, so it must not be used as a
  // mere test.
  if (profile->UnlockStage(stage->id)) {
    if (const auto info = Panels().GetPanel<StageInfoPanel>()) {
      info->ShowStoryStageInfo(progress, profile->IsNewStage(stage->id));
    }
    return;
  }
  const Action<> close{nullptr, [] {}};
  // The reason given depends on the stage's type alone: a normal stage speaks of missing tokens,
  // the others of the difficulty.
  if (stage->type != StageType::Normal) {
    ShowMessage("msg_stage_locked_difficulty_title", "msg_stage_locked_difficulty",
                {{close, "msg_confirm", nullptr, MessagePopupInfo::kMainButton}});
  } else {
    ShowMessage("msg_not_enough_tokens_title", "msg_not_enough_tokens",
                {{close, "msg_confirm", nullptr, MessagePopupInfo::kMainButton}});
  }
}

void InGameMenuControl::OfferStamina(const std::string& stageId) {
  // Both choices hold only the stage's id: the video may end after this scene.
  const Action<> watch{nullptr, [stageId] {
                         OstrelUtils::LogEvent("Rewarded Video Enter Stage Without Stamina", {{"stage id", stageId}});
                         // The stage is entered from the callback passed to the ad flow, with
                         // payStamina false because the video takes the place of the price.
                         VideoRewardManager::Instance()->StartRewardedVideoAdFlow(
                             OstrelMediationManager::PlacementID::REFILL_ENERGY,
                             Action<>{nullptr, [stageId] { EnterNextStage(stageId, false); }});
                       }};
  // This only leads to the shop; the player has to start the stage again after buying.
  const Action<> buy{nullptr, [] { Panels().ProcessUILink("ShopPanel/Featured/Stamina"); }};
  ShowMessage("msg_not_enough_stamina_title", "msg_not_enough_stamina",
              {{watch, "watch_ad", nullptr, MessagePopupInfo::kMainButton},
               {buy, "msg_buy_stamina", nullptr, MessagePopupInfo::kPlainButton}});
}

// Uses no member of the control, so a callback can still call it when the control is gone. The
// configuration is looked up by id, and an unknown id does nothing.
void InGameMenuControl::EnterNextStage(const std::string& stageId, bool payStamina) {
  if (const Ref<StageConfig> stage = GameConfigManager::Instance()->stageConfig[stageId]) {
    PlayerSaveManager::Instance()->EnterStage(*stage, payStamina, true);
  }
}

void InGameMenuControl::ShowSelectionBlock() {
  if (const auto squad = Panels().GetPanel<SelectedCharacterPanel>()) {
    Panels().ShowPanel(squad);
    // HideToggle and ForceShow reverse what the roster and the details do to the strip through
    // ShowToggle and ForceHide.
    squad->HideToggle();
    squad->ForceShow();
  }
  Panels().ShowPanel<CurrencyInfoPanel>();
}

void InGameMenuControl::OnSelectedCharacterResponded(UIPanel&, const UIEventArgs& args) {
  const auto& choice = args.As<SelectedCharacterUIEventArgs>();
  // The same tap means two things: with the roster open it puts the hero in or out of the team,
  // otherwise it opens the roster.
  if (Panels().IsPanelShowing<CharacterPanel>()) return AddToTeam(choice.characterId);
  if (const auto squad = Panels().GetPanel<SelectedCharacterPanel>()) squad->ShowToggle();
  Panels().ShowPanel<CharacterPanel>();
}

void InGameMenuControl::OnCharacterResponded(UIPanel&, const UIEventArgs& args) {
  const auto& choice = args.As<CharacterUIEventArgs>();
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  // Either button on a hero's card clears the "new" mark, whether the hero joins the team or is
  // only looked at.
  if (profile->IsNewCharacter(choice.characterId)) profile->RemoveNewCharacterFlag(choice.characterId);
  if (choice.buttonIdx == CharacterUIEventArgs::ButtonIdx::AddToTeam) return AddToTeam(choice.characterId);

  const Handle<CharacterInfoPanel> details = Panels().GetPanel<CharacterInfoPanel>();
  const Ref<CharacterSaveData> record = profile->characterData().Get(choice.characterId);
  // A hero without a saved record has no details to show.
  if (!details || !record) return;
  details->SetupCharacterInfo(record, true);
  Panels().ShowPanel(details);
  // Limit breaks and awakenings have no flow inside a stage.
  for (const Handle<Button> button : {details->limitbreakButton, details->awakenButton}) {
    if (button) button->object()->SetActive(false);
  }
  // The strip stays hidden after this until ShowSelectionBlock forces it back.
  if (const auto squad = Panels().GetPanel<SelectedCharacterPanel>()) squad->ForceHide();
}

void InGameMenuControl::OnCharacterInfoResponded(UIPanel&, const UIEventArgs& args) {
  const auto& choice = args.As<CharacterUIEventArgs>();
  using Choice = CharacterUIEventArgs::ButtonIdx;
  const Handle<CharacterPanel> roster = Panels().GetPanel<CharacterPanel>();
  switch (choice.buttonIdx) {
    case Choice::AddToTeam: return AddToTeam(choice.characterId);
    case Choice::Next:
      // The step to the next hero is left to the roster, so without that panel this and Previous
      // do nothing.
      if (roster) roster->ShowNextChar(choice.characterId);
      return;
    case Choice::Previous:
      if (roster) roster->ShowPreviousChar(choice.characterId);
      return;
    case Choice::LevelUp: return LevelUp(choice.characterId);
    default: return;
  }
}

void InGameMenuControl::LevelUp(const std::string& characterId) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  const Ref<CharacterSaveData> record = profile->characterData().Get(characterId);
  const Handle<CharacterInfoPanel> details = Panels().GetPanel<CharacterInfoPanel>();
  if (!record || !details) return;
  const Action<> toShop{this, &Self::ShowShopPanel};
  // Experience is tested before coins, so a player short of both hears about experience first.
  // Having exactly the amount needed is enough in both tests.
  if (profile->CharacterExp() < record->GetLevelupExpNeededAtLevel(1)) {
    Popups().ShowMessagePopup("msg_not_enough_char_fragments_title", "msg_not_enough_char_fragments", nullptr,
                              {{toShop, "go_to_shop_button", nullptr, MessagePopupInfo::kMainButton}}, nullptr, true);
    details->PlayCancelAnimation();
  } else if (profile->Coin() < record->GetLevelupCoinsNeededAtLevel(1)) {
    details->PlayCancelAnimation();
    Popups().ShowNotEnoughCurrencyMsg(CurrencyType::Coin, toShop);
  } else if (profile->LevelupCharacter(characterId, 1)) {
    details->PlayUpgradeAnimation(CharacterUIEventArgs::ButtonIdx::LevelUp,
                                  {this, [] {
                                     // The roster may be standing behind the details, and
                                     // reloading lets it show the hero's new level.
                                     if (const auto roster = Panels().GetPanel<CharacterPanel>()) roster->Reload();
                                   }});
  }
}

// Works as a switch: a selected hero leaves the team unless locked, and another one joins unless
// the team is full. A refusal brings a message, while an unknown id is ignored silently.
void InGameMenuControl::AddToTeam(const std::string& characterId) {
  if (!GameConfigManager::Instance()->characterConfig[characterId]) return;
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  // Membership is tested before the team's size, so that a hero can still be taken out of a full
  // team.
  if (profile->SelectedCharacters().Contains(characterId)) {
    if (!profile->IsLocked(characterId)) return profile->UnselectCharacter(characterId);
    ShowMessage("msgpopup_char_locked_title", "msgpopup_char_locked");
  } else {
    if (!profile->IsTeamFull()) return profile->SelectCharacter(characterId);
    ShowMessage("msgpopup_char_list_full_title", "msgpopup_char_list_full");
  }
}

}  // namespace tide
