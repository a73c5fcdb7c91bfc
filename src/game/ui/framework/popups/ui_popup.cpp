#include "game/ui/framework/popups/ui_popup.h"

#include "engine/ui/canvas.h"

namespace tide {

REFLECT(UIPopup) { FIELD(CanCloseByBackButton); }

bool UIPopup::Visibility() const { return GetComponent<Canvas>()->enabled(); }

void UIPopup::SetVisibility(bool visible) { GetComponent<Canvas>()->SetEnabled(visible); }

void UIPopup::Show() {
  SetVisibility(true);
  HandlePopupInfo(popupInfo);
}

}  // namespace tide
