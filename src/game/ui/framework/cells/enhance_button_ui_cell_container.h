#pragma once

#include "game/ui/framework/cells/selectable_cell_container.h"

namespace tide {

/// A selectable list that also reports presses, holds, double clicks and drags of its cells' buttons.
class EnhanceButtonUICellContainer : public SelectableCellContainer {
  REFLECTED(EnhanceButtonUICellContainer, SelectableCellContainer)

 public:
  CellButtonClickedCallback CellButtonPressed;
  CellButtonClickedCallback CellButtonReleased;
  CellButtonClickedCallback CellButtonHeld;
  CellButtonClickedCallback CellButtonDoubleClicked;
  CellButtonClickedCallback CellButtonDragged;
  CellButtonClickedCallback CellButtonDragEntered;

  /// Which of the optional events the cells wire. None wires the drag exit.
  bool activeOnHoldEvent = false;
  bool activeOnDoubleClickEvent = false;
  bool activeOnDragEvent = false;
  bool activeOnDragEnterEvent = false;
  bool activeOnDragExitEvent = false;

  void OnCellButtonPressed(int cell, int button) { CellButtonPressed.Invoke(cell, button); }
  void OnCellButtonReleased(int cell, int button) { CellButtonReleased.Invoke(cell, button); }
  virtual void OnCellButtonHeld(int cell, int button) { CellButtonHeld.Invoke(cell, button); }
  virtual void OnCellButtonDoubleClicked(int cell, int button) { CellButtonDoubleClicked.Invoke(cell, button); }
  virtual void OnCellButtonDragged(int cell, int button) { CellButtonDragged.Invoke(cell, button); }
  virtual void OnCellButtonDragEntered(int cell, int button) { CellButtonDragEntered.Invoke(cell, button); }
};

/// A cell of that list. Unlike a plain selectable one, it keeps its selection mark across reloads.
class EnhanceButtonUICell : public SelectableCell {
  REFLECTED(EnhanceButtonUICell, SelectableCell)

 public:
  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}

  virtual void OnCellButtonPressed(int button) { list()->OnCellButtonPressed(cellIndex, button); }
  virtual void OnCellButtonReleased(int button) { list()->OnCellButtonReleased(cellIndex, button); }
  virtual void OnCellButtonHeld(int button) { list()->OnCellButtonHeld(cellIndex, button); }
  virtual void OnCellButtonDoubleClicked(int button) { list()->OnCellButtonDoubleClicked(cellIndex, button); }
  virtual void OnCellButtonDragged(int button) { list()->OnCellButtonDragged(cellIndex, button); }
  virtual void OnCellButtonDragEntered(int button) { list()->OnCellButtonDragEntered(cellIndex, button); }

 private:
  Handle<EnhanceButtonUICellContainer> list() const { return cellContainer.As<EnhanceButtonUICellContainer>(); }
  void WireGestures(int buttonIndex);
};

}  // namespace tide
