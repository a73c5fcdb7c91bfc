#include "game/ui/framework/loading_scene.h"

#include "engine/ui/canvas.h"
#include "game/core/timing/animated_value.h"

namespace tide {

REFLECT(LoadingScene) {
  FIELD(canvasGroup);
  FIELD(fadeInDuration);
  FIELD(fadeOutDuration);
}

void LoadingScene::FadeOutLoading() {
  const Action<float> fade(this, [this](float progress) { canvasGroup->alpha = Clamp01(1 - progress); });
  MakeRef<AnimatedValue>(this, fade, nullptr, true)->StartAnimatingValue(fadeOutDuration);
}

}  // namespace tide
