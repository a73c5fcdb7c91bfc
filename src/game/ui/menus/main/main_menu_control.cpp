/*
 * Runs the main menu: the current mode decides which panels are shown, and the panels' responses
 * and events move the mode on. OnWake subscribes to them, and Initialize follows once ad mediation
 * is ready. SwitchOption is the full change of mode, with camera and panels, while SetCurrentMode
 * changes the mode alone. Panels being shown, hidden or closed come back through
 * UIPanelManagerOnPanelTriggerEvent, whose handlers add companion panels and find the way back.
 * UpdateStageData renews the flag behind the menu's story marks, so it runs before a return to the
 * main menu.
 */
#include "game/ui/menus/main/main_menu_control.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/startup/game_initialization.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/events/event_game_mode_manager.h"
#include "game/meta/events/game_mode_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/services/ads/mediation_api.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/characters/character_info_panel.h"
#include "game/ui/menus/characters/character_panel.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/main/game_mode_panel.h"
#include "game/ui/menus/main/main_option_panel.h"
#include "game/ui/menus/missions/daily_mission_popup.h"
#include "game/ui/menus/rewards/daily_reward_panel.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/ui/menus/stages/stage_info_panel.h"
#include "game/ui/menus/stages/stage_select_panel.h"
#include "game/ui/menus/title/title_panel.h"
#include "game/ui/menus/widgets/camera_movement_control.h"
#include "game/units/control/camera_gesture_control.h"

namespace tide {
namespace {

using enum MainMenuOptionEnum;

constexpr float kCameraMoveTime = 0.5f;
constexpr const char* kEndlessStage = "EndlessMap001";
constexpr const char* kIdleStage = "IdleMap";

PlayerSaveManager& Player() { return *PlayerSaveManager::Instance(); }
UIPanelManager& Panels() { return *UIPanelManager::Instance(); }

// A dynamic cast, so a panel of a derived type matches as well.
template <class T>
bool IsA(UIPanel& panel) {
  return dynamic_cast<T*>(&panel) != nullptr;
}

// Callers test the result, since an id from a save or a constant may have no row.
Ref<StageConfig> StageRow(const std::string& id) {
  return GameConfigManager::Instance()->stageConfig.GetDict().Get(id);
}

}  // namespace

REFLECT(MainMenuControl) {
  FIELD(showRandomMap);
  METHOD(ShowShopPackagePage);
  METHOD(TestGachaAnim);
}

void MainMenuControl::SetCurrentMode(MainMenuOptionEnum mode) {
  // Both modes are in place before ModeChanged goes out, so listeners already read the new one.
  // Setting the same mode twice makes lastMode_ equal to it, and the way back is lost.
  lastMode_ = std::exchange(currentMode_, mode);
  ModeChanged.SafeInvoke();
}

// Start.

void MainMenuControl::OnWake() {
  // This default is global and outlives the menu unless OnTeardown sets it back.
  Tweens::SetDefaultUnscaled(true);
  OstrelUtils::LogEvent("Recruit scene loaded");
  Super::OnWake();

  Panels().OnPanelTriggerEvent.Add(this, &Self::UIPanelManagerOnPanelTriggerEvent);
  const auto listen = [this](const char* panel, void (MainMenuControl::*handler)(UIPanel&, const UIEventArgs&)) {
    // A panel that is not found is skipped, so the menu also works where one of those named below
    // is absent.
    if (const Handle<UIPanel> found = Panels().GetPanel(panel)) found->OnResponded.Add(this, handler);
  };
  listen("MainOptionPanel", &Self::HandleOnMainOptionPanelResponded);
  listen("CurrencyInfoPanel", &Self::HandleOnCurrencyInfoPanelResponded);
  listen("GameModePanel", &Self::HandleOnGameModePanelResponded);
  listen("CharacterPanel", &Self::HandleOnCharacterPanelResponded);
  listen("CharacterInfoPanel", &Self::HandleOnCharacterInfoPanelResponded);
  listen("StageInfoPanel", &Self::HandleOnStageInfoPanelResponded);
  listen("StageSelectPanel", &Self::HandleOnStageSelectPanelResponded);
  listen("SelectedCharacterPanel", &Self::HandleOnSelectedCharacterPanelResponded);
  listen("DailyRewardPanel", &Self::HandleOnDailyRewardPanelResponded);
  listen("ResearchPanel", &Self::HandleOnResearchPanelResponded);
  ShopManager::Instance()->onPackageReloaded.Add(this, &Self::HandleOnFeaturePackageReloaded);
  TutorialManager::Instance()->OnTutorialEnded.Add(this, [this](TutorialManager&) { HandleOnTutorialEnded(); });

  // Comes after all the subscriptions: Initialize shows panels, and their events need the handlers
  // above. If mediation is not ready yet, the menu waits for its event.
  if (GameInitialization::MediationInitialized()) {
    Initialize();
  } else {
    MediationAPI::Instance()->DidInit.Add(this, &Self::OnMediationInitialized);
  }
}

void MainMenuControl::OnFirstFrame() {
  // Ads are not reloaded until the player has passed the tutorial.
  if (Player().TutorialPassed()) OstrelMediationManager::Instance()->ReloadAd(false);
}

void MainMenuControl::OnTeardown() {
  // The menus' tweens ignore the pause; a stage's must not.
  Tweens::SetDefaultUnscaled(false);
  // The managers may go before this object does, so they are asked for only if they still exist.
  if (TutorialManager::Exists()) TutorialManager::Instance()->OnTutorialEnded.RemoveAll(this);
  if (ShopManager::Exists()) ShopManager::Instance()->onPackageReloaded.RemoveAll(this);
  MediationAPI::Instance()->DidInit.RemoveAll(this);
  if (UIPanelManager::Exists()) Panels().OnPanelTriggerEvent.RemoveAll(this);
  Super::OnTeardown();
}

void MainMenuControl::OnMediationInitialized(MediationAPI&, const MediationInitEventArgs&) {
  // Only the first readiness starts the menu.
  MediationAPI::Instance()->DidInit.RemoveAll(this);
  Initialize();
}

// Shows a message without an action of the caller's; Offer is the variant whose button runs one.
void MainMenuControl::Say(const std::string& title, const std::string& message) {
  PopupManager::Instance()->ShowMessagePopup(title, message, nullptr, nullptr, true);
}

void MainMenuControl::Offer(const std::string& title, const std::string& message, const std::string& button,
                            Action<> action) {
  PopupManager::Instance()->ShowMessagePopup(title, message, nullptr, button, action);
}

void MainMenuControl::Initialize() {
  OstrelUtils::LogEvent("Recruit scene initialize start");
  PlayerSaveData& profile = *Player().playerSave();
  // A save can name stages that the config no longer has. Their ids are dropped before the menu is
  // built.
  for (const StageCategory category : profile.lastPlayingStageIdsByCategory.Keys()) {
    if (!StageRow(profile.lastPlayingStageIdsByCategory.At(category))) {
      profile.lastPlayingStageIdsByCategory.Remove(category);
    }
  }
  if (!StageRow(profile.lastPlayingStageId)) profile.lastPlayingStageId.clear();
  // Has to come before BackToMainMenu, which sets the story marks from the flag renewed here.
  UpdateStageData(false, true);
  BackToMainMenu();
  OstrelUtils::LogEvent("Recruit scene initialize end");
}

// Modes.

void MainMenuControl::BackToMainMenu() {
  // Cleared first, so that the main menu is not entered with stage selection still marked as going
  // on.
  Player().StageSelecting = false;
  SwitchOption(MainMenu);
  HandleMainMenuPopup();
}

void MainMenuControl::SwitchOption(MainMenuOptionEnum mode, const std::string& id) {
  // The mode changes before the panels do, because the handlers of panel events read currentMode_
  // and would otherwise act for the mode being left.
  SetCurrentMode(mode);
  MoveMainCam(mode);
  Panels().CloseAllPanels({Panels().GetPanel("CurrencyInfoPanel"), Panels().GetPanel<MainOptionPanel>()});

  switch (mode) {
    case MainMenu: {
      if (const Handle<TitlePanel> title = Panels().GetPanel<TitlePanel>()) Panels().HidePanel(title->object()->name());
      Panels().ShowPanel("CurrencyInfoPanel");
      if (const Handle<MainOptionPanel> options = Panels().GetPanel<MainOptionPanel>()) {
        // Stage and story marks share one flag, which is as fresh as the last call of
        // UpdateStageData.
        options->SetMarkStageNoti(anyNewStoryStage);
        options->SetMarkNewStoryNoti(anyNewStoryStage);
        options->SetMarkNewEventNoti(false);
        options->SetMarkCharacterNoti(AnyCharacterNewOrUpgradeable());
        options->SetMarkNewShopItemNoti(ShopManager::Instance()->freePackage);
        // The options open on their plain page. Callers that want the game modes open call
        // ShowGameMode after SwitchOption.
        options->HideGameMode();
        Panels().ShowPanel(options);
      }
      break;
    }
    // Both modes open the same panel. They differ when it closes, where the mode decides whether
    // the squad panel stays.
    case Team:
    case Characters: Panels().ShowPanel("CharacterPanel"); break;
    case Shop: Panels().ShowPanel("ShopPanel"); break;
    case Story: Panels().ShowPanel("StageSelectPanel"); break;
    case MainMenuOptionEnum::Event:
    case TimedEvent: {
      // The list is set before the panel is shown, since showing it builds the cells from that
      // list.
      if (const Handle<GameModePanel> modes = Panels().GetPanel<GameModePanel>()) {
        if (mode == MainMenuOptionEnum::Event) {
          modes->SetGameModeList(GameModeManager::Instance()->todayDailyEventStages(), GameModePanelType::Daily);
        } else {
          modes->SetGameModeList(EventGameModeManager::Instance()->GetPickedTimedEventGameMode(),
                                 GameModePanelType::TimeEvent);
        }
        Panels().ShowPanel(modes);
      }
      break;
    }
    case Idle:
      // This mode has no panel of its own; the player is asked about its one stage directly.
      if (const Ref<StageConfig> idle = StageRow(kIdleStage)) AskToEnter(idle);
      break;
    case Endless: ShowEndlessStages(); break;
    case Setting: ShowSettingsPopup(); break;
    case DailyReward:
      // An empty id and the default id both mean the ordinary daily reward; any other id names an
      // event's.
      if (id.empty() || id == DailyRewardManager::DEFAULT_DAILY) {
        ShowDailyReward();
      } else {
        ShowEventDailyReward(id);
      }
      break;
    case Research: Panels().ShowPanel("ResearchPanel"); break;
    case DailyMission: {
      const Handle<DailyMissionPopup> popup = PopupManager::Instance()->ShowPopup<DailyMissionPopup>();
      // A popup raises no panel close event here, so its own hiding leads back to the main menu.
      if (popup) popup->OnPopupHide({this, [this] { SwitchOption(MainMenu); }});
      break;
    }
    default: break;
  }
}

void MainMenuControl::ShowEndlessStages() {
  const Ref<StageConfig> endless = StageRow(kEndlessStage);
  // Asking for the progress would give an empty record, so the record itself is looked for.
  if (!Player().stageProgressData().Contains(kEndlessStage)) {
    // Without a record the stage has not been played yet, and the player goes straight to the
    // question about entering. Later visits get the list of the group's stages.
    if (endless) AskToEnter(endless);
    return;
  }
  if (!endless) return;
  int selectedIndex = 0;
  // The call also fills selectedIndex, so it has to come before ShowEventStageInfo reads it.
  List<Ref<StageProgressData>> stages = StagesOfGroup(endless->groupId, selectedIndex);
  if (const Handle<StageInfoPanel> info = Panels().GetPanel<StageInfoPanel>()) {
    info->ShowEventStageInfo(std::move(stages), selectedIndex, false, Player().IsNewStage(endless->groupId));
  }
}

List<Ref<StageProgressData>> MainMenuControl::StagesOfGroup(const std::string& groupId, int& selectedIndex) {
  List<Ref<StageProgressData>> progress;
  selectedIndex = 0;
  for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->GetStagesWithGroupId(groupId)) {
    // A stage without progress yields an empty record, so every stage of the group has its place
    // in the list.
    const Ref<StageProgressData> data = Player().GetStageProgressData(stage->id);
    progress.Add(data);
    // The highest cleared difficulty counts, rounded down: cleared stages of 1 and 2 give 2, and
    // with nothing cleared the index stays 0.
    if (data->cleared) selectedIndex = std::max(selectedIndex, FloorToInt(stage->difficulty));
  }
  return progress;
}

void MainMenuControl::StartGachaMode() {
  // The mode before the shop is kept across the gacha. Coming from MainMenu, the path Shop, Gacha,
  // Shop still ends with lastMode_ at MainMenu, which is where closing the shop leads.
  const MainMenuOptionEnum last = lastMode_;
  SetCurrentMode(Gacha);
  lastMode_ = last;
}

void MainMenuControl::EndGachaMode() {
  // Without this lastMode_ would be Gacha, and closing the shop would switch back to it.
  const MainMenuOptionEnum last = lastMode_;
  SetCurrentMode(Shop);
  lastMode_ = last;
}

void MainMenuControl::TestGachaAnim() {
  // The currency bar is out of the way while the reward plays; the callback at the end shows it
  // again.
  Panels().HidePanel("CurrencyInfoPanel");
  GameReward reward({CurrencyType::CharacterPoint, 1000});
  reward.itemId = "charbaldy";
  reward.isNew = true;
  PopupManager::Instance()->ShowGachaRewardPopup(
      {reward}, nullptr, false, nullptr, {this, [] { UIPanelManager::Instance()->ShowPanel("CurrencyInfoPanel"); }});
}

bool MainMenuControl::AnyCharacterNewOrUpgradeable() {
  // Either is enough: a character not looked at yet, or one that can be upgraded.
  return !Player().playerSave()->newCharacterFlags.empty() || !Player().upgradeableCharacterFlags().empty();
}

void MainMenuControl::EnterStage(const StageConfig& stage, bool needStamina) {
  // The gesture camera is switched on before the stage is entered. A scene without the control or
  // its camera just goes on.
  if (CameraGestureControl::Exists() && CameraGestureControl::Instance()->camera) {
    CameraGestureControl::Instance()->camera->SetEnabled(true);
  }
  Player().EnterStage(stage, needStamina, true);
}

void MainMenuControl::AskToEnter(Ref<StageConfig> stage) {
  // A mode that its card enters straight away asks first, as the energy is spent once the stage begins.
  if (stage->playCost <= 0) return EnterStage(*stage, true);
  PopupManager& popups = *PopupManager::Instance();
  // Tested before the question, so that nobody is asked to confirm a price they cannot pay.
  if (Player().Stamina() < stage->playCost) {
    popups.ShowMessagePopup("msg_not_enough_stamina_title", "msg_not_enough_stamina", nullptr, nullptr, true);
    return;
  }
  // The stage is captured by value, because the answer comes after this call has returned.
  const Action<> sail{this, [this, stage] { EnterStage(*stage, true); }};
  // Declining puts the mode back, as SwitchOption had already set it to the one that asked.
  const Action<> stay{this, [this] { SetCurrentMode(MainMenu); }};
  popups.ShowMessagePopup(stage->displayName(),
                          Format(LocalizationManager::Localize("msg_mode_takes_energy"), stage->playCost), nullptr,
                          {{sail, "mode_sail", UIResourceManager::Instance()->GetCurrencyIcon(CurrencyType::Stamina),
                            MessagePopupInfo::kMainButton},
                           {stay, "msg_not_now", nullptr, MessagePopupInfo::kPlainButton}},
                          stay, false);
}

void MainMenuControl::ShowSettingsPopup() {
  const Handle<SettingsPopup> popup =
      PopupManager::Instance()->ShowPopup<SettingsPopup>("SettingsPopup", MakeRef<SettingsPopupInfo>());
  // Like the daily missions, the settings are a popup, so the way back hangs on its hiding and not
  // on a panel event.
  if (popup) popup->OnPopupHide({this, [this] { SwitchOption(MainMenu); }});
}

// The camera.

void MainMenuControl::MoveMainCam(MainMenuOptionEnum mode) {
  // A tween still running on the gesture camera is ended first, as it would pull against the
  // movement started below.
  if (CameraGestureControl::Exists() && CameraGestureControl::Instance()->camera) {
    Tweens::Kill(CameraGestureControl::Instance()->camera->object());
  }
  if (!CameraMovementControl::Exists()) return;
  // Story and Event use the "Stage" position; every other mode uses "Main".
  CameraMovementControl::Instance()->MoveCamera(mode == Story || mode == MainMenuOptionEnum::Event ? "Stage" : "Main",
                                                kCameraMoveTime);
}

// Panels shown and closed.

void MainMenuControl::UIPanelManagerOnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type) {
  // One entry for the three kinds of event handled here; other kinds pass without effect.
  if (type == UIPanelEventType::Show) HandleOnShowPanel(panel);
  if (type == UIPanelEventType::Close) HandleOnClosePanel(panel);
  if (type == UIPanelEventType::Hide) HandleOnHidePanel(panel);
}

void MainMenuControl::HandleOnShowPanel(UIPanel& panel) {
  const Handle<SelectedCharacterPanel> squad = Panels().GetPanel<SelectedCharacterPanel>();
  if (IsA<StageSelectPanel>(panel) || IsA<StageInfoPanel>(panel)) {
    if (squad) {
      // The squad panel's own show event matches none of the branches here, so showing it from
      // this handler starts no loop.
      Panels().ShowPanel(squad);
      // The toggle is hidden beside the stage panels and shown again beside the character panel
      // below. ForceShow follows in both cases.
      squad->HideToggle();
      squad->ForceShow();
    }
    Panels().HidePanel<MainOptionPanel>();
    // The camera goes by the panel, not the mode, so the info of an endless stage gets the stage
    // view as well.
    MoveMainCam(Story);
  } else if (IsA<CharacterPanel>(panel)) {
    if (squad) {
      Panels().ShowPanel(squad);
      squad->ShowToggle();
      squad->ForceShow();
    }
  } else if (IsA<GameModePanel>(panel)) {
    Panels().HidePanel<MainOptionPanel>();
  }
  // The bar's own showing needs nothing more: it is on top already.
  if (panel.object()->name() != "CurrencyInfoPanel") Panels().ShowPanel("CurrencyInfoPanel");
}

bool MainMenuControl::CoversMainOptions(UIPanel& panel) {
  // These are the panels for which HandleOnShowPanel hides the main options. A new one has to be
  // added there, here and in the test in HandleOnHidePanel.
  return IsA<GameModePanel>(panel) || IsA<StageSelectPanel>(panel) || IsA<StageInfoPanel>(panel);
}

void MainMenuControl::HandleOnHidePanel(UIPanel& panel) {
  // The panels that hide the main option panel may also go without the player's close, as a mode switch closes
  // everything; the menu comes back once the last of them is gone.
  if (!CoversMainOptions(panel)) return;
  // Closing the stage info over the stage selection, for instance, must not bring the options up
  // while the selection is still showing.
  if (Panels().IsPanelShowing<GameModePanel>() || Panels().IsPanelShowing<StageSelectPanel>() ||
      Panels().IsPanelShowing<StageInfoPanel>()) {
    return;
  }
  const Handle<MainOptionPanel> options = Panels().GetPanel<MainOptionPanel>();
  // Tested so that options already showing, as after SwitchOption(MainMenu), are not shown a
  // second time.
  if (options && !Panels().IsPanelShowing<MainOptionPanel>()) Panels().ShowPanel(options);
}

void MainMenuControl::HandleOnClosePanel(UIPanel& panel) {
  const Handle<SelectedCharacterPanel> squad = Panels().GetPanel<SelectedCharacterPanel>();
  const Handle<MainOptionPanel> options = Panels().GetPanel<MainOptionPanel>();
  if (IsA<CharacterPanel>(panel)) {
    // Closing the panel counts as having seen the new characters. The flags go first, as the mark
    // on the next line is worked out from them.
    Player().RemoveAllNewCharacterFlags();
    if (options) options->SetMarkCharacterNoti(AnyCharacterNewOrUpgradeable());
    // In these modes the squad panel belongs to what lies beneath, so it stays and only loses its
    // toggle.
    if (HasAnyFlag(currentMode_, ModeWithSelectedCharPanelShown)) {
      if (squad) {
        squad->HideToggle();
        squad->ForceShow();
      }
    } else {
      Panels().HidePanel<SelectedCharacterPanel>();
      // The mode alone is enough, since the character panel is not one of those that hide the main
      // options.
      SetCurrentMode(MainMenu);
    }
  } else if (IsA<GameModePanel>(panel)) {
    // Renewed before SwitchOption, which copies the new-stage flag into the menu's marks.
    UpdateStageData(false, true);
    SwitchOption(MainMenu);
    // SwitchOption has just folded the game modes away. Opening them again puts the player back
    // where this panel was chosen.
    if (options) options->ShowGameMode();
  } else if (panel.object()->name() == "ShopPanel") {
    // Here the shop was opened over another screen without changing the mode, so only the camera
    // has to return.
    if (currentMode_ == MainMenuOptionEnum::Event || currentMode_ == Story) return MoveMainCam(currentMode_);
    // These two modes are only marked as current again, while any other goes through the full
    // switch. A shop opened from the main menu has lastMode_ at MainMenu and rebuilds that.
    if (lastMode_ == Research || lastMode_ == Team) {
      SetCurrentMode(lastMode_);
    } else {
      SwitchOption(lastMode_);
    }
    ReloadFeaturedPackage();
  } else if (IsA<StageInfoPanel>(panel)) {
    // Limits set for the chosen stage end with its info panel, whichever way the player goes on
    // from here.
    Player().ResetStageSpecificLimit();
    if (squad) squad->RemoveSlotLimit();
    // Endless stages open without the stage selection beneath, so closing their info leads back to
    // the main menu with the game modes open.
    if (currentMode_ == Endless) {
      Panels().HidePanel<SelectedCharacterPanel>();
      SwitchOption(MainMenu);
      if (options) options->ShowGameMode();
    } else if (Panels().IsPanelShowing<StageSelectPanel>()) {
      // The selection is still there and keeps the squad panel; it only has to let go of the
      // stage.
      Panels().GetPanel<StageSelectPanel>()->DiselectCurrent();
    } else {
      Panels().HidePanel<SelectedCharacterPanel>();
    }
  } else if (IsA<StageSelectPanel>(panel)) {
    // Nothing beneath needs the squad any more. The rest is the same way back as from the game
    // mode panel.
    Panels().HidePanel<SelectedCharacterPanel>();
    UpdateStageData(false, true);
    SwitchOption(MainMenu);
    if (options) options->ShowGameMode();
  } else if (IsA<CharacterInfoPanel>(panel)) {
    // The info panel was opened from the character list, so the list, the squad and the currency
    // bar come back together.
    Panels().ShowPanel<CharacterPanel>();
    Panels().ShowPanel<SelectedCharacterPanel>();
    Panels().ShowPanel("CurrencyInfoPanel");
  } else if (IsA<DailyRewardPanel>(panel) || IsA<EventDailyRewardPanel>(panel)) {
    SetCurrentMode(MainMenu);
  }
}

// The story overview.

Ref<StageProgressData> MainMenuControl::UpdateStageData(bool /*lastStageUnlocked*/, bool updateUI) {
  // Works in passes: group the progress by season and find the latest one, sort each season, then
  // pick the furthest revealed stage. The flag starts from false, so it drops once no unlocked
  // stage is new.
  anyNewStoryStage = false;
  Map<std::string, List<Ref<StageProgressData>>> seasons;
  std::string latestSeason;
  // Below every valid order, so a season of order 0 can still become the latest.
  int latestOrder = -1;
  for (const std::string& id : Player().stageProgressData().Keys()) {
    const Ref<StageProgressData> progress = Player().stageProgressData().Get(id);
    const Ref<StageConfig> stage = progress ? progress->stageConfig() : nullptr;
    if (!stage) {
      Log::Error("Stage config not found: " + id);
      continue;
    }
    if (progress->unlocked && Player().IsNewStage(stage->id)) anyNewStoryStage = true;
    // Only available stages of type Normal that belong to a group count towards the seasons.
    if (!stage->available || stage->groupId.empty() || stage->type != StageType::Normal) continue;
    seasons[stage->groupId].Add(progress);
    // Seasons with progress in orders 0 and 2 make the one of order 2 the latest, whichever comes
    // first in the map.
    if (const int order = StageDataManager::GetSeasonOrder(stage->groupId); order > latestOrder) {
      latestOrder = order;
      latestSeason = stage->groupId;
    }
  }
  // With no story progress at all the view opens on the season with the lowest order in the
  // config: of 3, 1 and 2 that is 1.
  if (seasons.empty()) {
    std::optional<int> firstOrder;
    for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues()) {
      const int order = StageDataManager::GetSeasonOrder(stage->groupId);
      if (!firstOrder || order < *firstOrder) firstOrder = order;
    }
    latestSeason = firstOrder ? StageDataManager::GetSeasonGroupId(*firstOrder) : "";
    if (latestSeason.empty()) Log::Error("Last season id empty!");
  }

  Ref<StageProgressData> lastStage;
  for (auto& [season, list] : seasons) {
    // The lists were filled in the order of the progress keys, not of the stages. Every entry has
    // a stage config here, as those without one were skipped above.
    list.Sort([](const Ref<StageProgressData>& a, const Ref<StageProgressData>& b) {
      return a->stageConfig()->stageOrder < b->stageConfig()->stageOrder;
    });
  }
  // A season that has no progress holds no stage to pick.
  for (const Ref<StageProgressData>& progress : seasons.Get(latestSeason)) {
    // Stages not revealed yet are passed over. If orders 1 to 3 are revealed and 4 is not, 3 is
    // picked; if none is revealed, the result is null.
    if (!progress->revealed) continue;
    if (!lastStage || progress->stageConfig()->stageOrder > lastStage->stageConfig()->stageOrder) lastStage = progress;
  }
  if (updateUI) {
    // The panel gets the seasons together with the picked stage, which may be null, so it must
    // cope with a season without one.
    if (const Handle<StageSelectPanel> select = Panels().GetPanel<StageSelectPanel>()) {
      select->UpdateUI(latestSeason, lastStage, seasons, showRandomMap, Player().StoryToken());
    }
  }
  return lastStage;
}

}  // namespace tide
