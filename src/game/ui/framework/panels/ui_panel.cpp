#include "game/ui/framework/panels/ui_panel.h"

#include "engine/ui/canvas.h"
#include "game/core/component_extensions.h"

namespace tide {

REFLECT(UIPanel) { FIELD(hideContentOnClickClose); }

void UIPanel::HandleOnClickCloseAction() {
  if (hideContentOnClickClose) HideContent();
}

void UIPanel::HideContent() { GetAndSetEnable<Canvas>(this, false); }

}  // namespace tide
