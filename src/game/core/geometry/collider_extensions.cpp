/*
 * Measures and resizes a collider whose shape the caller need not know. The getters and setters
 * try the simple shapes by cast, and one that matches none falls through to zero or to no change.
 * Fitting goes another way: the bounds of a model's renderers are gathered into one box, from
 * which the collider's own fields are set. That path also changes the model, because measuring a
 * skinned renderer bakes its pose and adds a collider to its object.
 */
#include "game/core/geometry/collider_extensions.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace tide {
namespace {

/// A sphere, capsule or box. An entity's position asks this many times a frame, so the collider's own type is compared
/// with each shape's first, which costs a few instructions where a cast to each shape in turn cost a hundred.
bool IsSimpleShape(Handle<Collider> collider) {
  // Without a collider there is no type to ask for, so this test must come before the next line.
  if (!collider) return false;
  const TypeInfo& type = collider->GetType();
  const TypeInfo& capsule = CapsuleCollider::StaticType();
  const TypeInfo& sphere = SphereCollider::StaticType();
  const TypeInfo& box = BoxCollider::StaticType();
  if (&type == &capsule || &type == &sphere || &type == &box) return true;
  // Reached by classes derived from the three shapes, and by other kinds, which fail all three
  // tests.
  return type.IsA(capsule) || type.IsA(sphere) || type.IsA(box);
}

// Comparing the test with `longer` serves both sides in one line. A size of (4, 1, 2) gives axis 0
// for the longer side and axis 2 for the shorter, so at scale 1 the results are 2 and 1.
float HalfSide(const BoxCollider& box, bool longer) {
  const int axis = (box.size().x > box.size().z) == longer ? 0 : 2;
  return box.size()[axis] * box.object()->lossyScale()[axis] * 0.5f;
}

// The sum starts from a default box at the world's origin, not from the first renderer. A model
// that reaches from x = 10 to x = 12 therefore gives 0 to 12: centre 6, width 12.
Bounds TotalBounds(Handle<SceneObject> model) {
  Bounds total;
  for (Handle<Renderer> renderer : model->GetComponentsInChildren<Renderer>()) {
    total.Encapsulate(GetBoundsFromRenderer(renderer));
  }
  Log::Info("Total bounds:{} {}", total.center, total.size);
  return total;
}

}  // namespace

Vec3 GetCenter(Handle<Collider> collider) { return IsSimpleShape(collider) ? collider->center() : Vec3::zero; }

float GetHeight(Handle<Collider> collider) {
  if (const auto sphere = collider.As<SphereCollider>()) return sphere->radius();
  if (const auto capsule = collider.As<CapsuleCollider>()) return capsule->height();
  if (const auto box = collider.As<BoxCollider>()) return box->size().y;
  return 0;
}

float GetRadius(Handle<Collider> collider) {
  if (const auto capsule = collider.As<CapsuleCollider>()) return capsule->radius() * capsule->object()->lossyScale().x;
  if (const auto sphere = collider.As<SphereCollider>()) return sphere->radius() * sphere->object()->lossyScale().x;
  if (const auto box = collider.As<BoxCollider>()) return HalfSide(*box, true);
  return 0;
}

// Only a box has two different sides here; other shapes get the same answer as from `GetRadius`.
float GetShortestRadius(Handle<Collider> collider) {
  const auto box = collider.As<BoxCollider>();
  return box ? HalfSide(*box, false) : GetRadius(collider);
}

void SetCenter(Handle<Collider> collider, Vec3 center) {
  if (IsSimpleShape(collider)) collider->SetCenter(center);
}

// Writes the collider's own units, while `GetRadius` multiplies by the object's scale: on a sphere
// at scale 2, setting 1 reads back as 2. A box becomes square on the ground and keeps its height.
void SetRadius(Handle<Collider> collider, float radius) {
  if (const auto sphere = collider.As<SphereCollider>()) sphere->SetRadius(radius);
  if (const auto capsule = collider.As<CapsuleCollider>()) capsule->SetRadius(radius);
  if (const auto box = collider.As<BoxCollider>()) box->SetSize({2 * radius, box->size().y, 2 * radius});
}

void FitToRenderer(Handle<Collider> collider, Handle<SceneObject> model, Vec3 scale) {
  const Bounds bounds = TotalBounds(model);
  // The scale works on each axis of the size alone; the centre is not scaled.
  const Vec3 size = bounds.size * scale;
  const Vec3 offset = bounds.center - model->position();
  if (const auto box = collider.As<BoxCollider>()) {
    box->SetCenter(bounds.center);
    box->SetSize(size);
  } else if (const auto sphere = collider.As<SphereCollider>()) {
    sphere->SetCenter(offset);
    // The width along x is taken as the diameter, here and for the capsule, so a size of (2, 3, 1)
    // gives radius 1 whatever the depth.
    sphere->SetRadius(size.x / 2);
  } else if (const auto capsule = collider.As<CapsuleCollider>()) {
    capsule->SetCenter(capsule->object()->rotation() * offset);
    capsule->SetRadius(size.x / 2);
    capsule->SetHeight(size.y);
  } else if (const auto surface = collider.As<MeshCollider>()) {
    // A mesh collider takes a renderer's mesh as it is, so the bounds and scale play no part. If
    // the model has no such renderer, the old mesh stays.
    if (const auto renderer = model->GetComponentInChildren<MeshRenderer>()) surface->SetMesh(renderer->mesh);
  }
}

// More than a query for a skinned renderer: it overwrites the local bounds with those of the baked
// pose and adds one more convex collider at each call. Other renderers are only read.
Bounds GetBoundsFromRenderer(Handle<Renderer> renderer) {
  const auto skinned = renderer.As<SkinnedMeshRenderer>();
  if (!skinned) return renderer->bounds();
  const Ref<Mesh> pose = skinned->BakeMesh();
  skinned->localBounds = pose->bounds();
  const auto collider = skinned->object()->AddComponent<MeshCollider>();
  collider->SetMesh(pose);
  collider->SetConvex(true);
  Log::Info("Bounds of {}: {} {}", skinned->name(), pose->bounds().center, pose->bounds().size);
  return pose->bounds();
}

}  // namespace tide
