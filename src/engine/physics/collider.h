#pragma once

#include "engine/physics/convex.h"
#include "engine/scene/component.h"

struct btDbvtNode;

namespace tide {

class Collider;

/// Hears, on the fixed step and while enabled, of the colliders that meet a collider of its own object.
/// At least one of the two must be a trigger. A collider that is switched off or destroyed raises no exit.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

/// Hears of each such collider on every fixed step, from the one in which it entered.
class ITriggerStayListener {
 public:
  virtual ~ITriggerStayListener() = default;
  virtual void OnTriggerStay(Collider& other) = 0;
};

/// A volume that `Physics` queries find while it is enabled. It follows its object's placement and scale.
class Collider : public Component {
  REFLECTED(Collider, Component)

 public:
  /// For what flies fast: it also meets what it passed through since the last fixed step.
  bool swept = false;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  /// In the object's space.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  /// Read from the object itself rather than through a handle: every query asks it of each collider it comes to.
  int layer() const { return object_->layer(); }
  /// A number of the owner's choosing, by which a query can pass over the collider without coming to it at all: the
  /// colliders of a group are kept apart from the rest. `kNoGroup` is the group of those that nobody has given one.
  static constexpr int kNoGroup = -1;
  int group() const { return group_; }
  /// Keeps the collider's place among the results of queries and what it touches.
  void SetGroup(int group);

  /// In the world; also for a collider that is switched off.
  Bounds bounds() const { return placed() ? shape_.bounds() : WorldShape().bounds(); }
  /// A point inside is its own closest.
  Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }
  Vec3 ClosestPointOnBounds(Vec3 point) const { return bounds().ClosestPoint(point); }

  /// Forgets what it touches, without exits, so that the next fixed step reports it all as entering.
  void ResetContacts();

  /// For a collider made of triangles, the box around them.
  virtual Convex WorldShape() const = 0;
  /// Visits, in the world, at least the triangles that reach into `region`. Only if `hasTriangles`.
  using TriangleVisitor = std::function<void(const Convex& triangle)>;
  virtual void VisitTriangles(const Bounds& region, const TriangleVisitor& visit) const {}
  virtual bool hasTriangles() const { return false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override { ShapeChanged(); }
  void ShapeChanged();

 private:
  /// The shape that the physics world keeps is where the collider is now: the world works it out again after any
  /// change to the collider or its placement.
  bool placed() const { return listed_ && !stale_; }

  friend class PhysicsWorld;
  friend class TriggerContacts;

  bool isTrigger_ = false;
  Vec3 center_;
  int group_ = kNoGroup;

  bool listed_ = false;
  bool stale_ = false;
  bool moved_ = false;
  /// Counts up in the order of switching on, which is the order of query results.
  int64_t order_ = 0;
  btDbvtNode* leaf_ = nullptr;
  Convex shape_;
  Vec3 sweepStart_ = Vec3::infinity;
  List<Collider*> contacts_;
};

/// Its radius grows with the largest scale.
class SphereCollider : public Collider {
  REFLECTED(SphereCollider, Collider)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  Convex WorldShape() const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
  REFLECTED(BoxCollider, Collider)

 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);
  Convex WorldShape() const override;

 private:
  Vec3 size_ = Vec3::one;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
  REFLECTED(CapsuleCollider, Collider)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  Convex WorldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
};

}  // namespace tide
