#pragma once

#include <memory>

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
    /// A group whose colliders the query passes over unseen; none for `Collider::kNoGroup`. `OverlapObjects` may
    /// come to them still (below).
    int passOver = Collider::kNoGroup;
  };

  void OnStart() override;
  void OnPhase(Phase phase) override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkChanged(Collider& collider);
  /// Moves an enabled collider into the trees of another group, where it keeps its place and its record.
  void Regroup(Collider& collider, int group);

  static bool Touches(const Convex& shape, const Collider& collider);
  /// In the order of switching on. Valid until the next query.
  const List<Collider*>& Overlap(const Convex& shape, Filter filter);
  /// The objects of the colliders that `Overlap` finds, with their ids, in its order, as many as `buffer` holds:
  /// answers how many that is. Of a capsule or sphere that a sphere meets, nothing but its record and its object's
  /// layer is read. Passing over a group saves work and filters nothing: when the query without it would fill the
  /// buffer, its answer is that query's, group and all, so that the same colliders are cut off.
  int OverlapObjects(const Convex& shape, Filter filter, std::span<FoundObject> buffer);
  /// Whether the last `OverlapObjects` passed over the group it was given.
  bool passedOver() const { return passedOver_; }
  /// Nearest first. With `asRay`, the shape is a point that does not hit what it starts in.
  List<RaycastHit> Cast(const Convex& shape, Vec3 direction, float maxDistance, Filter filter, bool asRay = false);

  LayerMask CollidingLayers(int layer) const { return ~ignoredLayers_[layer & 31]; }
  /// Whether the box around the triggers of some group's tree reaches `region`; a query finds no trigger otherwise.
  bool TriggersReach(const Bounds& region) const {
    return std::ranges::any_of(
        groves_, [&region](const std::unique_ptr<Grove>& grove) { return grove->triggers.Reaches(region); });
  }
  TriggerContacts& contacts() { return contacts_; }

 private:
  /// What a query reads of each collider in the trees, kept side by side rather than in the colliders themselves,
  /// so that a sphere that meets a crowd reads one line of memory for each capsule or sphere it comes to, besides the
  /// layer of its object. A leaf of the trees carries the place of its collider's record.
  struct alignas(64) Placed {
    /// A capsule's or sphere's: its centre, the way to one cap's centre and its radius.
    Vec3 center;
    float radius = 0;
    Vec3 span;
    bool capsule = false;
    SceneObject* object = nullptr;
    Collider* collider = nullptr;
    int64_t order = 0;
    /// The object's id, which lies in another line of the object than its layer.
    ObjectId objectId;
  };
  static_assert(sizeof(Placed) == 64, "A collider's record fills one line of memory: a field more makes it two");

  /// The trees of one group of colliders. A query that passes over a group does not walk its trees, so that a unit in
  /// a crowd of its own side comes to none of them; `OverlapObjects` counts their boxes when its buffer might fill.
  struct Grove {
    int group = Collider::kNoGroup;
    BoundsTree solids;
    BoundsTree triggers;
  };

  /// Made when a collider first joins the group; they are few.
  Grove& GroveOf(int group);
  BoundsTree& TreeOf(const Collider& collider) {
    Grove& grove = GroveOf(collider.group_);
    return collider.isTrigger_ ? grove.triggers : grove.solids;
  }
  /// Whether a query walks the grove's trees.
  static bool Walks(const Grove& grove, const Filter& filter) {
    return filter.passOver == Collider::kNoGroup || grove.group != filter.passOver;
  }
  void Refresh();
  /// Calls `found(record)` for each collider of the grove that meets `shape`, whose bounds are `region`, on the
  /// filter's layers, in no order.
  template <class Found>
  void Visit(const Grove& grove, const Convex& shape, const Bounds& region, const Filter& filter,
             const Found& found) const;
  /// The records of the colliders that meet `shape`, in the order of switching on, into `foundPlaced_`.
  void Gather(const Convex& shape, Filter filter);
  /// Whether at least `room` colliders of the group that `filter` passes over meet `shape`.
  bool PassedOverFills(const Convex& shape, const Filter& filter, int room) const;
  static int PlaceOf(const btDbvtNode& leaf) { return static_cast<int>(reinterpret_cast<intptr_t>(leaf.data)); }
  /// Takes a record for a collider about to enter a tree, and fills it.
  int NewPlaced(Collider& collider);
  /// Writes the collider's shape, object and order into its record.
  void Fill(Placed& placed, Collider& collider);
  /// Writes the collider's shape alone.
  static void FillShape(Placed& placed, const Collider& collider);
  /// Takes the collider's leaf out of its tree, and gives its record back.
  void RemoveLeaf(Collider& collider);

  std::vector<std::unique_ptr<Grove>> groves_;
  /// The groves of the first few groups, by group, where each is looked up on every refresh.
  std::array<Grove*, 8> groveOfGroup_{};
  List<Handle<Collider>> changed_;
  List<Collider*> found_;
  List<Placed> placed_;
  List<int> freePlaced_;
  List<const Placed*> foundPlaced_;
  int64_t nextOrder_ = 0;
  int insertedSinceBalancing_ = 0;
  bool passedOver_ = false;
  std::array<LayerMask, 32> ignoredLayers_;
  TriggerContacts contacts_;
};

}  // namespace tide
