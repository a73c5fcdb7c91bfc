#pragma once

#include "engine/engine.h"

namespace tide {

class BoxCollider;
class Collider;
class SphereCollider;

namespace PhysicsUtil {

/// The layers that collide with `layer`.
LayerMask GetCollisionMaskForLayer(int layer);
/// Triggers included. The sphere stands at its object's position, without its own centre.
List<Handle<Collider>> OverlapSphere(Handle<SphereCollider> sphere, LayerMask mask);
List<Handle<Collider>> OverlapBox(Handle<BoxCollider> box, LayerMask mask);
/// Without the object's rotation and scale.
List<Vec3> GetBottomVertices(Handle<BoxCollider> box);

}  // namespace PhysicsUtil
}  // namespace tide
