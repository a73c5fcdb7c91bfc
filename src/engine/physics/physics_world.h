#pragma once

#include "engine/physics/bounds_tree.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/runtime.h"

namespace tide {

/// The enabled colliders, sorted by place. A collider is looked at again only after it has changed.
class PhysicsWorld : public System {
 public:
  struct Filter {
    LayerMask mask;
    bool triggersOnly = false;
  };

  void OnStart() override;
  void OnPhase(Phase phase) override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkChanged(Collider& collider);

  static bool Touches(const Convex& shape, const Collider& collider);
  /// In the order of switching on. Valid until the next query.
  const List<Collider*>& Overlap(const Convex& shape, Filter filter);
  /// Nearest first. With `asRay`, the shape is a point that does not hit what it starts in.
  List<RaycastHit> Cast(const Convex& shape, Vec3 direction, float maxDistance, Filter filter, bool asRay = false);

  LayerMask CollidingLayers(int layer) const { return ~ignoredLayers_[layer & 31]; }
  TriggerContacts& contacts() { return contacts_; }

 private:
  BoundsTree& TreeOf(const Collider& collider) { return collider.isTrigger_ ? triggers_ : solids_; }
  void Refresh();

  BoundsTree solids_;
  BoundsTree triggers_;
  List<Handle<Collider>> changed_;
  List<Collider*> found_;
  int64_t nextOrder_ = 0;
  int insertedSinceBalancing_ = 0;
  std::array<LayerMask, 32> ignoredLayers_;
  TriggerContacts contacts_;
};

}  // namespace tide
