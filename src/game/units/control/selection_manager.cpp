#include "game/units/control/selection_manager.h"

#include "game/world/entity/entity_ref.h"
#include "game/world/records/savable_object.h"

namespace tide {

REFLECT(SelectionManager) {}

void SelectionManager::SingletonInitialize() {}

void SelectionManager::ExitSpecialSelectionMode() { selectionMode_ = SelectionMode::Normal; }

void SelectionManager::CaptureSelectedEntities() {
  temp_selectedEntities_ = SavableListHelper::ToEntityListRef(selectedEntities);
}

void SelectionManager::ResumeSelectedEntities() { selectedEntities = temp_selectedEntities_->value(); }

}  // namespace tide
