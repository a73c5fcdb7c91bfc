#pragma once

#include "engine/engine.h"

namespace tide {

/// Picks its canvas's reference resolution by the shape of the screen.
class UICanvasScaleControl : public Component {
  REFLECTED(UICanvasScaleControl, Component)

 public:
  /// The height over the width beyond which a screen counts as tall.
  float targetAspect = 0.69f;

 protected:
  void OnFirstFrame() override;
};

}  // namespace tide
