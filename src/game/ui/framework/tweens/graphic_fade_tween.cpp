/*
 * Runs the fades as one owned sequence, which Restart builds anew from the state that Stop sets.
 */
#include "game/ui/framework/tweens/graphic_fade_tween.h"

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace tide {

REFLECT(GraphicFadeTween) {
  FIELD(graphicFrom);
  FIELD(graphicTo);
  FIELD(fadeDuration);
  FIELD(fadeOutEase);
  FIELD(fadeInEase);
  FIELD(waitTime);
  FIELD(loop);
  METHOD(Restart);
  METHOD(Stop);
}

void GraphicFadeTween::Restart() {
  // The old sequence must be gone first, or both would drive the same alphas.
  Stop();
  sequence_ = Tweens::Sequence();
  sequence_.SetUnscaled().SetOwner(this);
  AppendChange(graphicFrom, graphicTo);
  if (!loop) return;
  // The way back ends at the starting alphas, so the loop repeats without a jump. With the default
  // times a round takes 6 seconds, 3 each way.
  AppendChange(graphicTo, graphicFrom);
  sequence_.SetLoops(-1);
}

void GraphicFadeTween::Stop() {
  sequence_.Kill();
  graphicFrom->SetAlpha(1);
  graphicTo->SetAlpha(0);
}

void GraphicFadeTween::AppendChange(Handle<Graphic> from, Handle<Graphic> to) const {
  sequence_.Append(Tweens::Fade(from, 0, fadeDuration).SetEase(fadeOutEase))
      .Append(Tweens::Fade(to, 1, fadeDuration).SetEase(fadeInEase))
      .AppendInterval(waitTime);
}

}  // namespace tide
