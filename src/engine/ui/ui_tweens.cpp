/*
 * Builds tweens for interface objects by pairing a getter with a setter and handing both to `To`,
 * along with a target, an end value and a duration. The lambdas capture the handle by value,
 * because they are called after the function that made them has returned. No start value is
 * passed: the getter is the source for it.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"

namespace tide {

Tween Tweens::AnchoredMove(Handle<RectTransform> rect, Vec2 end, float duration) {
  const TweenProperty position{[rect] { return rect->anchoredPosition(); },
                               [rect](Vec2 to) { rect->SetAnchoredPosition(to); }};
  return To(rect->object(), position, end, duration);
}

Tween Tweens::AnchoredMoveAxis(Handle<RectTransform> rect, int axis, float end, float duration) {
  const auto set = [rect, axis](float to) {
    // Reads the whole position afresh at each step, so that the other axis keeps any change made
    // meanwhile. With `axis` 0, setting 5 on (3, 7) gives (5, 7).
    Vec2 position = rect->anchoredPosition();
    position[axis] = to;
    rect->SetAnchoredPosition(position);
  };
  return To(rect->object(), {[rect, axis]() -> float { return rect->anchoredPosition()[axis]; }, set}, end, duration);
}

Tween Tweens::SizeDelta(Handle<RectTransform> rect, Vec2 end, float duration) {
  const TweenProperty size{[rect] { return rect->sizeDelta(); }, [rect](Vec2 to) { rect->SetSizeDelta(to); }};
  return To(rect->object(), size, end, duration);
}

Tween Tweens::Tint(Handle<Graphic> graphic, Color end, float duration) {
  const TweenProperty color{[graphic] { return graphic->color(); }, [graphic](Color to) { graphic->SetColor(to); }};
  return To(graphic, color, end, duration);
}

Tween Tweens::Fade(Handle<Graphic> graphic, float end, float duration) {
  // Works on alpha as a single float, unlike `Tint`, which drives the whole colour, alpha
  // included.
  const TweenProperty alpha{[graphic] { return graphic->color().a; }, [graphic](float to) { graphic->SetAlpha(to); }};
  return To(graphic, alpha, end, duration);
}

Tween Tweens::Fade(Handle<CanvasGroup> group, float end, float duration) {
  // `alpha` is a plain field of the group, so the setter assigns it directly.
  return To(group, {[group] { return group->alpha; }, [group](float to) { group->alpha = to; }}, end, duration);
}

Tween Tweens::Scroll(Handle<ScrollView> view, Vec2 end, float duration) {
  const TweenProperty position{[view] { return view->normalizedPosition(); },
                               [view](Vec2 to) { view->SetNormalizedPosition(to); }};
  return To(view, position, end, duration);
}

}  // namespace tide
