#pragma once

#include "game/ui/framework/popups/message_popup_info.h"
#include "game/ui/stage/entities/entity_popup.h"

namespace tide {

/// An entity popup with a row of action buttons, each with a text and an icon.
class EntityActionPopup : public EntityPopup {
  REFLECTED(EntityActionPopup, EntityPopup)

 public:
  /// A button may have a text, and a child named "Icon" with an image.
  List<Handle<Button>> buttons;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  /// Buttons beyond the entries are hidden.
  virtual void SetButtonActions(const List<PopupButtonInfo>& actions);
};

}  // namespace tide
