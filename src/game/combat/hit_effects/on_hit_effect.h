#pragma once

#include "engine/engine.h"

namespace tide {

class ActionTarget;
class AttackerComponent;
class Entity;

/// Decides what a hit of its weapon or projectile does. This base damages the entity that was hit.
class OnHitEffect : public Component {
  REFLECTED(OnHitEffect, Component)

 public:
  using TargetTest = std::function<bool(Handle<Entity>)>;

  virtual void Init(Handle<AttackerComponent> attacker, TargetTest canAttackTarget);
  virtual void OnHit(const ActionTarget& target);

 protected:
  Handle<AttackerComponent> attacker_;
  TargetTest canAttackTarget_;
};

/// Damages everything around the hit, and the entity that was hit once more by a fixed amount.
class ExplodeOnHitEffect : public OnHitEffect {
  REFLECTED(ExplodeOnHitEffect, OnHitEffect)

 public:
  void Init(Handle<AttackerComponent> attacker, TargetTest canAttackTarget) override;
  void OnHit(const ActionTarget& target) override;
  void Explode(Vec3 point);
  bool CanAttackTarget(Handle<Entity> entity) const { return attacker_ && canAttackTarget_(entity); }

  /// Or else where the effect itself is.
  bool explodeOnTarget = true;

 private:
  float radius_ = 0;
  int targetBonusDamage_ = 0;
};

/// Leaves an entity behind, usually a damage area, that acts in the attacker's name.
class CreateEntityEffect : public OnHitEffect {
  REFLECTED(CreateEntityEffect, OnHitEffect)

 public:
  void OnHit(const ActionTarget&) override { CreateEntity(position()); }
  void CreateEntity(Vec3 point);

  std::string entityId;
  bool grounded = false;
};

}  // namespace tide
