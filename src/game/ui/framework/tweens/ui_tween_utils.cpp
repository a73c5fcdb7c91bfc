/*
 * Builds the tweens for opening, closing, moving, counting and bouncing interface elements. Panel,
 * HUD, anchor and scroll tweens first ask SkipsAnimations and may jump straight to the end state,
 * so their callers must cope with an empty tween and a callback that has run before the call
 * returns. The others always build a tween. Callers can pass a tween on to SetAutoKillDependency
 * to bind its life to an object.
 */
#include "game/ui/framework/tweens/ui_tween_utils.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/tweens/tween_auto_kill_dependency.h"

namespace tide {

namespace UITweenUtils {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr float kPanelTime = 0.1f;
constexpr float kButtonTime = 0.05f;
constexpr float kScrollTime = 0.2f;
constexpr float kPressedScale = 0.9f;
// Only the height is zero, which is enough to make the object vanish.
constexpr Vec3 kClosed{1, 0, 1};

// A missing save manager counts as a tutorial not yet passed.
bool SkipsAnimations() {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  return !profile || !profile->TutorialPassed();
}

Tween JumpToScale(Handle<SceneObject> transform, Vec3 scale, const Action<>& callback) {
  transform->SetLocalScale(scale);
  callback.SafeInvoke();
  return nullptr;
}

// The start is fixed by `from`, so an object caught halfway through another animation jumps there
// first.
Tween ScaleBetween(Handle<SceneObject> transform, float from, float to, float time, const Action<>& callback) {
  return Tweens::Scale(transform, to, time).From(from).OnComplete(callback);
}

Tween MoveAnchor(Handle<RectTransform> rect, int axis, float value, float time, const Action<>& callback) {
  if (!SkipsAnimations()) return Tweens::AnchoredMoveAxis(rect, axis, value, time).OnComplete(callback);
  Vec2 position = rect->anchoredPosition();
  // Only the chosen axis changes; kX and kY serve as indices into the vector.
  position[axis] = value;
  rect->SetAnchoredPosition(position);
  callback.SafeInvoke();
  return nullptr;
}

}  // namespace

Tween CreatePanelOpenTween(Handle<SceneObject> transform, Action<> callback) {
  if (SkipsAnimations()) return JumpToScale(transform, Vec3::one, callback);
  return Tweens::ScaleAxis(transform, kY, 1, kPanelTime).From(0.0f).SetUnscaled().OnComplete(callback);
}

Tween CreatePanelCloseTween(Handle<SceneObject> transform, Action<> callback) {
  if (SkipsAnimations()) return JumpToScale(transform, kClosed, callback);
  return Tweens::ScaleAxis(transform, kY, 0, kPanelTime).From(1.0f).SetUnscaled().OnComplete(callback);
}

Tween CreateHUDOpenTween(Handle<SceneObject> transform, Action<> callback) {
  if (SkipsAnimations()) return JumpToScale(transform, Vec3::one, callback);
  return ScaleBetween(transform, 0, 1, kPanelTime, callback).SetUnscaled();
}

// The tween shrinks all axes, while panel opening animates the height alone. An object closed here
// should therefore be opened with CreateHUDOpenTween, which restores the whole scale.
Tween CreateHUDCloseTween(Handle<SceneObject> transform, Action<> callback) {
  if (SkipsAnimations()) return JumpToScale(transform, kClosed, callback);
  return ScaleBetween(transform, 1, 0, kPanelTime, callback).SetUnscaled();
}

// The button tweens do not ask SkipsAnimations, so presses are animated during the tutorial too.
Tween CreateButtonDownTween(Handle<SceneObject> transform, Action<> callback) {
  return ScaleBetween(transform, 1, kPressedScale, kButtonTime, callback).SetUnscaled();
}

Tween CreateButtonUpTween(Handle<SceneObject> transform, Action<> callback) {
  return ScaleBetween(transform, kPressedScale, 1, kButtonTime, callback).SetUnscaled();
}

Tween MoveAnchorPosX(Handle<RectTransform> rectTransform, float value, float time, Action<> callback) {
  return MoveAnchor(rectTransform, kX, value, time, callback).SetUnscaled();
}

Tween MoveAnchorPosY(Handle<RectTransform> rectTransform, float value, float time, Action<> callback) {
  return MoveAnchor(rectTransform, kY, value, time, callback);
}

Tween ScrollToItem(Handle<ScrollView> scrollRect, Vec2 newNormalizedPosition) {
  if (!SkipsAnimations()) return Tweens::Scroll(scrollRect, newNormalizedPosition, kScrollTime).SetUnscaled();
  scrollRect->SetNormalizedPosition(newNormalizedPosition);
  return nullptr;
}

Tween LocalRotate(Handle<SceneObject> transform, float angle, float time, Action<> callback) {
  // The turn is about the z axis alone; from zero, an angle of 720 makes two full turns.
  return Tweens::LocalRotate(transform, {0, 0, angle}, time, RotateMode::Beyond360).OnComplete(callback);
}

// The second object starts from whatever height it has, so it has to be flat beforehand to seem to
// unfold. With times of 0.1 and 0.2 the callback comes after 0.3.
Tween Switch(Handle<SceneObject> toHide, Handle<SceneObject> toShow, float hideTime, float showTime,
             Action<> callback) {
  return Tweens::Sequence()
      .Append(Tweens::ScaleAxis(toHide, kY, 0, hideTime))
      .Append(Tweens::ScaleAxis(toShow, kY, 1, showTime))
      .OnComplete(callback);
}

Tween BounceOut(Handle<SceneObject> transform, float time, Action<> callback) {
  // This ease first pulls back, so the object swells a little above full size before it shrinks
  // away.
  return ScaleBetween(transform, 1, 0, time, callback).SetEase(Ease::InBack);
}

Tween BounceIn(Handle<SceneObject> transform, float time, Action<> callback) {
  // This ease overshoots, so the object grows slightly past full size and then settles.
  return ScaleBetween(transform, 0, 1, time, callback).SetEase(Ease::OutBack);
}

// With a duration of 0.4 the text fades out for 0.2, changes while invisible, and fades in for
// 0.2. The callback holds its own copy of the new text, since the caller's string may be gone by
// then.
Tween DoFadeToNewText(Handle<Text> text, const std::string& newText, float duration) {
  return Tweens::Sequence()
      .Append(Tweens::Fade(Handle<Graphic>(text), 0, duration / 2))
      .AppendCallback({text, [text, newText] { text->SetText(newText); }})
      .Append(Tweens::Fade(Handle<Graphic>(text), 1, duration / 2));
}

Tween DelayedCall(float time, Action<> callback) { return Tweens::DelayedCall(time, callback); }

Tween PlayNumTextChange(Handle<Text> text, float from, float to, const std::string& format, float time) {
  const std::string pattern = format.empty() ? "{0}" : format;
  const Action<float> show(text, [text, pattern](float value) { text->SetText(Format(pattern, value)); });
  // The guard ends the count when the label's object goes. The overload that takes a callback adds
  // no guard, so its callers must see to that themselves.
  return SetAutoKillDependency(PlayNumTextChange(from, to, time, show), text->object());
}

Tween PlayNumTextChange(float from, float to, float time, Action<float> callback) {
  return Tweens::Value(from, to, time, callback).SetUnscaled();
}

Tween PlayPunchIconTween(float value, Handle<SceneObject> transform, float time) {
  Tweens::Kill(transform);
  // A tween killed midway leaves the scale wherever it was, and the punch would then swing around
  // that size.
  transform->SetLocalScale(Vec3::one);
  return Tweens::PunchScale(transform, Vec3::one * value, time, 10, 1).SetUnscaled();
}

// `bounceTime` is a number of bounces, not a time. With a duration of 1.2 and 3 bounces, each way
// takes 1.2 / 3 * 0.5 = 0.2 and each bounce 0.4. With zero bounces the loop and its division are
// skipped, and only the scale is reset.
Tween PlayBouncingIconTween(float value, Handle<SceneObject> transform, int bounceTime, float duration,
                            Action<> loopCallback) {
  Tweens::Kill(transform);
  const Action<> resetScale(transform, [transform] { transform->SetLocalScale(Vec3::one); });
  const TweenSequence sequence = Tweens::Sequence().AppendCallback(resetScale);
  for (int i = 0; i < bounceTime; ++i) {
    // Called at the start of every bounce, the first included.
    sequence.AppendCallback(loopCallback);
    sequence.Append(Tweens::Scale(transform, value, duration / bounceTime * 0.5f).SetLoops(2, LoopType::Yoyo));
  }
  // The target makes the whole sequence findable for the Kill at the top of a later call.
  return sequence.AppendCallback(resetScale).SetUnscaled().SetTarget(transform);
}

// The joined parts start together with the first fade. For a time of 1 the group fades in from 0
// to 0.4, stays fully visible until 0.6 and fades out until 1, while the drift lasts throughout.
Tween PlayConsumeChangeValueTween(Handle<CanvasGroup> canvasGroup, float yFrom, float yTo, float time) {
  return Tweens::Sequence()
      .Append(Tweens::Fade(canvasGroup, 1, 0.4f * time).From(0.0f))
      .Join(Tweens::LocalMoveAxis(canvasGroup->object(), kY, yTo, time).From(yFrom))
      .Join(Tweens::Fade(canvasGroup, 0, 0.4f * time).SetDelay(0.6f * time))
      .SetUnscaled();
}

Tween PlayFlipAnimation(Handle<SceneObject> transform, bool, float time, Action<> halfwayCallback,
                        Action<> endCallback) {
  // The present width sets the direction: from 1 it goes through 0 to -1, and a second flip goes
  // from -1 back to 1. At the halfway callback the object has no width, so its content can change
  // unseen.
  const float width = transform->localScale().x;
  return Tweens::Sequence()
      .Append(Tweens::ScaleAxis(transform, kX, 0, time / 2).From(width))
      .AppendCallback(halfwayCallback)
      .Append(Tweens::ScaleAxis(transform, kX, -width, time / 2))
      .SetUnscaled()
      .OnComplete(endCallback);
}

Tween SetAutoKillDependency(Tween tween, Handle<SceneObject> target, bool complete) {
  // An empty tween, as the skipped animations return, needs no guard. Without a manager the tween
  // is returned unguarded.
  const auto guards = tween ? TweenAutoKillDependencyManager::Instance() : nullptr;
  if (guards) guards->GetNewTweenAutoKillDependency()->SetTarget(tween, complete, target);
  return tween;
}

}  // namespace UITweenUtils

}  // namespace tide
