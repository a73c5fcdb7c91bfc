#include "game/ui/stage/squad/char_select_panel.h"

#include "game/ui/framework/cells/ui_cell.h"
#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

REFLECT(CharSelectPanel) { FIELD(cellContainer); }

Handle<SceneObject> CharSelectPanel::GetStatusCellTransform(int actorIndex) const {
  return cellContainer->GetCell<UICell>(actorIndex)->object();
}

}  // namespace tide
