#pragma once

#include "engine/engine.h"

namespace tide {

class UIPopup;

/// Lets a scene's controls open and close the mission popup. Touching the world closes it too.
class OpenPopupBehaviour : public Component {
  REFLECTED(OpenPopupBehaviour, Component)

 public:
  MEMBER_ENUM(PopupType, MissionPopup);

  PopupType popupType = PopupType::MissionPopup;

  void OpenPopup();
  void ClosePopup();
  void TogglePopup() { popupIntance_ ? ClosePopup() : OpenPopup(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<UIPopup> popupIntance_;
};

}  // namespace tide
