/*
 * Fills a fixed set of buttons from the entries in the popup info, matching them by index. A
 * refill first strips a button of its earlier action, then either hides it or gives it the new
 * action, text and icon. Info without an entity leaves the buttons untouched.
 */
#include "game/ui/stage/entities/entity_action_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/stage/entities/entity_popup_info.h"

namespace tide {

REFLECT(EntityActionPopup) { FIELD(buttons); }

void EntityActionPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<EntityActionPopupInfo> actionInfo = info.As<EntityActionPopupInfo>();
  if (actionInfo && actionInfo->entity) SetButtonActions(actionInfo->buttonActions);
}

void EntityActionPopup::SetButtonActions(const List<PopupButtonInfo>& actions) {
  for (int i = 0; i < buttons.count(); ++i) {
    const Handle<Button> button = buttons[i];
    if (!button) continue;
    // Without this, a refilled popup would run the previous entity's action along with the new
    // one.
    button->onClick.Clear();
    const Handle<Text> label = button->GetComponentInChildren<Text>();
    const Handle<SceneObject> iconObject = button->object()->Find("Icon");
    const Handle<Image> iconImage = iconObject ? iconObject->GetComponent<Image>() : nullptr;
    // With four buttons and two entries, buttons 2 and 3 are hidden; entries beyond the last
    // button are not shown.
    const bool used = i < actions.count();
    button->object()->SetActive(used);
    if (!used) {
      if (label) label->SetEnabled(false);
      if (iconImage) iconImage->SetEnabled(false);
      continue;
    }
    const PopupButtonInfo& entry = actions[i];
    button->onClick.Add(entry.action);
    if (label) {
      label->SetText(entry.desc);
      label->SetEnabled(true);
    }
    if (entry.icon && iconImage) {
      iconImage->SetSprite(entry.icon);
      iconImage->SetEnabled(true);
    }
  }
}

}  // namespace tide
