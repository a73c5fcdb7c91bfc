#include "engine/physics/physics_world.h"

#include "engine/assets/assets.h"

namespace tide {

/// The pairs of layers between which triggers report nothing.
class CollisionMatrix : public Asset {
  REFLECTED(CollisionMatrix, Asset)

 public:
  void CheckContent(ContentCheck& check) const override {
    for (const auto& [layer, others] : ignored) {
      if (Layers::IndexOf(layer) < 0) check.Fail("Unknown layer " + layer);
    }
  }

  Map<std::string, LayerMask> ignored;
};

REFLECT(CollisionMatrix) { FIELD(ignored); }

namespace {

/// After this many insertions the trees are rebuilt; a loaded stage then starts with good ones.
constexpr int kBalanceAfter = 500;

/// `SphereOverlapsCapsule` for a capsule given by its parts, the same to the bit.
bool SphereMeets(const Convex& sphere, Vec3 center, Vec3 span, float radius) {
  const Vec3 closest = center + detail::ClosestOnSegment(sphere.center - center, -span, span);
  const float reach = sphere.radius + radius;
  return (closest - sphere.center).sqrMagnitude() <= reach * reach;
}

void* DataOf(int place) { return reinterpret_cast<void*>(static_cast<intptr_t>(place)); }

}  // namespace

RUNTIME_SYSTEM(PhysicsWorld);

void PhysicsWorld::OnStart() {
  const Ref<CollisionMatrix> matrix = Assets::Load<CollisionMatrix>("settings/collision");
  if (!matrix) return;
  for (const auto& [name, others] : matrix->ignored) {
    const int layer = Layers::IndexOf(name);
    for (int other = 0; other < 32; ++other) {
      if (!others.Contains(other)) continue;
      ignoredLayers_.at(layer).bits |= LayerMask::OfLayer(other).bits;
      ignoredLayers_[other].bits |= LayerMask::OfLayer(layer).bits;
    }
  }
}

void PhysicsWorld::OnPhase(Phase phase) {
  if (phase != Phase::FixedStep) return;
  Refresh();
  contacts_.Step(*this);
}

void PhysicsWorld::Add(Collider& collider) {
  collider.listed_ = true;
  collider.order_ = nextOrder_++;
  collider.sweepStart_ = Vec3::infinity;
  MarkChanged(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  collider.listed_ = false;
  if (collider.leaf_) RemoveLeaf(collider);
  contacts_.Forget(collider);
}

int PhysicsWorld::NewPlaced(Collider& collider) {
  int place;
  if (freePlaced_.empty()) {
    place = placed_.count();
    placed_.Add({});
  } else {
    place = freePlaced_.back();
    freePlaced_.pop_back();
  }
  Fill(placed_[place], collider);
  return place;
}

void PhysicsWorld::FillShape(Placed& placed, const Collider& collider) {
  const Convex& shape = collider.shape_;
  placed.capsule = shape.kind == Convex::Kind::Capsule;
  placed.center = shape.center;
  placed.span = shape.spans[0];
  placed.radius = shape.radius;
}

void PhysicsWorld::Fill(Placed& placed, Collider& collider) {
  FillShape(placed, collider);
  const Handle<SceneObject> object = collider.object();
  placed.object = object.get();
  placed.objectId = object.id();
  placed.collider = &collider;
  placed.order = collider.order_;
}

void PhysicsWorld::RemoveLeaf(Collider& collider) {
  btDbvtNode* leaf = std::exchange(collider.leaf_, nullptr);
  const int place = PlaceOf(*leaf);
  placed_[place] = {};
  freePlaced_.Add(place);
  TreeOf(collider).Remove(leaf);
}

PhysicsWorld::Grove& PhysicsWorld::GroveOf(int group) {
  // A grove is never given up, so the one a group was first given stays its own.
  // Worked out unsigned, as a group may be any number: `kMaxInt` less `kNoGroup` would overflow.
  const size_t slot = static_cast<size_t>(group) - static_cast<size_t>(Collider::kNoGroup);
  if (slot < groveOfGroup_.size() && groveOfGroup_[slot]) return *groveOfGroup_[slot];
  Grove* found = nullptr;
  for (const std::unique_ptr<Grove>& grove : groves_) {
    if (grove->group == group) {
      found = grove.get();
      break;
    }
  }
  if (!found) {
    groves_.push_back(std::make_unique<Grove>());
    groves_.back()->group = group;
    found = groves_.back().get();
  }
  if (slot < groveOfGroup_.size()) groveOfGroup_[slot] = found;
  return *found;
}

void PhysicsWorld::Regroup(Collider& collider, int group) {
  btDbvtNode* leaf = collider.leaf_;
  if (!leaf) {
    collider.group_ = group;
    return;
  }
  // The leaf keeps the box it had; a collider that has changed since is refreshed in its new trees.
  const btDbvtVolume box = leaf->volume;
  const int place = PlaceOf(*leaf);
  TreeOf(collider).Remove(leaf);
  collider.group_ = group;
  collider.leaf_ = TreeOf(collider).Insert(box, DataOf(place));
}

void PhysicsWorld::MarkChanged(Collider& collider) {
  if (collider.listed_ && !std::exchange(collider.stale_, true)) changed_.Add(&collider);
}

void PhysicsWorld::Refresh() {
  for (const Handle<Collider>& handle : changed_) {
    // Nothing in the refresh of one collider destroys an object, so it stays alive to the end of its turn.
    Collider* collider = handle.get();
    if (!collider) continue;
    collider->stale_ = false;
    if (!collider->listed_) continue;
    collider->shape_ = collider->WorldShape();
    const Bounds bounds = collider->shape_.bounds();
    BoundsTree& tree = TreeOf(*collider);
    if (!bounds.center.isFinite() || !bounds.size.isFinite()) {
      // One such box would spoil every box above it in the tree.
      if (collider->leaf_) RemoveLeaf(*collider);
    } else if (collider->leaf_) {
      // The record keeps the object, the collider and the order it was given with its leaf: a collider is given its
      // order on switching on, and loses its leaf on switching off, before its object goes.
      FillShape(placed_[PlaceOf(*collider->leaf_)], *collider);
      tree.Move(collider->leaf_, bounds);
    } else {
      collider->leaf_ = tree.Insert(bounds, DataOf(NewPlaced(*collider)));
      ++insertedSinceBalancing_;
    }
    contacts_.MarkMoved(*collider);
  }
  changed_.clear();
  // The trees are rebuilt after at least this many insertions whatever the count of solids, which is not summed
  // before then.
  if (insertedSinceBalancing_ < kBalanceAfter) return;
  int solids = 0;
  for (const std::unique_ptr<Grove>& grove : groves_) solids += grove->solids.count();
  if (insertedSinceBalancing_ < std::max(kBalanceAfter, solids / 2)) return;
  insertedSinceBalancing_ = 0;
  for (const std::unique_ptr<Grove>& grove : groves_) {
    grove->solids.Balance();
    grove->triggers.Balance();
  }
}

bool PhysicsWorld::Touches(const Convex& shape, const Collider& collider) {
  if (!collider.hasTriangles()) return Overlaps(shape, collider.shape_);
  bool touches = false;
  collider.VisitTriangles(shape.bounds(),
                          [&](const Convex& triangle) { touches = touches || Overlaps(shape, triangle); });
  return touches;
}

template <class Found>
void PhysicsWorld::Visit(const Grove& grove, const Convex& shape, const Bounds& region, const Filter& filter,
                         const Found& found) const {
  // A collider of triangles stands in the world as the box around them, so a capsule or sphere is never one. A
  // capsule or sphere that a sphere meets is tested on its record alone; any other is tested on its collider.
  const bool sphere = shape.isSphere();
  const auto test = [&](const btDbvtNode& leaf) {
    const Placed& placed = placed_.data()[PlaceOf(leaf)];
    if (!filter.mask.Contains(placed.object->layer())) return;
    if (sphere && placed.capsule ? SphereMeets(shape, placed.center, placed.span, placed.radius)
                                 : Touches(shape, *placed.collider)) {
      found(placed);
    }
  };
  grove.triggers.Query(region, test);
  if (!filter.triggersOnly) grove.solids.Query(region, test);
}

void PhysicsWorld::Gather(const Convex& shape, Filter filter) {
  Refresh();
  foundPlaced_.clear();
  // Trees without a leaf find nothing: most often, those of the triggers, which the moved solids look into.
  const auto walked = [&filter](const Grove& grove) {
    return Walks(grove, filter) && (grove.triggers.count() > 0 || (!filter.triggersOnly && grove.solids.count() > 0));
  };
  if (std::ranges::none_of(groves_, [&](const std::unique_ptr<Grove>& grove) { return walked(*grove); })) return;
  const Bounds region = shape.bounds();
  for (const std::unique_ptr<Grove>& grove : groves_) {
    if (walked(*grove))
      Visit(*grove, shape, region, filter, [this](const Placed& placed) { foundPlaced_.Add(&placed); });
  }
  std::ranges::sort(foundPlaced_, {}, &Placed::order);
}

bool PhysicsWorld::PassedOverFills(const Convex& shape, const Filter& filter, int room) const {
  if (room <= 0) return true;
  const auto grove = std::ranges::find(groves_, filter.passOver, [](const auto& one) { return one->group; });
  if (grove == groves_.end()) return false;
  const int leaves = (*grove)->triggers.count() + (filter.triggersOnly ? 0 : (*grove)->solids.count());
  if (leaves < room) return false;
  // The leaves whose boxes reach the region, before any record or object is read: in a crowd, most often fewer.
  int reaching = 0;
  const auto reaches = [&reaching](const btDbvtNode&) { ++reaching; };
  const Bounds region = shape.bounds();
  (*grove)->triggers.Query(region, reaches);
  if (!filter.triggersOnly) (*grove)->solids.Query(region, reaches);
  if (reaching < room) return false;
  int passed = 0;
  Visit(**grove, shape, region, filter, [&passed](const Placed&) { ++passed; });
  return passed >= room;
}

const List<Collider*>& PhysicsWorld::Overlap(const Convex& shape, Filter filter) {
  Gather(shape, filter);
  const int count = foundPlaced_.count();
  found_.resize(count);
  for (int i = 0; i < count; ++i) found_.data()[i] = foundPlaced_.data()[i]->collider;
  return found_;
}

int PhysicsWorld::OverlapObjects(const Convex& shape, Filter filter, std::span<FoundObject> buffer) {
  Gather(shape, filter);
  // A buffer that the whole query fills cuts off the colliders that come last, whatever their group: passing over a
  // group must not bring in any of those, so then the whole query is made.
  passedOver_ = filter.passOver != Collider::kNoGroup &&
                !PassedOverFills(shape, filter, static_cast<int>(buffer.size()) - foundPlaced_.count());
  if (!passedOver_ && filter.passOver != Collider::kNoGroup) {
    filter.passOver = Collider::kNoGroup;
    Gather(shape, filter);
  }
  const int count = std::min<int>(foundPlaced_.count(), buffer.size());
  for (int i = 0; i < count; ++i) {
    const Placed& found = *foundPlaced_.data()[i];
    buffer[i] = {found.object, found.objectId};
  }
  return count;
}

List<RaycastHit> PhysicsWorld::Cast(const Convex& shape, Vec3 direction, float maxDistance, Filter filter, bool asRay) {
  List<RaycastHit> hits;
  if (!shape.center.isFinite() || !direction.isFinite()) return hits;
  Refresh();
  const Bounds start = shape.bounds();
  const auto test = [&](const btDbvtNode& leaf) {
    Collider* collider = placed_[PlaceOf(leaf)].collider;
    if (!filter.mask.Contains(collider->layer())) return;
    std::optional<Impact> first;
    const auto castAt = [&](const Convex& target) {
      const std::optional<Impact> impact = asRay ? CastRay({shape.center, direction}, maxDistance, target)
                                                 : CastShape(shape, direction, maxDistance, target);
      if (impact && (!first || impact->distance < first->distance)) first = impact;
    };
    if (!collider->hasTriangles()) {
      castAt(collider->shape_);
    } else if (const auto passage = BoundsTree::Passage(start, direction, maxDistance, collider->shape_.bounds())) {
      Bounds region{start.center + direction * passage->x, start.size};
      if (direction != Vec3::zero) region.Encapsulate(Bounds{start.center + direction * passage->y, start.size});
      collider->VisitTriangles(region, castAt);
    }
    if (first) hits.Add({collider, first->point, first->normal, first->distance});
  };
  for (const std::unique_ptr<Grove>& grove : groves_) {
    if (!Walks(*grove, filter)) continue;
    grove->triggers.Query(start, direction, maxDistance, test);
    if (!filter.triggersOnly) grove->solids.Query(start, direction, maxDistance, test);
  }
  hits.SortBy([](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->order_); });
  return hits;
}

}  // namespace tide
