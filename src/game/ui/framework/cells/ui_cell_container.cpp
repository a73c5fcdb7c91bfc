/*
 * Brings the cells in line with the row count, then resets and initialises each. Preset cells are
 * switched on and off in place, while copies of the template are added or removed at the end of
 * cells_. A cell's position in cells_ is its row index, which GetCell and InitializeCell rely on.
 */
#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

REFLECT(UICellContainer) {
  FIELD(containerTransform);
  FIELD(cellTemplate);
  FIELD(usePresetCells);
  FIELD(presetCells);
  METHOD(ReloadCell);
  METHOD(FindPresetCells);
}

void UICellContainer::SetupCells() {
  if (usePresetCells) {
    SwitchPresetCells();
  } else if (!MatchCopiesToCount()) {
    return;
  }
  for (int index = 0; index < cells_.count(); ++index) InitializeCell(index);
}

void UICellContainer::SwitchPresetCells() {
  // Rebuilt on each setup. With 5 presets and 3 rows the first three are shown and listed; with 8
  // rows all five are, and the last three rows have no cell.
  cells_.clear();
  if (presetCells.empty()) presetCells = ContainerTransform()->GetComponentsInChildren<UICell>(true);
  const int count = GetNumberOfCell();
  for (int i = 0; i < presetCells.count(); ++i) {
    presetCells[i]->object()->SetActive(i < count);
    if (i < count) cells_.Add(presetCells[i]->object());
  }
}

bool UICellContainer::MatchCopiesToCount() {
  // A negative count is treated as an empty list.
  const int count = std::max(GetNumberOfCell(), 0);
  if (cells_.count() < count && !cellTemplate) {
    Log::Error("The cell template of {} is missing", name());
    return false;
  }
  while (cells_.count() < count) cells_.Add(Instantiate(cellTemplate->object(), ContainerTransform()));
  while (cells_.count() > count) {
    const Handle<SceneObject> surplus = cells_.back();
    cells_.pop_back();
    Discard(surplus);
  }
  return true;
}

void UICellContainer::InitializeCell(int index) {
  const Handle<SceneObject> cellObject = cells_[index];
  // A cell object that is gone keeps its slot, so the others keep their row.
  if (!cellObject) return;
  if (!usePresetCells) cellObject->SetName(fmt::format("{}_{}", cellTemplate->name(), index));
  cellObject->SetActive(true);
  const Handle<UICell> cell = cellObject->GetComponent<UICell>();
  // Reset comes first because Initialize may set only some parts, and a reused cell would still
  // show the rest of its earlier row.
  cell->Reset();
  cell->Initialize(this, index);
}

void UICellContainer::ResetCell() {
  // Empties cells_ before discarding, so the list never holds a cell being removed.
  for (Handle<SceneObject> cell : std::exchange(cells_, {})) Discard(cell);
}

void UICellContainer::Discard(Handle<SceneObject> cell) const {
  if (!cell) return;
  // A copy lasts until the frame ends, and must not take room in this frame's layout.
  cell->SetActive(false);
  // Preset cells stay for the next reload; only copies are destroyed.
  if (!usePresetCells) Destroy(cell);
}

}  // namespace tide
