#pragma once

#include "engine/engine.h"
#include "engine/ui/ui_tweens.h"

namespace tide {

class Text;

/// The interface's recurring animations. Each starts at once, and runs on real time unless noted.
namespace UITweenUtils {

// Until the tutorial is passed these set the end state, call back at once and answer an empty tween.

Tween CreatePanelOpenTween(Handle<SceneObject> transform, Action<> callback = nullptr);
Tween CreatePanelCloseTween(Handle<SceneObject> transform, Action<> callback = nullptr);
Tween CreateHUDOpenTween(Handle<SceneObject> transform, Action<> callback = nullptr);
Tween CreateHUDCloseTween(Handle<SceneObject> transform, Action<> callback = nullptr);
Tween MoveAnchorPosX(Handle<RectTransform> rectTransform, float value, float time, Action<> callback = nullptr);
/// On the tweens' default time.
Tween MoveAnchorPosY(Handle<RectTransform> rectTransform, float value, float time, Action<> callback = nullptr);
Tween ScrollToItem(Handle<ScrollView> scrollRect, Vec2 newNormalizedPosition);

// These run on the tweens' default time.

/// An angle beyond 360 turns more than once.
Tween LocalRotate(Handle<SceneObject> transform, float angle, float time, Action<> callback = nullptr);
Tween Switch(Handle<SceneObject> toHide, Handle<SceneObject> toShow, float hideTime, float showTime,
             Action<> callback = nullptr);
Tween BounceOut(Handle<SceneObject> transform, float time, Action<> callback = nullptr);
Tween BounceIn(Handle<SceneObject> transform, float time, Action<> callback = nullptr);
Tween DoFadeToNewText(Handle<Text> text, const std::string& newText, float duration);

Tween CreateButtonDownTween(Handle<SceneObject> transform, Action<> callback = nullptr);
Tween CreateButtonUpTween(Handle<SceneObject> transform, Action<> callback = nullptr);
Tween DelayedCall(float time, Action<> callback);
/// An empty `format` stands for "{0}".
Tween PlayNumTextChange(Handle<Text> text, float from, float to, const std::string& format, float time);
Tween PlayNumTextChange(float from, float to, float time, Action<float> callback);
/// These two first kill the object's other tweens.
Tween PlayPunchIconTween(float value, Handle<SceneObject> transform, float time);
Tween PlayBouncingIconTween(float value, Handle<SceneObject> transform, int bounceTime, float duration,
                            Action<> loopCallback = nullptr);
/// Fades in, drifts from one local height to the other, and fades out.
Tween PlayConsumeChangeValueTween(Handle<CanvasGroup> canvasGroup, float yFrom, float yTo, float time);
/// Ends mirrored, whatever `back` says.
Tween PlayFlipAnimation(Handle<SceneObject> transform, bool back, float time, Action<> halfwayCallback = nullptr,
                        Action<> endCallback = nullptr);

/// Ends the tween with the scene or with `target`; with `complete`, at its end values and with its callbacks.
Tween SetAutoKillDependency(Tween tween, Handle<SceneObject> target, bool complete = false);

}  // namespace UITweenUtils

}  // namespace tide
