#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace tide {

class Graphic;

/// Fades from one graphic to another on real time, and with `loop` back and forth for ever.
class GraphicFadeTween : public Component {
  REFLECTED(GraphicFadeTween, Component)

 public:
  Handle<Graphic> graphicFrom;
  Handle<Graphic> graphicTo;
  float fadeDuration = 1;
  Ease fadeOutEase = Ease::Linear;
  Ease fadeInEase = Ease::Linear;
  float waitTime = 1;
  bool loop = true;

  void Restart();
  /// Shows the first graphic again.
  void Stop();

 private:
  void AppendChange(Handle<Graphic> from, Handle<Graphic> to) const;

  TweenSequence sequence_;
};

}  // namespace tide
