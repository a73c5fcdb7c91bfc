/*
 * Slows the game and clears the screen while the player picks a target or a position for a skill,
 * then puts things back. Entering prepares the time scale, the panels and, for a target, the
 * predicate and the highlighted candidates, and switches the mode last. Taps are then handled by
 * that mode until ExitSpecialSelectionMode undoes the setup.
 */
#include "game/data/localization/localization_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/entity_command_panel.h"
#include "game/ui/stage/entity_panel.h"
#include "game/ui/stage/special_selection_mode_panel.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

void SelectionManager::EnterTargetSelectionMode(const List<Handle<Unit>>&, EntityPredicate predicate) {
  EntityAsTargetPredicate = predicate;
  BeginSpecialSelection("game_msg_skill_select_target");
  for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities()) {
    // Without a predicate every entity becomes a candidate.
    if (predicate && !predicate(entity)) continue;
    HighlightObject(entity, true);
    targetList_.Add(entity);
  }
  // Set last, so that listeners of the mode change find the predicate and the highlights in place.
  SetSelectionMode(SelectionMode::SelectEntityAsTarget);
}

void SelectionManager::EnterPositionSelectionMode(const List<Handle<Unit>>&) {
  BeginSpecialSelection("game_msg_skill_select_position");
  SetSelectionMode(SelectionMode::SelectPositionAsTarget);
}

void SelectionManager::BeginSpecialSelection(const std::string& messageKey) {
  // A paused game stays at 0 instead of creeping on at the slow scale, 0.1 by default.
  Time::SetScale(SurvivalTimeManager::Instance()->RuntimeGamePaused() ? 0 : specialSelectionModeTimeScale);
  // From here a pick is announced by events but sends the selected characters no command.
  issueCommand = false;
  if (!UIPanelManager::Exists()) return;
  const Handle<UIPanelManager> panels = UIPanelManager::Instance();
  const Handle<SpecialSelectionModePanel> hint = panels->GetPanel<SpecialSelectionModePanel>();
  if (hint) {
    panels->ShowPanel<SpecialSelectionModePanel>();
    hint->ShowLongLastingMessage(LocalizationManager::Localize(messageKey));
  }
  panels->HideAllPanel({panels->GetPanel<EntityCommandPanel>(), hint});
}

void SelectionManager::ExitSpecialSelectionMode() {
  // The write is announced although nothing changes, and the clock answers by setting its own speed again.
  StageDataManager::Instance()->SetRuntimeGamePaused(SurvivalTimeManager::Instance()->RuntimeGamePaused());
  EntityAsTargetPredicate = nullptr;
  issueCommand = true;
  if (UIPanelManager::Exists()) RestorePanels();
  for (const Handle<Entity>& entity : targetList_.value()) {
    // Selection and candidates share one highlight, so an entity that is selected keeps it.
    if (!entity->Selected()) HighlightObject(entity, false);
  }
  targetList_.Clear();
  SetSelectionMode(SelectionMode::Normal);
}

void SelectionManager::RestorePanels() {
  const Handle<UIPanelManager> panels = UIPanelManager::Instance();
  panels->ShowAllPanel();
  const Handle<EntityPanel> entityPanel = panels->GetPanel<EntityPanel>();
  if (entityPanel && !CharacterControlManager::Instance()->selectedCharacters.empty())
    entityPanel->UpdateCharInventoryPanel();
  // The hint was opened on entering; it is closed after ShowAllPanel so that this call cannot
  // bring it back.
  if (panels->GetPanel<SpecialSelectionModePanel>()) panels->HidePanel<SpecialSelectionModePanel>();
}

}  // namespace tide
