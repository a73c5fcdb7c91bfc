/*
 * Moves `content` by its anchored position in answer to drags, wheel, flings and direct setting.
 * TravelAlong measures the hidden part afresh from the current rectangles on each call, so the
 * drag, wheel and fling code can move first and then correct by `Overshoot()`. While a drag lasts,
 * OnDrag places the content and OnLateFrame only measures its speed; afterwards OnLateFrame spends
 * that speed through Coast. Thumbs and the change event follow at the end of the frame, whatever
 * moved the content.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace tide {
namespace {

constexpr float kSpringTime = 0.1f;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.05f;
constexpr float kWheelStep = 120;
constexpr float kShortestThumb = 0.1f;

/// How far the content follows a finger that has gone `distance` beyond the end.
float Resisted(float distance, float viewLength) {
  // Approaches but never reaches `viewLength`: in a view of 100, a finger 100 beyond the end shows
  // 33.3, one 200 beyond shows 50.
  return Sign(distance) * viewLength * (1 - 1 / (std::abs(distance) * 0.5f / viewLength + 1));
}

}  // namespace

REFLECT(ScrollView) {
  FIELD(content);
  FIELD(viewport);
  FIELD(horizontalThumb);
  FIELD(verticalThumb);
  FIELD(horizontal);
  FIELD(vertical);
  FIELD(elastic);
  FIELD(decelerationRate);
  FIELD(onValueChanged);
}

void ScrollView::OnWake() {
  if (!viewport) viewport = rectTransform();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

ScrollView::Travel ScrollView::TravelAlong(int axis) const {
  if (!content) return {};
  const Rect window = view().rect(), area = content->rect();
  const float scale = content->object()->localScale()[axis];
  const float start = content->object()->localPosition()[axis] + area.min()[axis] * scale;
  const float excess = area.size()[axis] * scale - window.size()[axis];
  // Content that is shorter than the view rests where its pivot says.
  return {std::max(excess, 0.0f), window.min()[axis] - start - std::min(excess, 0.0f) * content->pivot()[axis]};
}

float ScrollView::NormalizedAlong(int axis) const {
  const Travel travel = TravelAlong(axis);
  // With nothing hidden the answer is 0 across and 1 upwards, the top left, and the division by
  // zero is avoided.
  return travel.range > 0 ? travel.hiddenBefore / travel.range : static_cast<float>(axis);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (int axis : {0, 1}) SetNormalizedAlong(axis, position[axis]);
}

void ScrollView::SetNormalizedAlong(int axis, float position) {
  if (!content || !std::isfinite(position)) return;
  // The range depends on sizes that a pending layout may still change.
  Layout::UpdateCanvases();
  const Travel travel = TravelAlong(axis);
  // Moving the content forward lessens what is hidden before it, hence the order of the
  // subtraction: with 50 of 200 hidden, position 1 moves it by -150.
  MoveContent(axis, travel.hiddenBefore - position * travel.range);
  velocity_[axis] = 0;
}

void ScrollView::MoveContent(int axis, float distance) {
  Vec2 position = content->anchoredPosition();
  position[axis] += distance;
  content->SetAnchoredPosition(position);
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  if (!content || event.button != PointerButton::Left) return false;
  const Vec2 way = event.position - event.pressPosition;
  const int axis = std::abs(way.x) > std::abs(way.y) ? 0 : 1;
  if (Scrolls(axis)) return true;
  // A drag across it belongs to a view around it that runs that way, if there is one.
  const auto runsThatWay = [axis](const Handle<ScrollView>& other) { return other->enabled() && other->Scrolls(axis); };
  // This view can't match its own search, since it doesn't scroll along `axis` once the test above
  // has failed.
  return Scrolls(1 - axis) && !object()->GetComponentsInParent<ScrollView>().Any(runsThatWay);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  dragStart_ = view().ScreenToLocal(event.position);
  contentAtDragStart_ = content->anchoredPosition();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Counted from the start of the drag, not from the last event, so the resistance applied below
  // doesn't build up from event to event.
  const Vec2 wanted = contentAtDragStart_ + view().ScreenToLocal(event.position) - dragStart_;
  for (int axis : {0, 1}) {
    // OnDisable clears `dragging_`, so later events of a drag it cut short move nothing.
    if (!dragging_ || !Scrolls(axis) || !std::isfinite(wanted[axis])) continue;
    MoveContent(axis, wanted[axis] - content->anchoredPosition()[axis]);
    const float overshoot = TravelAlong(axis).Overshoot();
    // The content has already gone all the way; this takes back the overshoot except for the
    // resisted part. At 100 beyond a view of 100 it goes back 66.7.
    if (overshoot != 0) MoveContent(axis, overshoot - (elastic ? Resisted(overshoot, view().size()[axis]) : 0));
  }
}

void ScrollView::OnWheel(float notches) {
  const int axis = vertical ? 1 : 0;
  if (!content || !Scrolls(axis)) return;
  StopMovement();
  MoveContent(axis, notches * (vertical ? -kWheelStep : kWheelStep));
  // The wheel stops hard at the ends, even if `elastic`.
  MoveContent(axis, TravelAlong(axis).Overshoot());
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::unscaledDelta();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    // Blends the speed over several frames: at 60 frames a second each adds 0.2 of the newest
    // measurement. A finger that rests before lifting therefore lets the speed die down.
    // `lastPosition_` still holds the previous frame's position here.
    velocity_ = Lerp(velocity_, (content->anchoredPosition() - lastPosition_) / seconds, seconds * 12);
  } else {
    for (int axis : {0, 1}) Coast(axis, seconds);
  }
  ShowThumb(0, horizontalThumb);
  ShowThumb(1, verticalThumb);
  if (Assign(lastPosition_, content->anchoredPosition())) onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::Coast(int axis, float seconds) {
  if (!Scrolls(axis)) return;
  float& speed = velocity_[axis];
  const float overshoot = TravelAlong(axis).Overshoot();
  if (std::abs(overshoot) > kRestingDistance) {
    if (!elastic) speed = 0;
    // SmoothDamp runs from 0 towards the overshoot, so its result is this frame's step. It shares
    // `speed` with the fling, which thus runs into the spring without a jolt.
    return MoveContent(axis, elastic ? SmoothDamp(0, overshoot, speed, kSpringTime, seconds) : overshoot);
  }
  // The power makes the slowing independent of the frame rate: at a rate of 0.1, a speed of 1000
  // is 100 after one second and 10 after two.
  speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(decelerationRate, seconds);
  MoveContent(axis, speed * seconds);
  if (!elastic && speed != 0) MoveContent(axis, TravelAlong(axis).Overshoot());
}

void ScrollView::ShowThumb(int axis, Handle<RectTransform> thumb) const {
  if (!thumb) return;
  const float range = TravelAlong(axis).range, length = view().size()[axis];
  thumb->object()->SetActive(range > 1);
  if (range <= 1) return;
  // A view of 100 with 300 hidden gets a thumb of 0.25 of the track; with 1900 hidden, 0.05 is
  // raised to 0.1.
  const float share = std::max(length / (length + range), kShortestThumb);
  Vec2 min = Vec2::zero, max = Vec2::one;
  // Only the track left over by the thumb is travelled: a share of 0.25 at position 0.5 spans
  // 0.375 to 0.625. Clamping keeps the thumb on its track while the content overshoots.
  min[axis] = Clamp01(NormalizedAlong(axis)) * (1 - share);
  max[axis] = min[axis] + share;
  thumb->SetAnchors(min, max);
}

}  // namespace tide
