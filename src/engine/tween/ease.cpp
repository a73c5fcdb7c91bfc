/*
 * Computes easing curves from one accelerating formula per family, which Evaluate mirrors for the
 * Out and InOut forms.
 */
#include "engine/tween/ease.h"

namespace tide {
namespace {

constexpr float kOvershoot = 1.70158f;

float EaseIn(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad: return t * t;
    case Ease::InQuint:
    case Ease::OutQuint: return t * t * t * t * t;
    case Ease::InBack:
    case Ease::OutBack:
    // Dips below zero before rising: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
    case Ease::InOutBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float progress) {
  // Makes both ends exact and clamps progress beyond them.
  if (progress <= 0 || progress >= 1) return Clamp01(progress);
  switch (ease) {
    case Ease::OutSine:
    case Ease::OutQuad:
    case Ease::OutQuint:
    case Ease::OutBack: return 1 - EaseIn(ease, 1 - progress);
    case Ease::InOutSine:
    case Ease::InOutQuad:
    case Ease::InOutBack:
      // Each half is a half-size copy: InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
      return progress < 0.5f ? EaseIn(ease, 2 * progress) / 2 : 1 - EaseIn(ease, 2 - 2 * progress) / 2;
    default: return EaseIn(ease, progress);
  }
}

}  // namespace tide
