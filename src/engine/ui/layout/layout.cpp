/*
 * Queues the topmost rectangle of each changed layout and rebuilds it, the x axis completely
 * before the y axis, so that heights can depend on settled widths. A rebuild gathers sizes from
 * the leaves up, then places children from the root down. The queue is run state that the
 * functions here share. Marks for a root that is being rebuilt are dropped, so that its own
 * placing does not queue it again.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/canvas_system.h"
#include "engine/ui/layout/layout_group.h"

namespace tide {
namespace {

/// One rebuild may resize what another has laid out; a layout that never settles is cut off after this many rounds.
constexpr int kMaxRounds = 8;

struct LayoutQueue {
  Set<Handle<RectTransform>> dirty;
  /// The roots of the rebuilds in progress.
  List<const RectTransform*> rebuilding;
  int rebuildCount = 0;
};

template <class T>
T* EnabledOn(const RectTransform& rect) {
  const Handle<T> component = rect.GetComponent<T>();
  return component && component->enabled() ? component.get() : nullptr;
}

RectTransform* GroupAbove(const RectTransform& rect) {
  const Handle<RectTransform> parent = rect.parentRect();
  return parent && EnabledOn<LayoutGroup>(*parent) ? parent.get() : nullptr;
}

// Builds a list of handles instead of walking the live children, because gathering and arranging
// can run callbacks; `Gather` and `Arrange` check each handle for null.
List<Handle<RectTransform>> ShownChildren(const RectTransform& rect) {
  List<Handle<RectTransform>> children;
  for (const SceneObject* child : rect.object()->rawChildren()) {
    if (RectTransform* childRect = child->activeSelf() ? RectTransform::Of(*child) : nullptr) children.Add(childRect);
  }
  return children;
}

/// From the leaves up, so that a group sees its children's fitted sizes.
void Gather(const Handle<RectTransform>& rect, int axis) {
  if (!rect) return;
  if (LayoutGroup* group = EnabledOn<LayoutGroup>(*rect)) {
    for (const Handle<RectTransform>& child : ShownChildren(*rect)) Gather(child, axis);
    group->Gather(axis);
  }
  // Comes after the group's `Gather`, since the fitter measures the object through the sizes which
  // that stored.
  if (ContentSizeFitter* fitter = EnabledOn<ContentSizeFitter>(*rect)) fitter->Fit(axis);
}

void Arrange(const Handle<RectTransform>& rect, int axis) {
  LayoutGroup* group = rect ? EnabledOn<LayoutGroup>(*rect) : nullptr;
  if (!group) return;
  group->Arrange(axis);
  for (const Handle<RectTransform>& child : ShownChildren(*rect)) Arrange(child, axis);
}

void Rebuild(const Handle<RectTransform>& root) {
  LayoutQueue& queue = RunState<LayoutQueue>();
  ++queue.rebuildCount;
  queue.rebuilding.Add(root.get());
  Guarded([&] {
    for (int axis : {0, 1}) {
      Gather(root, axis);
      Arrange(root, axis);
    }
  });
  queue.rebuilding.pop_back();
}

/// Rebuilds what is dirty at or below `top`, or anywhere without one.
void RebuildDirty(Handle<SceneObject> top) {
  Set<Handle<RectTransform>>& dirty = RunState<LayoutQueue>().dirty;
  for (int round = 0; round < kMaxRounds && !dirty.empty(); ++round) {
    // Works on a copy, as rebuilding can queue more roots; those wait for the next round. `Remove`
    // comes first, so a root that a nested rebuild has already taken out is skipped.
    for (const Handle<RectTransform>& root : dirty.ToList()) {
      if (root && top && !root->object()->IsChildOf(top)) continue;
      if (dirty.Remove(root) && root) Rebuild(root);
    }
  }
}

}  // namespace

// Climbs only through directly nested enabled groups: a label in a row in a column queues the
// column alone. A root with neither a group nor a fitter has nothing to lay out and is not queued.
void Layout::MarkDirty(RectTransform& rect) {
  if (!rect.object()->activeInHierarchy()) return;
  RectTransform* root = &rect;
  while (RectTransform* group = GroupAbove(*root)) root = group;
  LayoutQueue& queue = RunState<LayoutQueue>();
  if (queue.rebuilding.Contains(root)) return;
  if (EnabledOn<LayoutGroup>(*root) || EnabledOn<ContentSizeFitter>(*root)) queue.dirty.Add(root);
}

void Layout::MarkParentDirty(const RectTransform& child) {
  if (RectTransform* group = GroupAbove(child)) MarkDirty(*group);
}

void Layout::RebuildNow(Handle<RectTransform> rect) {
  if (!rect || RunState<LayoutQueue>().rebuilding.Contains(rect.get())) return;
  RunState<LayoutQueue>().dirty.Remove(rect);
  Rebuild(rect);
  // Checks the handle again, because the rebuild may have run callbacks that destroyed the
  // rectangle.
  if (rect) RebuildDirty(rect->object());
}

void Layout::UpdateCanvases() {
  if (!RunState<LayoutQueue>().rebuilding.empty()) return;
  RunState<CanvasSystem>().FitCanvases();
  RebuildDirty(nullptr);
}

LayoutSize Layout::Measure(const RectTransform& rect, int axis) {
  LayoutSize result{0, 0, 0};
  int priorities[3] = {kMinInt, kMinInt, kMinInt};
  for (Component* component : rect.object()->rawComponents()) {
    auto* element = dynamic_cast<ILayoutElement*>(component);
    if (!element || !component->enabled()) continue;
    // Weighs min, preferred and flexible separately. If one component asks for min 20 and
    // preferred 80 at priority 0, and another for preferred 50 and min -1 at priority 1, the
    // result is min 20 and preferred 50.
    const auto weigh = [priority = element->layoutPriority()](float asked, float& value, int& best) {
      if (asked < 0 || priority < best) return;
      value = priority > best ? asked : std::max(value, asked);
      best = priority;
    };
    const LayoutSize asked = element->Measure(axis);
    weigh(asked.min, result.min, priorities[0]);
    weigh(asked.preferred, result.preferred, priorities[1]);
    weigh(asked.flexible, result.flexible, priorities[2]);
  }
  result.preferred = std::max(result.preferred, result.min);
  return result;
}

int Layout::rebuildCount() { return RunState<LayoutQueue>().rebuildCount; }

}  // namespace tide
