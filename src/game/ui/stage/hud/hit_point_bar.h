#pragma once

#include "engine/engine.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

class AnimatedValue;
class CanvasGroup;
class HitPoint;
class Image;

/// The bar above an entity that shows its hit points while it is hurt. A second fill trails behind each change.
class HitPointBar : public Component, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(HitPointBar, Component)

 public:
  float hpbarFadeDuration = 0.5f;
  float hpbarAnimDuration = 0.5f;
  Handle<Image> hitPointFillImage;
  Handle<Image> hitPointFillFadeImage;
  Handle<CanvasGroup> hitPointCanvasGroup;
  bool AutoInitOnEntityCreated = true;
  /// From the entity's row: shown at full health too.
  bool alwaysShowHp = false;
  /// Changes are shown without animation.
  bool forceInstant = false;

  void Init(Handle<HitPoint> hitPoint);
  float HpGroupAlpha() const;
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

 protected:
  void OnTeardown() override { StopListening(); }

 private:
  void StopListening();
  void Refresh(float);
  bool IsInstant() const;
  void Fade(bool show, bool instant);
  void MoveFills(float fraction, bool instant);
  void Animate(Ref<AnimatedValue>& animation, float duration, const Action<float>& step);

  Handle<HitPoint> hitPoint_;
  Ref<AnimatedValue> hpBarFading_;
  Ref<AnimatedValue> hpBarValue_;
  bool showingHPBar_ = false;
};

}  // namespace tide
