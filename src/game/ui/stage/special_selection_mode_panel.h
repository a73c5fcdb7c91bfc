#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class Text;

/// Says what to pick while a skill waits for its target or position.
class SpecialSelectionModePanel : public UIPanel {
  REFLECTED(SpecialSelectionModePanel, UIPanel)

 public:
  void ShowLongLastingMessage(const std::string& msg);
  void HideLongLastingMessage() { gameMsgTextGO->SetActive(false); }
  /// The back key, which meets this panel first while a skill waits for its target, cancels the wait from the
  /// command grid.
  bool HandleBackButton() override;

  Handle<SceneObject> gameMsgTextGO;
  Handle<Text> gameMsgText;
};

}  // namespace tide
