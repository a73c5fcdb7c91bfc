#pragma once

#include "engine/engine.h"

namespace tide {

class Collider;
class Renderer;

// For spheres, capsules and boxes. None, or another kind, gives zero and changes nothing.

/// Local, like the height. A sphere's height is its radius.
Vec3 GetCenter(Handle<Collider> collider);
float GetHeight(Handle<Collider> collider);
/// In the world's scale. For a box, half its longer and half its shorter side on the ground.
float GetRadius(Handle<Collider> collider);
float GetShortestRadius(Handle<Collider> collider);
void SetCenter(Handle<Collider> collider, Vec3 center);
void SetRadius(Handle<Collider> collider, float radius);

/// Sizes the collider to the bounds of the model's renderers, which always take in the world's origin.
void FitToRenderer(Handle<Collider> collider, Handle<SceneObject> model, Vec3 scale = Vec3::one);
Bounds GetBoundsFromRenderer(Handle<Renderer> renderer);

}  // namespace tide
