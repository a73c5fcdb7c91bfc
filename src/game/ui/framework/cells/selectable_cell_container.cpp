/*
 * Adds a single selection to a list of button cells, and can size the list to fill a grid area. A
 * click reaches OnCellSelected, which deselects the old cell, stores the new index and selects the
 * new cell. When both the area and its listener are set, size changes lead to a reload at the end
 * of the frame.
 */
#include "game/ui/framework/cells/selectable_cell_container.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "game/ui/framework/cells/ui_behaviour_event_listener.h"

namespace tide {

REFLECT(SelectableCell) { FIELD(selectButtonIndex); }

void SelectableCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  selected_ = false;
}

void SelectableCell::OnCellButtonClicked(int buttonIndex) {
  Super::OnCellButtonClicked(buttonIndex);
  // Checked after the base call, so a cell that was selected during that call is not selected a
  // second time.
  if (buttonIndex != selectButtonIndex || selected_) return;
  // A listener may have destroyed the list.
  if (const auto list = cellContainer.As<SelectableCellContainer>()) list->OnCellSelected(cellIndex);
}

REFLECT(SelectableCellContainer) {
  FIELD(layoutTransform);
  FIELD(gridLayoutGroup);
  FIELD(uiBehaviourEventListener);
  FIELD(defaultCellPerRow);
  FIELD(defaultMinRows);
}

void SelectableCellContainer::OnWake() {
  scrollRect_ = GetComponent<ScrollView>();
  if (!layoutTransform || !uiBehaviourEventListener) return;
  lastSize_ = layoutTransform->size();
  uiBehaviourEventListener->onRectTransformDimensionsChanged.Add(this, &SelectableCellContainer::OnAreaResized);
}

void SelectableCellContainer::OnFirstFrame() {
  // lastSize_ is only filled in OnWake when there is an area to follow. An area that is still flat
  // is left to OnAreaResized.
  if (lastSize_.x != 0 && lastSize_.y != 0) SetupCells();
}

void SelectableCellContainer::OnTeardown() {
  if (uiBehaviourEventListener) uiBehaviourEventListener->onRectTransformDimensionsChanged.RemoveAll(this);
}

void SelectableCellContainer::OnAreaResized() {
  const Vec2 size = layoutTransform->size();
  // The new size is stored even if it is flat, then compared with the old one. Going from 0x0 to
  // 300x200 reloads; a repeated event with the same size does not.
  if (std::exchange(lastSize_, size) != size && size.x != 0 && size.y != 0) StartRoutine(ReloadAtEndOfFrame());
}

Routine SelectableCellContainer::ReloadAtEndOfFrame() {
  co_await EndOfFrame();
  ReloadCell();
}

int SelectableCellContainer::CellsAlong(int axis, int withoutGrid) const {
  if (!layoutTransform || !gridLayoutGroup) return withoutGrid;
  const float spacing = gridLayoutGroup->spacing()[axis];
  const float pitch = gridLayoutGroup->cellSize()[axis] + spacing;
  // n cells need only n - 1 gaps, so one more spacing makes whole pitches. With size 320, cells of
  // 100 and spacing 10, 330 / 110 gives 3, where 320 / 110 would give 2.
  return pitch > 0 ? FloorToInt((layoutTransform->size()[axis] + spacing) / pitch) : withoutGrid;
}

void SelectableCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  OnCellSelected(cellIndex);
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
}

void SelectableCellContainer::OnCellSelected(int cellIndex) {
  // Must run before the index changes, as it looks up the old cell by it. Selecting the same cell
  // again turns it off and on, so it ends up selected.
  DeselectLast();
  lastSelectedCellIndex_ = cellIndex;
  if (const auto cell = GetCell<SelectableCell>(cellIndex)) cell->OnCellSelected();
}

void SelectableCellContainer::DeselectLast() {
  if (const auto cell = GetCell<SelectableCell>(lastSelectedCellIndex_)) cell->OnCellDeselected();
}

bool SelectableCellContainer::Select(int idx) {
  if (!cells_.HasIndex(idx)) return false;
  OnCellButtonClicked(idx, 0);
  return true;
}

}  // namespace tide
