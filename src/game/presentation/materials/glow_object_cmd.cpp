/*
 * Eases a colour towards its target and switches its own updates off on arrival, until `Glow` sets
 * a new target; the controller can still read the colour meanwhile.
 */
#include "game/presentation/materials/glow_object_cmd.h"

#include "engine/render/renderer.h"
#include "game/presentation/materials/glow_controller.h"

namespace tide {

REFLECT(GlowObjectCmd) {
  FIELD(GlowColor);
  FIELD(LerpFactor);
  METHOD(Glow);
}

void GlowObjectCmd::OnFirstFrame() {
  Renderers = GetComponentsInChildren<Renderer>();
  GlowController::RegisterObject(this);
}

void GlowObjectCmd::Glow(bool on) {
  isGlow = on;
  targetColor_ = on ? GlowColor : Color::black;
  SetEnabled(true);
}

void GlowObjectCmd::OnFrame() {
  // With a factor of 10 and frames of 0.02 s, a fifth of the gap closes per frame: 1, 0.8, 0.64,
  // and under 0.001 after 31 frames.
  currentColor_ = Lerp(currentColor_, targetColor_, Time::delta() * LerpFactor);
  // Easing alone stalls a rounding error short of the target.
  const Color rest = targetColor_ - currentColor_;
  if (std::max({std::fabs(rest.r), std::fabs(rest.g), std::fabs(rest.b), std::fabs(rest.a)}) > 0.001f) return;
  currentColor_ = targetColor_;
  SetEnabled(false);
}

}  // namespace tide
