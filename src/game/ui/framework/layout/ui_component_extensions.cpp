/*
 * Works out where a list must scroll to so that an item lines up with its viewport, and passes
 * that position to the tween helper. Points of both rectangles are taken to world space and then
 * into the list's own space, where they can be compared.
 */
#include "game/ui/framework/layout/ui_component_extensions.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"

namespace tide {

namespace UIComponentExtensions {

void ScrollToItem(Handle<ScrollView> scrollRect, Handle<RectTransform> target, Vec2 pivot, bool) {
  UITweenUtils::ScrollToItem(scrollRect, GetNormalizedPosition(scrollRect, target, pivot));
}

void CenterOnItem(Handle<ScrollView> scrollRect, Handle<RectTransform> target, bool skipAnimation) {
  ScrollToItem(scrollRect, target, {0.5f, 0.5f}, skipAnimation);
}

void ScrollItemToLeft(Handle<ScrollView> scrollRect, Handle<RectTransform> target, bool skipAnimation) {
  ScrollToItem(scrollRect, target, Vec2::zero, skipAnimation);
}

Vec2 GetNormalizedPosition(Handle<ScrollView> scrollRect, Handle<RectTransform> target, Vec2 pivot) {
  const Handle<RectTransform> list = scrollRect->rectTransform();
  const Handle<RectTransform> viewport = scrollRect->viewport ? scrollRect->viewport : list;
  // Negative on an axis when the target lies to the right of or above the wanted point.
  const Vec3 distance = GetWorldPointInWidget(list, GetWidgetWorldPoint(viewport, pivot)) -
                        GetWorldPointInWidget(list, GetWidgetWorldPoint(target, pivot));
  const Vec2 range = scrollRect->content->size() - viewport->size();
  Vec2 position = scrollRect->normalizedPosition();
  for (int axis : {0, 1}) {
    // With content 1000 wide and a viewport of 400 the range is 600, so a target 150 too far right
    // moves a position of 0.5 to 0.5 + 150 / 600 = 0.75. An axis with no range keeps its position,
    // which avoids dividing by zero.
    if (range[axis] != 0) position[axis] = Clamp01(position[axis] - distance[axis] / range[axis]);
  }
  return position;
}

Vec3 GetWidgetWorldPoint(Handle<RectTransform> target, Vec2 pivot) {
  // Steps from the target's own pivot to the requested one: at width 200 with pivot 0.5, asking
  // for 0 gives -100.
  const Vec2 offset = (pivot - target->pivot()) * target->size();
  return target->object()->parent()->TransformPoint(target->object()->localPosition() + Vec3(offset.x, offset.y, 0));
}

Vec3 GetWorldPointInWidget(Handle<RectTransform> target, Vec3 worldPoint) {
  return target->object()->InverseTransformPoint(worldPoint);
}

}  // namespace UIComponentExtensions

}  // namespace tide
