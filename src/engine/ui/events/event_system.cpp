/*
 * Turns pointer input into calls on the handlers of scene objects. TouchRouter registers itself as
 * the input surface and keeps one Touch per pointer id from OnPress to OnRelease, so several
 * fingers run side by side. A hit test takes the topmost graphic from RaycastAll, NearestWith
 * climbs from its object to the first with an enabled handler, and Send calls the handlers there.
 * The EventSystem functions share the router's selected control.
 */
#include "engine/ui/events/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/image.h"

namespace tide {
namespace {

// Disabled or inactive handlers count as absent, so a search climbs past them to a parent.
template <class Handler>
List<Handle<Handler>> HandlersOn(const Handle<SceneObject>& object) {
  if (!object) return {};
  return object->GetComponents<Handler>().Where(
      [](const Handle<Handler>& handler) { return handler.template As<Component>()->isActiveAndEnabled(); });
}

template <class Handler>
Handle<SceneObject> NearestWith(Handle<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->parent();
  return object;
}

template <class Handler, class Method, class... Args>
void Send(const Handle<SceneObject>& object, Method method, const Args&... args) {
  // The list is taken before the first call, and each handle is checked again because an earlier
  // handler may have destroyed a later one.
  for (const Handle<Handler>& handler : HandlersOn<Handler>(object)) {
    if (handler) Guarded([&] { (handler.get()->*method)(args...); });
  }
}

bool IsWithin(const Image& image, Vec2 position) { return image.rectTransform()->ContainsScreenPoint(position); }

bool Takes(const CanvasItem& item, Vec2 position) {
  const Graphic& graphic = *item.graphic;
  if (!graphic.raycastTarget || !item.blocksRaycasts || item.root->renderMode == CanvasRenderMode::World) return false;
  if (item.clip && !item.clip->Contains(position)) return false;
  if (graphic.hole && IsWithin(*graphic.hole, position)) return false;
  return graphic.IsHit(graphic.rectTransform()->ScreenToLocal(position));
}

/// Follows each finger that landed on the interface, and tells the handlers.
class TouchRouter : public System, public ITouchSurface {
 public:
  void OnStart() override { Input::SetSurface(this); }
  void OnPhase(Phase) override {}

  Handle<SceneObject> HitTest(Vec2 position) override {
    const List<Handle<Graphic>> hits = EventSystem::RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->object();
  }

  void OnPress(const Pointer& pointer) override {
    Touch& touch = touches_[pointer.id] = {};
    PointerEvent& event = touch.event;
    event = {pointer.id, pointer.button, pointer.position, {}, pointer.position};
    Hover(touch, pointer.pressTarget);
    touch.pressHit = pointer.pressTarget;
    // Looked up apart from the press, since a child may take clicks while its parent takes
    // presses. With no press handler, the clickable object stands in and later gets the up event.
    touch.clickable = NearestWith<IPointerClickHandler>(touch.pressHit);
    event.pressedObject = NearestWith<IPointerDownHandler>(touch.pressHit);
    if (!event.pressedObject) event.pressedObject = touch.clickable;
    // Runs before the down event, so a control that selects itself in OnPointerDown is not
    // deselected again.
    if (selected && selected->object() != event.pressedObject) EventSystem::SetSelected(nullptr);
    Send<IPointerDownHandler>(event.pressedObject, &IPointerDownHandler::OnPointerDown, event);
  }

  void OnMove(const Pointer& pointer) override {
    Touch& touch = touches_.At(pointer.id);
    PointerEvent& event = touch.event;
    event.delta = pointer.position - event.position;
    event.position = pointer.position;
    Hover(touch, HitTest(event.position));
    // The list of drag listeners stays empty until this call, so the loop below is idle before a
    // drag; the move that begins one also sends the first OnDrag.
    if (!event.dragging && Distance(event.position, event.pressPosition) > Input::dragThreshold()) BeginDrag(touch);
    for (const Handle<SceneObject>& listener : touch.dragListeners) {
      Send<IDragHandler>(listener, &IDragHandler::OnDrag, event);
    }
  }

  void OnRelease(const Pointer& pointer, bool cancelled) override {
    Touch& touch = touches_.At(pointer.id);
    PointerEvent& event = touch.event;
    event.delta = Vec2::zero;
    event.hitObject = cancelled ? nullptr : HitTest(event.position);
    // Settled before the handlers below run, since those may change the scene. Without a drag the
    // click holds even if something else now lies under the finger; after one, the release must
    // find the same clickable object.
    const bool clicks = !cancelled && touch.clickable &&
                        (NearestWith<IPointerClickHandler>(event.hitObject) == touch.clickable || !event.dragging);
    // A cancelled touch still sends the up, end-drag and exit events, so handlers can leave their
    // pressed state; it loses only the click and the drop.
    Send<IPointerUpHandler>(event.pressedObject, &IPointerUpHandler::OnPointerUp, event);
    if (clicks) Send<IPointerClickHandler>(touch.clickable, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging) {
      Send<IDropHandler>(NearestWith<IDropHandler>(event.hitObject), &IDropHandler::OnDrop, event);
      Send<IDragOwner>(touch.dragOwner, &IDragOwner::OnEndDrag, event);
    }
    Hover(touch, nullptr);
    touches_.Remove(pointer.id);
  }

  void OnWheel(Vec2 position, float notches) override {
    Send<IWheelHandler>(NearestWith<IWheelHandler>(HitTest(position)), &IWheelHandler::OnWheel, notches);
  }

  void OnSubmit() override { EventSystem::Submit(); }

  Handle<Selectable> selected;

 private:
  struct Touch {
    PointerEvent event;
    Handle<SceneObject> pressHit;
    Handle<SceneObject> clickable;
    /// The object under the finger and all above it.
    List<Handle<SceneObject>> hovered;
    List<Handle<SceneObject>> dragListeners;
    Handle<SceneObject> dragOwner;
  };

  // Compares the parent chains of the old and the new hit. Moving from a button's label to its
  // icon leaves the button in both, so it hears neither exit nor enter. The new chain is stored
  // before anything is sent, and a null hit leaves everything.
  static void Hover(Touch& touch, Handle<SceneObject> hit) {
    touch.event.hitObject = hit;
    List<Handle<SceneObject>> now;
    for (; hit; hit = hit->parent()) now.Add(hit);
    const List<Handle<SceneObject>> before = std::exchange(touch.hovered, now);
    for (const Handle<SceneObject>& object : before) {
      if (!now.Contains(object)) Send<IPointerExitHandler>(object, &IPointerExitHandler::OnPointerExit, touch.event);
    }
    for (const Handle<SceneObject>& object : now) {
      if (!before.Contains(object))
        Send<IPointerEnterHandler>(object, &IPointerEnterHandler::OnPointerEnter, touch.event);
    }
  }

  /// The drag goes to the nearest object that listens, and to the nearest that wants it for its own.
  static void BeginDrag(Touch& touch) {
    PointerEvent& event = touch.event;
    event.dragging = true;
    for (Handle<SceneObject> object = touch.pressHit; object && !touch.dragOwner; object = object->parent()) {
      const List<Handle<IDragOwner>> owners = HandlersOn<IDragOwner>(object);
      if (owners.Any([&](const Handle<IDragOwner>& owner) { return owner->WantsDrag(event); }))
        touch.dragOwner = object;
      // An owner is itself a drag handler, so one that declined must not slip in as a mere
      // listener. The list ends with at most two entries: the nearest listener, then the owner.
      const bool onlyListens = owners.empty() && !HandlersOn<IDragHandler>(object).empty();
      if (touch.dragOwner || (onlyListens && touch.dragListeners.empty())) touch.dragListeners.Add(object);
    }
    event.draggedObject = touch.dragListeners.ElementAtSafe(0);
    if (touch.dragOwner) touch.clickable = nullptr;
    Send<IDragOwner>(touch.dragOwner, &IDragOwner::OnBeginDrag, event);
  }

  Map<int, Touch> touches_;
};

RUNTIME_SYSTEM(TouchRouter);

}  // namespace

List<Handle<Graphic>> EventSystem::RaycastAll(Vec2 position) {
  List<Handle<Graphic>> hits;
  for (const CanvasItem& item : RunState<CanvasSystem>().CollectItems()) {
    // Items come in drawing order, so putting each in front leaves the topmost first.
    if (Takes(item, position)) hits.Insert(0, item.graphic);
  }
  return hits;
}

Handle<Selectable> EventSystem::selected() { return RunState<TouchRouter>().selected; }

void EventSystem::SetSelected(Handle<Selectable> control) {
  // Swapped before the callbacks, so selected() already gives the new control inside OnDeselect
  // and OnSelect.
  const Handle<Selectable> previous = std::exchange(RunState<TouchRouter>().selected, control);
  if (previous == control) return;
  if (previous) previous->OnDeselect();
  if (control) control->OnSelect();
}

// Only the middle of the control is tested: a dialog that covers just its edge does not stop the
// key.
void EventSystem::Submit() {
  const Handle<Selectable> control = selected();
  if (!control) return;
  // A key must not reach what a finger could not: a control under a dialog, or on a hidden canvas.
  const Handle<SceneObject> hit = RunState<TouchRouter>().HitTest(control->rectTransform()->worldRect().center());
  if (hit && hit->IsChildOf(control->object())) Send<ISubmitHandler>(control->object(), &ISubmitHandler::OnSubmit);
}

}  // namespace tide
