#pragma once

#include "engine/engine.h"

namespace tide {

class CanvasGroup;

/// The screen that covers a change of scene.
class LoadingScene : public Component {
  REFLECTED(LoadingScene, Component)

 public:
  Handle<CanvasGroup> canvasGroup;
  float fadeInDuration = 0.2f;
  float fadeOutDuration = 0.2f;

  void FadeOutLoading();
};

}  // namespace tide
