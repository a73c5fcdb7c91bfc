#include "game/ui/stage/entity_command_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/core/global_var.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/entities/entity_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/ui/stage/commands/entity_command_cell_container.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(EntityCommandPanel) {
  FIELD(buildModeButton);
  FIELD(buildModeWorkerCountText);
  FIELD(cellContainer);
}

void EntityCommandPanel::OnWake() {
  Super::OnWake();
  if (const auto button = buildModeButton ? buildModeButton->GetComponentInChildren<Button>() : nullptr)
    button->onClick.Add(this, &Self::OnClickBuildMode);
  EntityManager::Instance()->EntityCreated.Add(this, &Self::OnEntityCreated);
  EntityManager::Instance()->EntityDisappearing.Add(this, &Self::OnEntityDisappearing);
  SelectionManager::Instance()->EntitySelected.Add(this, &Self::OnSelectionChanged);
  SelectionManager::Instance()->EntityDeselected.Add(this, &Self::OnSelectionChanged);
  StageDataManager::Instance()->CommandAvailabilityUpdated.Add(this, &Self::OnCommandAvailabilityUpdated);
  if (EntityManager::Instance()->MainCamp()) UpdateCellContainer();
  BuildingModeManager::Instance()->ConstructionCountUpdated.Add(this, &Self::UpdateWorkerCountText);
  StageSaveManager::Instance()->AddSaveRestoreRoutine({this, &Self::UpdateWorkerCountText},
                                                      GlobalVar::SaveRestoreExecuteOrder::Entity);
}

void EntityCommandPanel::OnTeardown() {
  if (EntityManager::Exists()) {
    EntityManager::Instance()->EntityCreated.RemoveAll(this);
    EntityManager::Instance()->EntityDisappearing.RemoveAll(this);
  }
  if (SelectionManager::Exists()) {
    SelectionManager::Instance()->EntitySelected.RemoveAll(this);
    SelectionManager::Instance()->EntityDeselected.RemoveAll(this);
  }
  Super::OnTeardown();
}

void EntityCommandPanel::UpdateCellContainer() {
  if (!cellContainer) return;
  List<Handle<Entity>> entities = SelectionManager::Instance()->selectedEntities;
  if (entities.empty()) {
    if (const Handle<Entity> camp = EntityManager::Instance()->MainCamp()) entities.Add(camp);
  }
  cellContainer->SetEntity(std::move(entities));
}

void EntityCommandPanel::UpdateWorkerCountText() {
  if (!buildModeWorkerCountText) return;
  const Ref<EntityConfig> base = StageDataManager::Instance()->CurrentBaseConfig();
  const auto station = base ? base->GetParameters<EntityConfig::BaseStationParams>() : nullptr;
  buildModeWorkerCountText->SetText(fmt::format("{}/{}", BuildingModeManager::Instance()->constructionCount(),
                                                station ? std::to_string(station->workerQuantity) : ""));
}

void EntityCommandPanel::ReloadCellContainer() {
  if (cellContainer) cellContainer->ResetPanel(true);
}

bool EntityCommandPanel::HandleBackButton() {
  if (cellContainer) {
    for (const auto& [slot, command] : cellContainer->currentCommandButtons()) {
      if (command->commandButtonType != CommandButtonType::Cancel) continue;
      cellContainer->ProcessCommand(slot);
      return true;
    }
  }
  return Super::HandleBackButton();
}

void EntityCommandPanel::OnEntityCreated(EntityManager&, const EntityEventArgs& e) {
  if (e.entity && e.entity->IsMainCamp()) UpdateCellContainer();
}

void EntityCommandPanel::OnEntityDisappearing(EntityManager&, const EntityEventArgs& e) {
  if (e.entity && e.entity->IsMainCamp()) UpdateCellContainer();
}

void EntityCommandPanel::OnSelectionChanged(SelectionManager& selection, const EntitySelectionEventArgs& e) {
  if (!e.entity || e.entity->team() != GlobalVar::Team::PlayerTeam) return;
  if (!selection.isBatchUpdatingSelection()) UpdateCellContainer();
}

void EntityCommandPanel::OnClickBuildMode() {
  BuildingModeManager::Instance()->EnterBuildMode(BuildingModeManager::BuildingMode::Construction);
}

}  // namespace tide
