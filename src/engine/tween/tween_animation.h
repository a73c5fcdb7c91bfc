#pragma once

#include "engine/scene/authored_event.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace tide {

/// `Field` moves a reflected number, vector or colour of another component.
ENUM(TweenAnimationType, Move, LocalMove, Rotate, LocalRotate, Scale, PunchScale, Field);

/// A tween that is authored in content. It is made when the component wakes and dies with it.
///
///   TweenAnimation: {type: Scale, from: 0, to: 1, duration: 0.3, ease: OutBack, onComplete: Close}
///   TweenAnimation: {type: Field, component: CanvasGroup, field: alpha, to: 0, loops: -1, loopType: Yoyo}
class TweenAnimation : public Component {
  REFLECTED(TweenAnimation, Component)

 public:
  TweenAnimationType type = TweenAnimationType::Scale;
  /// This component's object unless set.
  Handle<SceneObject> target;
  std::string component;
  std::string field;
  /// In the form of the value that is moved. Without `from` it starts at the present value.
  Json from;
  Json to;
  bool relative = false;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Beyond360;
  /// Without it, the default of `Tweens` holds.
  std::optional<bool> unscaled;
  std::string id;
  bool autoPlay = true;
  bool autoKill = false;
  AuthoredEvent<> onComplete;

  Tween tween() const { return tween_; }
  void Play() { tween_.Play(); }
  void Pause() { tween_.Pause(); }
  void Rewind() { tween_.Rewind(); }
  void Restart() { tween_.Restart(); }
  void Complete() { tween_.Complete(); }

  void CheckContent(ContentCheck& check) const override;

 protected:
  void OnWake() override;

 private:
  Tween CreateTween() const;
  Tween CreateFieldTween(Handle<SceneObject> animated) const;

  Tween tween_;
};

}  // namespace tide
