/*
 * Keeps a command grid in step with the selection, the main camp and the states of the entities
 * shown. Selection and entity events lead to UpdateCellContainer, which chooses the entities
 * again, while a change in command availability resets the grid through ReloadCellContainer. The
 * main camp stands in when nothing is selected, so its state is followed from its creation until
 * it disappears; other player entities are followed while selected. The worker count runs beside
 * this, refreshed by construction, the base level and a restored save.
 */
#include "game/ui/stage/entity_command_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/core/global_var.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/ui/stage/commands/entity_command_cell_container.h"
#include "game/units/control/selection_manager.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/entity_events.h"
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
  // The camp may have been created before this panel woke, and then no EntityCreated arrives for
  // it.
  if (const Handle<Entity> camp = EntityManager::Instance()->MainCamp()) {
    ListenEntityEvent(camp, true);
    UpdateCellContainer();
  }
  // The text is also written at the Entity step of a save restore, not only when a count or level
  // event arrives.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&Self::UpdateWorkerCountText>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity);
  BuildingModeManager::Instance()->ConstructionCountUpdated.Add(this, &Self::UpdateWorkerCountText);
  // The property is named by text, so this string has to match the name under which the level is
  // announced.
  PropertyChangingNotifier::Instance()->ListenToProperty<int>(StageDataManager::Instance(), "BaseLevel",
                                                              {this, &Self::OnBaseLevelChanged});
}

void EntityCommandPanel::OnTeardown() {
  if (const auto button = buildModeButton ? buildModeButton->GetComponentInChildren<Button>() : nullptr)
    button->onClick.Remove(this, &Self::OnClickBuildMode);
  // A manager may be gone before the panel, so its existence is checked before Instance is used.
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
  // A list of its own, so that adding the camp below does not make it part of the selection.
  List<Handle<Entity>> entities = SelectionManager::Instance()->selectedEntities;
  if (entities.empty()) {
    if (const Handle<Entity> camp = EntityManager::Instance()->MainCamp()) entities.Add(camp);
  }
  // With neither a selection nor a camp the grid is handed an empty list.
  cellContainer->SetEntity(std::move(entities));
}

void EntityCommandPanel::UpdateWorkerCountText() {
  if (!buildModeWorkerCountText) return;
  // A stage without a base has no row for its level 0, which is no fault.
  const Ref<EntityConfig> base = GameConfigManager::Instance()->entityConfig.GetDict().Get(
      GlobalVar::SpecialConfigIds::BaseStation(StageDataManager::Instance()->BaseLevel()));
  const auto station = base ? base->GetParameters<EntityConfig::BaseStationParams>() : nullptr;
  // Two sites and five workers read as 2/5; without a base row the second number is left out,
  // giving 2/.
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
      // Processing the command may change the very buttons being walked, so the loop is left at
      // once. Returning true reports the back press as used; with no Cancel button it goes on to
      // the base class.
      cellContainer->ProcessCommand(slot);
      return true;
    }
  }
  return Super::HandleBackButton();
}

void EntityCommandPanel::ListenEntityEvent(Handle<Entity> entity, bool listen) {
  if (!entity) return;
  // The removal comes first whatever is asked, which is what keeps a repeated call from doubling
  // the handler.
  entity->EntityStateChanged.Remove(this, &Self::OnEntityStateChanged);
  if (listen) entity->EntityStateChanged.Add(this, &Self::OnEntityStateChanged);
}

void EntityCommandPanel::OnEntityCreated(EntityManager&, const EntityEventArgs& e) {
  // Entities other than the camp come in through the selection instead.
  if (!e.entity || !e.entity->IsMainCamp()) return;
  ListenEntityEvent(e.entity, true);
  UpdateCellContainer();
}

void EntityCommandPanel::OnEntityDisappearing(EntityManager&, const EntityEventArgs& e) {
  if (!e.entity || !e.entity->IsMainCamp()) return;
  ListenEntityEvent(e.entity, false);
  UpdateCellContainer();
}

// One handler serves both selecting and deselecting, so it asks the entity whether it is selected
// now. Entities of other teams are neither followed nor a reason to rebuild.
void EntityCommandPanel::OnSelectionChanged(SelectionManager& selection, const EntitySelectionEventArgs& e) {
  if (!e.entity || e.entity->team() != GlobalVar::Team::PlayerTeam) return;
  // The camp's subscription lasts until it disappears, whatever its selection does.
  if (!e.entity->IsMainCamp()) ListenEntityEvent(e.entity, e.entity->Selected());
  // In a batch the subscriptions are still changed one by one, but the grid is not rebuilt for
  // each entity.
  if (!selection.isBatchUpdatingSelection()) UpdateCellContainer();
}

void EntityCommandPanel::OnEntityStateChanged(Entity&, const EntityStateChangedEventArgs& e) {
  const auto eligibility = [](const std::string& state) {
    return EntityFsm::GetStateProperty(state).commandEligibility;
  };
  // States that share the same command eligibility offer no reason to rebuild, so moving between
  // them leaves the grid alone.
  if (eligibility(e.from.value_or("")) != eligibility(e.to)) UpdateCellContainer();
}

void EntityCommandPanel::OnClickBuildMode() {
  BuildingModeManager::Instance()->EnterBuildMode(BuildingModeManager::BuildingMode::Construction);
}

}  // namespace tide
