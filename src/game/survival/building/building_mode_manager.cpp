/*
 * Runs build mode from entry to exit. EnterBuildMode pauses the stage, takes over selection and
 * camera and shows the panel, and ExitBuildMode puts all of this back. In between, StartBuild
 * makes a marker for the chosen building, taps on the floor move it, and HandleOnConfirmBuild
 * leads to Build, which pays for a site in Construction mode and reports the position in both
 * modes. In Construction mode the same marker stays for the next building until no worker is free.
 */
#include "game/survival/building/building_mode_manager.h"

#include "engine/nav/navigation.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "game/core/global_var.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/survival/building/facility_marker.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/survival/facilities/construction.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/building/building_mode_panel.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/facility_marker_hud_control.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {

// A height of -1 means that no marker position is remembered. Snapped markers stand at height 0,
// so a real position can't be taken for it.
constexpr Vec3 kNoMarkerPosition{0, -1, 0};
constexpr char kNoWorkerMessage[] = "msg_not_enough_worker";

void Tell(const std::string& messageKey) { PopupManager::Instance()->ShowMessagePopup("", messageKey); }

void Ask(const std::string& messageKey, MessagePopupInfo::Buttons buttons) {
  PopupManager::Instance()->ShowMessagePopup("", messageKey, nullptr, std::move(buttons), nullptr, false);
}

template <class Panel>
Handle<Panel> FindPanel() {
  return UIPanelManager::Exists() ? UIPanelManager::Instance()->GetPanel<Panel>() : nullptr;
}

}  // namespace

REFLECT(BuildingModeManager) {
  FIELD(facilityMarkerTemplate);
  FIELD(gridProjector);
  FIELD(gridProjectorMaterial);
}

void BuildingModeManager::SingletonInitialize() {
  // The panel stays null until this routine has run, and the interface methods do nothing while it
  // is null.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&BuildingModeManager::OnStageSaveLoaded>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity);
  if (gridProjector) {
    // The object is made active once and stays so. From here on the grid is shown and hidden
    // through the renderer's enabled flag alone.
    gridProjector->object()->SetActive(true);
    gridProjector->SetEnabled(false);
  }
  EntityManager& registry = *EntityManager::Instance();
  // The same handler serves both events with +1 and -1, which keeps constructionCount_ current.
  // The worker check doesn't read that count; it counts the sites in the registry through
  // GetConstructions.
  registry.EntityCreated.Add(this, [this](const EntityEventArgs& args) { CountConstruction(args, 1); });
  registry.EntityDisappearing.Add(this, [this](const EntityEventArgs& args) { CountConstruction(args, -1); });
}

void BuildingModeManager::OnTeardown() {
  // At shutdown the save manager may already have gone, and then there is nothing to unregister
  // from.
  if (!StageSaveManager::Exists()) return;
  StageSaveManager::Instance()->RemoveSaveRestoreRoutine({this, &BuildingModeManager::OnStageSaveLoaded});
}

void BuildingModeManager::OnStageSaveLoaded() {
  buildingModePanel_ = FindPanel<BuildingModePanel>();
  if (gridProjector) FitGridOverlay();
}

// Construction sites.

void BuildingModeManager::CountConstruction(const EntityEventArgs& args, int change) {
  if (!args.entity->IsConstruction()) return;
  constructionCount_ += change;
  ConstructionCountUpdated.SafeInvoke();
}

List<Handle<Construction>> BuildingModeManager::GetConstructions() const {
  return EntityManager::Instance()->configIdLookup()[GlobalVar::SpecialConfigIds::Construction].Select(
      [](Handle<Entity> site) { return site->GetComponent<tide::Construction>(); });
}

bool BuildingModeManager::IsAnyWorkerFree() const {
  const Ref<EntityConfig> base = StageDataManager::Instance()->CurrentBaseConfig();
  // Each site keeps one worker busy. With a workerQuantity of 2, one site leaves a worker free (1
  // < 2) and a second does not (2 < 2 fails). Without a base config the answer is no.
  return base && GetConstructions().count() < base->GetParameters<EntityConfig::BaseStationParams>()->workerQuantity;
}

bool BuildingModeManager::CanConfirmPosition() const {
  // Transform mode creates no site, so it needs no free worker.
  return buildingMode_ == BuildingMode::Transform || IsAnyWorkerFree();
}

bool BuildingModeManager::ValidateBuildingConfig(const BuildingConfig& config, std::string& failMsg) const {
  const bool affordable = SurvivalMainCamp::Instance()->IsIngredientsEnough(config);
  // Written on success as well, so that a message from an earlier call can't remain in the
  // caller's string.
  failMsg = affordable ? "" : "msg_not_enough_materials_building";
  return affordable;
}

// Entering and leaving.

void BuildingModeManager::EnterBuildMode(BuildingMode mode, Ref<BuildingConfig> buildingConfig,
                                         const Colliders& ignoreColliders,
                                         const List<Handle<NavMeshColliderCut>>& ignoreColliderCuts) {
  // Leaves a mode that is still on before anything is saved. Otherwise the overlap size of 0 set
  // further down would be stored as the original one and kept after the exit.
  ExitBuildMode();
  on_ = true;
  buildingMode_ = mode;
  pause_.Take();
  TriggerManager::Instance()->Stop();

  SelectionManager& selection = *SelectionManager::Instance();
  if (mode == BuildingMode::Construction) {
    // The copy has to be taken before the deselection empties the list. Transform mode leaves the
    // selection alone, so the saved list stays empty and the exit selects nothing.
    selectedEntitiesTargetBeforeBuild_ = selection.selectedEntities;
    selection.DeselectAllEntities();
  }
  // Has to come before ShowInterface, because RefreshPanel passes this list to the panel.
  constructions_ = GetConstructions();
  selection.SetSelectionMode(SelectionMode::Building);
  CameraGestureControl& gestures = *CameraGestureControl::Instance();
  gestures.OnTouchObject.Add(this, &BuildingModeManager::HandleOnTouchObject);
  originalSelectOverlapsize_ = std::exchange(gestures.cameraGestureSettings.SelectOverlapSize, 0);
  ShowInterface();

  // Keeps just the cuts that are enabled now, so that the exit doesn't switch on one that was off
  // before.
  colliderCuts_ = ignoreColliderCuts.Where([](Handle<NavMeshColliderCut> cut) { return cut && cut->enabled(); });
  // The cuts go off before StartBuild, since the marker tests the navmesh as soon as it is placed,
  // and the building's own hole would count against it.
  SetColliderCutsEnabled(false);
  // Transform mode starts with its marker at once and so needs a config that isn't null.
  // Construction mode ignores the config and waits for a choice in the panel.
  if (mode == BuildingMode::Transform) StartBuild(std::move(buildingConfig), ignoreColliders);
  if (gridProjector) gridProjector->SetEnabled(true);
}

void BuildingModeManager::ExitBuildMode() {
  // The flag is cleared before the rest runs, so a second call made while leaving, for example
  // from a panel event, returns here.
  if (!std::exchange(on_, false)) return;
  ResetPointCache();
  HideInterface();
  SelectionManager::Instance()->SetSelectionMode(SelectionMode::Normal);
  pause_.Release();
  TriggerManager::Instance()->Restart();

  CameraGestureControl& gestures = *CameraGestureControl::Instance();
  gestures.OnTouchObject.RemoveAll(this);
  gestures.cameraGestureSettings.SelectOverlapSize = originalSelectOverlapsize_;
  RemoveMarker();
  // Forgotten at the exit, so the first marker of the next visit looks for a valid place again.
  lastMarkerPos_ = kNoMarkerPosition;

  // The entities were selected before the mode began and may have disappeared since, hence the
  // test of each handle. The exchange empties the list for the next visit.
  for (const Handle<Entity>& entity : std::exchange(selectedEntitiesTargetBeforeBuild_, {})) {
    if (entity) SelectionManager::Instance()->SelectEntity(entity, false, false);
  }
  // Has to run before the list is cleared, or the cuts would stay off for good.
  SetColliderCutsEnabled(true);
  colliderCuts_.clear();
  if (gridProjector) gridProjector->SetEnabled(false);
}

void BuildingModeManager::SetColliderCutsEnabled(bool enabled) {
  for (const Handle<NavMeshColliderCut>& cut : colliderCuts_) {
    if (!cut) continue;
    cut->SetEnabled(enabled);
    cut->ForceUpdate();
  }
  // One flush after the loop covers all the cuts. It is here because StartBuild asks about the
  // navmesh right after the cuts are switched off.
  Navigation::FlushCuts();
}

// The panel, which a stage without an interface lacks.

void BuildingModeManager::ShowInterface() {
  if (!buildingModePanel_) return;
  BuildingModePanel& panel = *buildingModePanel_;
  panel.EnableBuildingSelectView = buildingMode_ == BuildingMode::Construction;
  panel.OnTriggerEvent.Add(this, &BuildingModeManager::OnPanelEvent);
  panel.OnResponded.Add(this, &BuildingModeManager::HandleOnBuildingModePanelResponded);
  panel.OnClickSelectedBuilding().Add(this, &BuildingModeManager::HandleOnClickSelectedBuilding);
  RefreshPanel();
  UIPanelManager::Instance()->ShowPanel(buildingModePanel_);

  const Handle<GameInfoPanel> infoBar = FindPanel<GameInfoPanel>();
  if (infoBar) infoBar->HideSideButtons(true);
  // The panels in the list are the ones that stay in view. HideInterface brings the others back
  // with ShowAllPanel.
  UIPanelManager::Instance()->HideAllPanel({buildingModePanel_, FindPanel<EntityHudPanel>(), infoBar});
}

void BuildingModeManager::HideInterface() {
  if (!buildingModePanel_) return;
  if (const Handle<GameInfoPanel> infoBar = FindPanel<GameInfoPanel>()) infoBar->HideSideButtons(false);
  UIPanelManager::Instance()->ShowAllPanel();
  BuildingModePanel& panel = *buildingModePanel_;
  panel.HideContent();
  panel.OnTriggerEvent.RemoveAll(this);
  panel.OnResponded.RemoveAll(this);
  panel.OnClickSelectedBuilding().RemoveAll(this);
}

void BuildingModeManager::RefreshPanel() {
  // Uses the panel without a test, so callers make sure that there is one.
  buildingModePanel_->SetBuildModeData(StageDataManager::Instance()->CurrentBaseConfig(), SurvivalMainCamp::Instance(),
                                       constructions_);
}

void BuildingModeManager::OnPanelEvent(UIPanelEventType type) {
  if (type == UIPanelEventType::Close) ExitBuildMode();
}

// Choosing a building.

void BuildingModeManager::HandleOnBuildingModePanelResponded(const UIEventArgs& response) {
  const auto& choice = response.As<BuildingModeEventArgs>();
  if (choice.controlAction == BuildingModePanel::UIControlAction::Build) {
    ChooseBuilding(choice.selectedConfig);
  } else if (currentFacilityMarker_) {
    // Responses other than Build move the camera back to the marker, which may have been scrolled
    // out of view.
    CameraGestureControl::Instance()->FocusPosition(currentFacilityMarker_->position());
  }
}

void BuildingModeManager::ChooseBuilding(const Ref<BuildingConfig>& config) {
  std::string failMsg;
  // The tests run in the order of level, workers and materials, and the player hears of the first
  // failure alone. At base level 2 a building of level 3 fails here (2 < 3), while one of level 2
  // goes on to the worker test.
  if (StageDataManager::Instance()->BaseLevel() < config->level) {
    Ask("msg_base_required_level_building", {{{this, &BuildingModeManager::OfferBaseUpgrade}, "btn_go_levelup"}});
  } else if (!IsAnyWorkerFree()) {
    Tell(kNoWorkerMessage);
  } else if (!ValidateBuildingConfig(*config, failMsg)) {
    Tell(failMsg);
  } else {
    if (buildingModePanel_) buildingModePanel_->HideBuildingSelectView();
    StartBuild(config);
  }
}

void BuildingModeManager::OfferBaseUpgrade() {
  // The mode is left first, because it holds the pause and keeps other panels hidden, which would
  // otherwise go on behind the popup.
  ExitBuildMode();
  InGameMenuControl::Instance()->ShowFacilityPopup(EntityManager::Instance()->BaseStation(), false, false);
}

// Placing.

bool BuildingModeManager::StartBuild(Ref<BuildingConfig> buildingConfig, const Colliders& ignoreColliders) {
  // There is one marker at a time, so the previous one goes before the new one is made.
  RemoveMarker();
  selectedBuildingConfig_ = buildingConfig;
  if (buildingModePanel_) buildingModePanel_->SetSelectedBuilding(buildingConfig);
  const Vec2 screenCenter = Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / 2;
  const Vec3 start = CameraGestureControl::Instance()->CalculateFloorWorldPosition(screenCenter);

  const Handle<FacilityMarker> marker = currentFacilityMarker_ = Instantiate(facilityMarkerTemplate);
  // Config, ignored colliders and dimensions all have to be set before SetPosition below, which
  // tests the cells with them.
  marker->SetBuildingConfig(buildingConfig, GameConfigManager::Instance()->entityConfig[buildingConfig->metadataId]);
  marker->SetIgnoreColliders(ignoreColliders);
  marker->SetDimensions(buildingConfig->Dimension(), GRID_SIZE);

  FacilityMarkerHudControl& hud = *marker->GetComponentInChildren<FacilityMarkerHudControl>();
  hud.FacilityMarker = marker;
  hud.OnCancel = {this, &BuildingModeManager::HandleOnCancelBuild};
  hud.OnConfirm = {this, &BuildingModeManager::HandleOnConfirmBuild};
  hud.OnReturn = {this, &BuildingModeManager::HandleOnReturn};
  hud.OnEntityCreated();

  // The search for a valid place runs while no position is remembered. Once the player has gone
  // back to the list during this visit, the marker takes the middle of the screen as it is, valid
  // or not.
  marker->SetPosition(start, lastMarkerPos_.y == kNoMarkerPosition.y);
  ResetPointCache();
  return true;
}

void BuildingModeManager::HandleOnTouchObject(Handle<SceneObject> touched, GestureType gesture, Vec3 point, Vec2) {
  if (gesture == GestureType::Tapped && currentFacilityMarker_ && touched && GameUtils::IsFloor(touched)) {
    // No search here: the marker goes to the tapped cell even if it can't be built on, and shows
    // that by its materials.
    currentFacilityMarker_->SetPosition(point, false);
  }
}

void BuildingModeManager::HandleOnClickSelectedBuilding() {
  // Read before RemoveMarker, which destroys the object that holds the position.
  if (currentFacilityMarker_) lastMarkerPos_ = currentFacilityMarker_->position();
  RemoveMarker();
  if (buildingModePanel_) buildingModePanel_->ShowBuildingSelectView();
}

void BuildingModeManager::HandleOnCancelBuild() {
  // Cancelling is the one way out that clears the chosen config. After other exits it can still be
  // read.
  selectedBuildingConfig_ = nullptr;
  ExitBuildMode();
}

void BuildingModeManager::RemoveMarker() {
  // The member is cleared before the marker is taken apart, so code that runs meanwhile finds no
  // marker.
  const Handle<FacilityMarker> marker = std::exchange(currentFacilityMarker_, nullptr);
  if (!marker) return;
  marker->GetComponentInChildren<FacilityMarkerHudControl>()->Reset();
  Destroy(marker->object());
}

// Confirming.

void BuildingModeManager::HandleOnConfirmBuild() {
  if (!currentFacilityMarker_) return;
  const bool constructing = buildingMode_ == BuildingMode::Construction;
  // Workers and materials are tested again although ChooseBuilding did so, because the marker
  // stays after a placement that used up some of both. Transform mode skips these two tests.
  if (constructing && !IsAnyWorkerFree()) {
    Tell(kNoWorkerMessage);
  } else if (constructing && !SurvivalMainCamp::Instance()->IsIngredientsEnough(*selectedBuildingConfig_)) {
    Tell("msg_not_enough_resources");
  } else if (!currentFacilityMarker_->IsValidLocation()) {
    Tell("msg_not_a_valid_location");
  } else if (selectedBuildingConfig_->filter_type == BuildingFilterType::Siphon &&
             currentFacilityMarker_->NumOfTargetResource() == 0) {
    Ask("msg_target_resource_not_found",
        {{nullptr, "NO"}, {{this, &BuildingModeManager::Build}, "confirm_btn", nullptr, 1}});
  } else {
    Build();
  }
}

void BuildingModeManager::Build() {
  // The call can come from the question popup, some time after the marker was tested, so it is
  // tested again.
  if (!currentFacilityMarker_) return;
  // Read before PlaceConstruction, which either moves the marker on or removes it by leaving the
  // mode.
  const Vec3 position = currentFacilityMarker_->GetConstructPosition();
  if (buildingMode_ == BuildingMode::Construction) PlaceConstruction(position);
  BuildingPositionSelected.SafeInvoke(*this, {position});
}

void BuildingModeManager::PlaceConstruction(Vec3 position) {
  // A reference of its own keeps the config the same through all the steps below, whatever happens
  // to the member.
  const Ref<BuildingConfig> building = selectedBuildingConfig_;
  SurvivalMainCamp::Instance()->ConsumeIngredients(*building, false);
  EntityFactory::Default()->CreateConstruction(building->id, position);
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.SetDailyBuildingConstructed(profile.DailyBuildingConstructed() + 1);
  constructions_ = GetConstructions();
  // The site just made took the last worker, so there is nothing more to place.
  if (!IsAnyWorkerFree()) return ExitBuildMode();

  // The new site stands on cells remembered as free. Those answers have to go before SetPosition
  // tests the neighbouring ground.
  ResetPointCache();
  if (buildingModePanel_) {
    RefreshPanel();
    buildingModePanel_->ReloadResources();
    buildingModePanel_->ReloadWorkers();
  }
  // Moves the marker one footprint to the right, so that the two touch without overlapping: 3
  // cells wide gives 3 * 2 = 6 units. The new place isn't searched for and may turn out invalid.
  const float width = GRID_SIZE * static_cast<float>(building->Dimension().x);
  currentFacilityMarker_->SetPosition(position + Vec3::right * width, false);
}

}  // namespace tide
