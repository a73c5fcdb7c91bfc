#pragma once

#include "engine/tween/tweens.h"

namespace tide {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollView;

namespace Tweens {

// The target of these is the rectangle's object, as it is for moving and scaling.

Tween AnchoredMove(Handle<RectTransform> rect, Vec2 end, float duration);
/// `axis` is 0 for x, 1 for y.
Tween AnchoredMoveAxis(Handle<RectTransform> rect, int axis, float end, float duration);
Tween SizeDelta(Handle<RectTransform> rect, Vec2 end, float duration);

// The target of these is the component.

Tween Tint(Handle<Graphic> graphic, Color end, float duration);
Tween Fade(Handle<Graphic> graphic, float end, float duration);
Tween Fade(Handle<CanvasGroup> group, float end, float duration);
/// To a normalized position.
Tween Scroll(Handle<ScrollView> view, Vec2 end, float duration);

}  // namespace Tweens
}  // namespace tide
