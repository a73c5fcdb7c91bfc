/*
 * Turns each change of a HitPoint's health or maximum into a fill fraction and a decision whether
 * the bar shows. The main fill takes the new fraction at once, while the trailing fill and the
 * group's alpha get there through an AnimatedValue, or at once when the change counts as instant.
 * Init starts the listening, and the entity's disappearance or the teardown ends it.
 */
#include "game/ui/stage/hud/hit_point_bar.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "game/core/timing/animated_value.h"
#include "game/data/entities/entity_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"

namespace tide {

REFLECT(HitPointBar) {
  FIELD(hpbarFadeDuration);
  FIELD(hpbarAnimDuration);
  FIELD(hitPointFillImage);
  FIELD(hitPointFillFadeImage);
  FIELD(hitPointCanvasGroup);
  FIELD(AutoInitOnEntityCreated);
  FIELD(alwaysShowHp);
  FIELD(forceInstant);
}

void HitPointBar::Init(Handle<HitPoint> hitPoint) {
  StopListening();
  hitPoint_ = hitPoint;
  if (!hitPoint_) return;
  hitPoint_->OnChangedHealth.Add(this, &HitPointBar::Refresh);
  hitPoint_->OnChangedMaxHealth.Add(this, &HitPointBar::Refresh);
  // Refresh ignores its argument; this call draws the present values without waiting for a first
  // change.
  Refresh(0);
}

float HitPointBar::HpGroupAlpha() const { return hitPointCanvasGroup->alpha; }

void HitPointBar::OnEntityCreated() {
  const Handle<Entity> entity = GetComponentInParent<Entity>();
  alwaysShowHp = entity->entityConfig()->alwaysShowHp;
  if (AutoInitOnEntityCreated) Init(entity->hitPoint());
}

void HitPointBar::OnEntityDisappearing() {
  StopListening();
  Fade(false, true);
}

void HitPointBar::StopListening() {
  if (!hitPoint_) return;
  hitPoint_->OnChangedHealth.Remove(this, &HitPointBar::Refresh);
  hitPoint_->OnChangedMaxHealth.Remove(this, &HitPointBar::Refresh);
}

void HitPointBar::Refresh(float) {
  const bool instant = IsInstant();
  // A maximum of 0 counts as empty instead of dividing by zero. With 30 of 40 the fraction is 0.75
  // and the bar shows; with 40 of 40 it is 1 and the bar hides unless alwaysShowHp is set.
  const float fraction = hitPoint_->maxValue() > 0 ? hitPoint_->value() / hitPoint_->maxValue() : 0;
  const bool wanted = fraction < 1 || alwaysShowHp;
  // Fading only when the answer flips keeps a run of hits from restarting the fade each time.
  if (wanted != showingHPBar_) Fade(wanted, instant);
  MoveFills(fraction, instant);
}

bool HitPointBar::IsInstant() const {
  const Handle<Entity> entity = hitPoint_->GetComponentInParent<Entity>();
  // Health set during initialization or while a save is restored must not play as if the entity
  // had just been hurt.
  return forceInstant || (entity && entity->initializeState == Entity::EntityInitializeState::Initializing) ||
         StageSaveManager::Instance()->saveRestoreState() != StageSaveManager::SaveRestoreState::Ended;
}

void HitPointBar::Fade(bool show, bool instant) {
  Animate(hpBarFading_, instant ? 0 : hpbarFadeDuration,
          {this, [this, show](float t) { hitPointCanvasGroup->alpha = Clamp01(show ? t : 1 - t); }});
  showingHPBar_ = show;
}

void HitPointBar::MoveFills(float fraction, bool instant) {
  hitPointFillImage->SetFillAmount(fraction);
  // The trail starts from where it stands now, so a hit during an earlier animation causes no
  // jump. From 0.8 to 0.5, t = 0.5 gives 0.65.
  const float from = hitPointFillFadeImage->fillAmount();
  Animate(hpBarValue_, instant ? 0 : hpbarAnimDuration,
          {this, [this, from, fraction](float t) {
             hitPointFillFadeImage->SetFillAmount(Lerp(from, fraction, Clamp01(t)));
           }});
}

void HitPointBar::Animate(Ref<AnimatedValue>& animation, float duration, const Action<float>& step) {
  if (!animation) animation = MakeRef<AnimatedValue>(this, step, nullptr, true);
  // The running animation stops before its step is replaced; otherwise it could go on and
  // overwrite the end state that an instant change sets below.
  animation->StopAnimatingValue();
  animation->action = step;
  if (duration > 0) {
    animation->StartAnimatingValue(duration);
  } else {
    step(1.0f);
  }
}

}  // namespace tide
