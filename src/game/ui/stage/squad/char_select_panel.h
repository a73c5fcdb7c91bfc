#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class UICellContainer;

/// The squad bar: a status cell for each hero.
class CharSelectPanel : public UIPanel {
  REFLECTED(CharSelectPanel, UIPanel)

 public:
  /// Each time a drag across the bar enters a cell.
  Event<> DragEntered;

  Handle<UICellContainer> cellContainer;

  Handle<SceneObject> GetStatusCellTransform(int actorIndex) const;
};

}  // namespace tide
