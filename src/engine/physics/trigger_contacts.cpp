#include "engine/physics/trigger_contacts.h"

#include "engine/physics/physics_world.h"

namespace tide {
namespace {

template <class Listener>
void Tell(Handle<Collider> collider, Handle<Collider> other, void (Listener::*hook)(Collider&)) {
  // By index, since a listener may add or destroy components.
  for (int i = 0; collider && other && i < collider->object()->rawComponents().count(); ++i) {
    Component* component = collider->object()->rawComponents()[i];
    auto* listener = dynamic_cast<Listener*>(component);
    if (listener && component->isActiveAndEnabled()) Guarded([&] { (listener->*hook)(*other); });
  }
}

}  // namespace

void TriggerContacts::MarkMoved(Collider& collider) {
  if (!std::exchange(collider.moved_, true)) moved_.Add(&collider);
}

void TriggerContacts::Forget(Collider& collider) {
  for (Collider* other : collider.contacts_) other->contacts_.Remove(&collider);
  collider.contacts_.clear();
}

void TriggerContacts::Step(PhysicsWorld& world) {
  List<Handle<Collider>> moved = std::exchange(moved_, {});
  moved.RemoveAll([](const Handle<Collider>& collider) { return !collider; });
  // What flies goes first, so that it meets things in the order of its flight.
  const auto swept = [](const Handle<Collider>& collider) { return collider->swept; };
  if (std::ranges::any_of(moved, swept)) std::ranges::stable_partition(moved, swept);
  for (const Handle<Collider>& handle : moved) {
    // The listeners are told only after the loop, and nothing before destroys an object.
    Collider* collider = handle.get();
    collider->moved_ = false;
    if (!collider->listed_) continue;
    const bool travelled = collider->swept && collider->sweepStart_ != collider->shape_.center;
    Update(*collider, FindTouching(*collider, world));
    // What it has flown through is left at the next step, even if it stops here.
    if (travelled) MarkMoved(*collider);
  }
  for (const Report& report : std::exchange(reports_, {})) Deliver(report);
  DeliverStays();
}

List<Collider*> TriggerContacts::FindTouching(Collider& collider, PhysicsWorld& world) {
  const Convex& shape = collider.shape_;
  const Vec3 move = shape.center - std::exchange(collider.sweepStart_, shape.center);
  const bool flew = collider.swept && move.isFinite() && move.normalized() != Vec3::zero;
  // A solid looks for triggers alone. One that did not fly, where the box of no trigger tree reaches, would find none
  // in the query, which tests those boxes first; the trees are up to date, as nothing has moved since the refresh that
  // began the step.
  if (!collider.isTrigger_ && !flew && !world.TriggersReach(shape.bounds())) return {};
  const PhysicsWorld::Filter filter{world.CollidingLayers(collider.layer()), !collider.isTrigger_};
  List<Collider*> touching;
  if (flew) {
    for (const RaycastHit& hit : world.Cast(shape.Moved(-move), move.normalized(), move.magnitude(), filter)) {
      if (hit.distance > 0) touching.Add(hit.collider.get());
    }
  }
  const int passed = touching.count();
  for (Collider* other : world.Overlap(shape, filter)) {
    if (passed == 0 || !touching.Contains(other)) touching.Add(other);
  }
  touching.RemoveAll([&](Collider* other) {
    if (other->object() == collider.object()) return true;
    return collider.hasTriangles() && !world.Touches(other->shape_, collider);
  });
  return touching;
}

void TriggerContacts::Update(Collider& collider, const List<Collider*>& touching) {
  if (touching.empty() && collider.contacts_.empty()) return;
  collider.contacts_.RemoveAll([&](Collider* other) {
    if (touching.Contains(other)) return false;
    other->contacts_.Remove(&collider);
    reports_.Add({&collider, other, false});
    return true;
  });
  for (Collider* other : touching) {
    if (collider.contacts_.Contains(other)) continue;
    collider.contacts_.Add(other);
    other->contacts_.Add(&collider);
    reports_.Add({&collider, other, true});
  }
}

void TriggerContacts::Deliver(const Report& report) {
  // An earlier listener may have switched one of them off.
  if (!report.a || !report.b || !report.a->listed_ || !report.b->listed_) return;
  for (const Handle<Collider>& collider : {report.a, report.b}) {
    if (report.entered && collider->GetComponent<ITriggerStayListener>()) watchingStays_.Add(collider);
  }
  const auto hook = report.entered ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerExit;
  Tell(report.a, report.b, hook);
  // Whoever hears of an entry keeps it until the exit, which a collider that is off would never bring.
  if (!report.entered || (report.a && report.a->listed_)) Tell(report.b, report.a, hook);
}

void TriggerContacts::DeliverStays() {
  for (const Handle<Collider>& collider : watchingStays_.ToList()) {
    if (!collider || collider->contacts_.empty()) {
      watchingStays_.Remove(collider);
      continue;
    }
    for (const Handle<Collider>& other : collider->contacts_.Select([](Collider* c) { return Handle(c); })) {
      if (collider && other && collider->listed_ && other->listed_) {
        Tell(collider, other, &ITriggerStayListener::OnTriggerStay);
      }
    }
  }
}

}  // namespace tide
