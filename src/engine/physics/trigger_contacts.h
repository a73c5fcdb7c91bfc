#pragma once

#include "engine/base/map.h"
#include "engine/physics/collider.h"

namespace tide {

class PhysicsWorld;

/// Keeps track of which colliders touch which triggers, and tells their listeners on the fixed step.
class TriggerContacts {
 public:
  void MarkMoved(Collider& collider);
  /// Drops the collider's contacts without a report.
  void Forget(Collider& collider);
  void Step(PhysicsWorld& world);

 private:
  struct Report {
    Handle<Collider> a, b;
    bool entered;
  };

  static List<Collider*> FindTouching(Collider& collider, PhysicsWorld& world);
  void Update(Collider& collider, const List<Collider*>& touching);
  void Deliver(const Report& report);
  void DeliverStays();

  List<Handle<Collider>> moved_;
  List<Report> reports_;
  /// The colliders that have contacts and a listener for stays.
  Set<Handle<Collider>> watchingStays_;
};

}  // namespace tide
