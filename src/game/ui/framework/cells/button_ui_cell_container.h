#pragma once

#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

class Button;

/// A list of cells with buttons.
class ButtonUICellContainer : public UICellContainer {
  REFLECTED(ButtonUICellContainer, UICellContainer)

 public:
  /// Takes the index of the cell, then that of the button within it. A listener declares both.
  using CellButtonClickedCallback = Event<int, int>;

  CellButtonClickedCallback CellButtonClicked;

  virtual void OnCellButtonClicked(int cellIndex, int buttonIndex) { CellButtonClicked.Invoke(cellIndex, buttonIndex); }
};

/// A cell whose buttons report to its container.
class ButtonUICell : public UICell {
  REFLECTED(ButtonUICell, UICell)

 public:
  List<Handle<Button>> buttons;
  /// These two are written by each initialisation.
  Handle<ButtonUICellContainer> cellContainer;
  int cellIndex = 0;

  void Initialize(Handle<UICellContainer> container, int index) override { InitButtons(container, index); }
  virtual void OnCellButtonClicked(int buttonIndex) { cellContainer->OnCellButtonClicked(cellIndex, buttonIndex); }
  virtual void SetButtonsEnable(bool enable);
  Handle<Button> GetButton(int idx) const { return buttons[idx]; }

 protected:
  /// Replaces every click listener that code gave the buttons.
  void InitButtons(Handle<UICellContainer> container, int index);
};

}  // namespace tide
