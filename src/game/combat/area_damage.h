#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;

/// The entity of each collider within the sphere, so one with several colliders is there several times.
List<Handle<Entity>> EntitiesInSphere(Vec3 center, float radius);

}  // namespace tide
