#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace tide {

/// Keeps the list of the colliders that are inside the trigger collider of its object.
class CollisionTrigger : public Component, public ITriggerListener {
  REFLECTED(CollisionTrigger, Component)

 public:
  using ColliderEvent = AuthoredEvent<Handle<Collider>>;

  /// Called by the physics, and by whoever knows of a contact before it does.
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  LayerMask mask;
  ColliderEvent TriggerEnter;
  /// Also for everything still inside when the component is switched off.
  ColliderEvent TriggerExit;
  bool enableTrigger = true;
  /// In the order in which they entered.
  List<Handle<Collider>> colliders;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool Accepts(const Collider& other) const { return enableTrigger && mask.Contains(other.layer()); }
};

/// Also reports, on every fixed step, each collider that is inside.
class CollisionTriggerStay : public CollisionTrigger, public ITriggerStayListener {
  REFLECTED(CollisionTriggerStay, CollisionTrigger)

 public:
  void OnTriggerStay(Collider& other) override;

  ColliderEvent TriggerStay;
};

}  // namespace tide
