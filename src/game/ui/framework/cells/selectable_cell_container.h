#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class GridLayoutGroup;
class RectTransform;
class ScrollView;
class UIBehaviourEventListener;

/// A cell that can be the selected one.
class SelectableCell : public ButtonUICell {
  REFLECTED(SelectableCell, ButtonUICell)

 public:
  int selectButtonIndex = 0;

  bool Selected() const { return selected_; }
  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { selected_ = false; }
  void OnCellButtonClicked(int buttonIndex) override;
  virtual void OnCellSelected() { selected_ = true; }
  virtual void OnCellDeselected() { selected_ = false; }

 protected:
  bool selected_ = false;
};

/// A list in which a click selects a cell. Given a grid area, it fills that and follows its size; without one it
/// waits for `ReloadCell`.
class SelectableCellContainer : public ButtonUICellContainer {
  REFLECTED(SelectableCellContainer, ButtonUICellContainer)

 public:
  Handle<RectTransform> layoutTransform;
  Handle<GridLayoutGroup> gridLayoutGroup;
  Handle<UIBehaviourEventListener> uiBehaviourEventListener;
  /// Used without a grid.
  int defaultCellPerRow = 0;
  int defaultMinRows = 0;

  /// -1 for none. It outlasts reloads.
  int LastSelectedCellIndex() const { return lastSelectedCellIndex_; }

  int GetNumberOfCell() override { return CellPerRow() * MinRows(); }
  /// Selects first, so that listeners see the new selection.
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;
  virtual void OnCellSelected(int cellIndex);
  /// Only changes the cell's look.
  void DeselectLast();
  /// As if its first button had been clicked. False if there is no such cell.
  bool Select(int idx);
  void SelectFirst() { Select(0); }
  void SelectPrevious() { Select(std::max(lastSelectedCellIndex_, 0)); }

 protected:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

  int CellPerRow() const { return CellsAlong(0, defaultCellPerRow); }
  int MinRows() const { return CellsAlong(1, defaultMinRows); }

  /// The one on the container's object, or none.
  Handle<ScrollView> scrollRect_;
  int lastSelectedCellIndex_ = -1;

 private:
  int CellsAlong(int axis, int withoutGrid) const;
  void OnAreaResized();
  Routine ReloadAtEndOfFrame();

  Vec2 lastSize_;
};

}  // namespace tide
