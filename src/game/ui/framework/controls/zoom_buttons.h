#pragma once

#include "engine/engine.h"

namespace tide {

class Button;

/// Zooms the stage's camera. A switch on each button shows whether it can go further.
class ZoomButtons : public Component {
  REFLECTED(ZoomButtons, Component)

 public:
  Handle<Button> zoomInButton;
  Handle<Button> zoomOutButton;

  void UpdateZoomButtons();
  void HandleClickZoomInButton() { Zoom(-kStep); }
  void HandleClickZoomOutButton() { Zoom(kStep); }

 protected:
  void OnWake() override;

 private:
  static constexpr float kStep = 0.5f;

  void Zoom(float step);
};

}  // namespace tide
