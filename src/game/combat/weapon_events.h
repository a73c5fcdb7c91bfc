#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;

struct AttackStartedEventArgs {};
struct AttackStoppedEventArgs {};
struct AttackLaunchedEventArgs {};

struct AttackHitEventArgs {
  /// None for a hit on the ground.
  Handle<Entity> entity;
  /// All zero unless the weapon has one to give.
  Quat rotation{0, 0, 0, 0};
  Vec3 hit;
};

}  // namespace tide
