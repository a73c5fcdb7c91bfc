/*
 * Keeps the selected entities, the current target and the highlights in step, and raises events as
 * they change. Single and batch changes run through SelectEntity and DeselectEntity, which update
 * the entity's flag, the list and the highlight before announcing the change. A new target or
 * position replaces the old target and can be passed on to CharacterControlManager as a command.
 * The selection is also rebuilt after a save is restored and after a morph.
 */
#include "game/units/control/selection_manager.h"

#include "game/core/global_var.h"
#include "game/persistence/stage_save_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/target_cursor.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/highlight_helper.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {
constexpr Vec3 kCursorLift{0, 0.1f, 0};
}

REFLECT(SelectionManager) {
  FIELD(targetCursorTemplate);
  FIELD(specialSelectionModeTimeScale);
}

void SelectionManager::SingletonInitialize() {
  CameraGestureControl::Instance()->OnTouchObject.Add(this, &SelectionManager::HandleOnTouchObject);
  EntityManager::Instance()->EntityWillDisppear.Add(this, &SelectionManager::OnEntityWillDisappear);
  // One step past the entities' own restore, because OnSaveRestore reads their Selected flags.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&SelectionManager::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity + 1);
}

void SelectionManager::OnEntityWillDisappear(const EntityEventArgs& args) { DeselectEntity(args.entity); }

void SelectionManager::OnSaveRestore() {
  for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities()) {
    if (!entity->Selected() || selectedEntities.Contains(entity)) continue;
    // Clearing the flag first keeps SelectEntity from taking the entity for one already selected
    // and raising EntityDeselected for it.
    entity->SetSelected(false);
    SelectEntity(entity, false, true);
  }
}

void SelectionManager::SetSelectionMode(SelectionMode mode) {
  selectionMode_ = mode;
  SelectionModeChanged.Invoke(*this, {mode});
}

// Selection.

bool SelectionManager::CanEntityBeMutliSelected(Handle<Entity> entity) {
  return entity && (entity->IsHero() || entity->IsMainCampCar());
}

// Heroes and the main camp car can be selected together, anything else stands alone. With two
// heroes selected and deselectOthers false, a third hero makes three, while a selectable building
// replaces both.
void SelectionManager::SelectEntity(Handle<Entity> entity, bool deselectOthers, bool selectedByTap) {
  if (!RTSExtensions::IsValid(entity)) return;
  if (CanEntityBeMutliSelected(entity)) {
    for (const Handle<Entity>& other : selectedEntities.Copy()) {
      if (!CanEntityBeMutliSelected(other)) DeselectEntity(other);
    }
  } else {
    DeselectAllEntities();
  }
  // An entity that is selected already goes out and comes in again, so listeners get both events
  // and it moves to the end of the list.
  if (entity->Selected()) DeselectEntity(entity);
  if (target_) SetTarget(nullptr, true);
  if (deselectOthers) DeselectAllEntities(entity);
  // Tested after the clearing above: tapping an entity that cannot be selected still ends the
  // selection of the others when deselectOthers is set.
  if (!entity->isSelectable()) return;

  if (!entity->Selected()) {
    entity->SetSelected(true);
    selectedEntities.Add(entity);
  }
  HighlightObject(entity, true);
  EntitySelected.Invoke(*this, {entity});
  if (selectedByTap) EntitySelectedByTap.Invoke(*this, {entity});
}

void SelectionManager::DeselectEntity(Handle<Entity> entity) {
  if (entity && entity == target_) SetTarget(nullptr, true);
  // Removed ahead of the flag test, so an entity whose flag is already off still leaves the list.
  selectedEntities.Remove(entity);
  if (!entity || !entity->Selected()) return;
  entity->SetSelected(false);
  HighlightObject(entity, false);
  EntityDeselected.Invoke(*this, {entity});
}

void SelectionManager::DeselectAllEntities(Handle<Entity> except) {
  SetTarget(nullptr, true);
  // Where gives a list of its own, so DeselectEntity may shrink selectedEntities during the loop.
  UpdateAsBatch(selectedEntities.Where([&](Handle<Entity> entity) { return entity != except; }),
                [this](Handle<Entity> entity) { DeselectEntity(entity); });
}

// The list comes by value because the first step empties selectedEntities, which a caller may have
// passed.
void SelectionManager::SelectAllEntities(List<Handle<Entity>> entities, bool selectedByTap) {
  DeselectAllEntities();
  UpdateAsBatch(entities, [&](Handle<Entity> entity) { SelectEntity(entity, false, selectedByTap); });
}

void SelectionManager::UpdateAsBatch(const List<Handle<Entity>>& entities,
                                     const std::function<void(Handle<Entity>)>& update) {
  for (int index = 0; index < entities.count(); ++index) {
    // Set ahead of the call so that listeners can read it: for three entities the calls start with
    // true, true, false.
    isBatchUpdatingSelection_ = index < entities.count() - 1;
    update(entities[index]);
  }
}

void SelectionManager::ToggleEntity(Handle<Entity> entity) {
  if (entity->Selected()) {
    DeselectEntity(entity);
  } else {
    SelectEntity(entity, true, true);
  }
}

// Empties the list but leaves the entities' flags set, so SelectEntity deselects and reselects
// them in turn and raises both events.
void SelectionManager::ReselectAllEntities() { SelectAllEntities(std::exchange(selectedEntities, {}), true); }

void SelectionManager::CaptureSelectedEntities() {
  temp_selectedEntities_ = SavableListHelper::ToEntityListRef(selectedEntities);
}

void SelectionManager::ResumeSelectedEntities() {
  if (!temp_selectedEntities_) return;
  const List<Handle<Entity>> remembered = temp_selectedEntities_->value();
  // What was selected in between must lose its flag and its highlight as it leaves the list.
  for (const Handle<Entity>& entity : selectedEntities.Copy()) {
    if (!remembered.Contains(entity)) DeselectEntity(entity);
  }
  // Remembered entities that have died meanwhile drop out in the reselection, since SelectEntity
  // turns invalid ones away.
  selectedEntities = remembered;
  ReselectAllEntities();
}

void SelectionManager::HighlightObject(Handle<Entity> entity, bool on) {
  if (entity && entity->highlightHelper()) entity->highlightHelper()->Highlight(on);
}

// Target and position.

void SelectionManager::SetTarget(Handle<Entity> entity, bool issueCommand) {
  const Handle<Entity> previous = target_;
  if (!RTSExtensions::IsValid(entity)) {
    // Raised before target_ is reset, so target() still gives the old entity here; when a new
    // target is set, listeners see the new one.
    EntityTargetChanged.Invoke(*this, {previous, nullptr});
    HighlightObject(previous, false);
    target_ = nullptr;
    return;
  }
  if (EntityAsTargetPredicate && !EntityAsTargetPredicate(entity)) return;
  // Off before on, so choosing the same target again leaves it highlighted.
  HighlightObject(previous, false);
  target_ = entity;
  HighlightObject(entity, true);
  if (issueCommand) CharacterControlManager::Instance()->DoObjectCommand(entity->object());
  EntityTargetChanged.Invoke(*this, {previous, entity});
}

void SelectionManager::SetPosition(Vec3 point, bool issueCommand) {
  SetTarget(nullptr, true);
  ShowTargetCursor(point);
  if (issueCommand) CharacterControlManager::Instance()->DoMoveCommand(point);
  PositionSelected.Invoke(*this, {point});
}

void SelectionManager::ShowTargetCursor(Vec3 point) {
  if (!targetCursorTemplate) return;
  const Handle<SceneObject> cursor = ObjectPoolManager::Instance()->SpawnObject(
      targetCursorTemplate, targetCursorTemplate->position(), targetCursorTemplate->rotation());
  cursor->GetComponent<TargetCursor>()->SetCursorPosition(point + kCursorLift);
}

}  // namespace tide
