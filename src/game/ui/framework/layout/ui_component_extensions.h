#pragma once

#include "engine/engine.h"

namespace tide {

class RectTransform;
class ScrollView;

/// Scrolls lists to their items. A pivot runs from 0 to 1 across a rectangle; `skipAnimation` has no effect.
namespace UIComponentExtensions {

void ScrollToItem(Handle<ScrollView> scrollRect, Handle<RectTransform> target, Vec2 pivot, bool skipAnimation = false);
void CenterOnItem(Handle<ScrollView> scrollRect, Handle<RectTransform> target, bool skipAnimation = false);
void ScrollItemToLeft(Handle<ScrollView> scrollRect, Handle<RectTransform> target, bool skipAnimation = false);
/// The position that brings that point of the target onto the same point of the viewport.
Vec2 GetNormalizedPosition(Handle<ScrollView> scrollRect, Handle<RectTransform> target, Vec2 pivot);
Vec3 GetWidgetWorldPoint(Handle<RectTransform> target, Vec2 pivot);
Vec3 GetWorldPointInWidget(Handle<RectTransform> target, Vec3 worldPoint);

}  // namespace UIComponentExtensions

}  // namespace tide
