#pragma once

#include "game/core/singleton.h"
#include "game/ui/framework/cells/option_cell_container.h"

namespace tide {

class Button;
class EnhanceButton;

/// A row of debug options with a close button.
class DebugOptionCellContainer : public OptionCellContainer {
  REFLECTED(DebugOptionCellContainer, OptionCellContainer)

 public:
  /// Both arguments are `index`.
  CellButtonClickedCallback CloseButtonClicked;
  Handle<Button> closeButton;
  int index = -1;

  void ShowCloseButton(bool show);

 protected:
  void OnFirstFrame() override;
  void OnTeardown() override;

 private:
  void OnCloseClicked() { CloseButtonClicked.Invoke(index, index); }
};

/// Holds the parts of a debug menu on a canvas. It has no behaviour.
class UIDebugMenu : public Singleton<UIDebugMenu> {
  REFLECTED(UIDebugMenu, Singleton<UIDebugMenu>)

 public:
  Handle<SceneObject> root;
  Handle<EnhanceButton> bottomLeftButton;
  Handle<EnhanceButton> bottomRightButton;
  Handle<DebugOptionCellContainer> containerTemplate;
  Handle<SceneObject> containerParent;
};

}  // namespace tide
