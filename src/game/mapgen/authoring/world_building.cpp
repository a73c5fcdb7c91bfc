/*
 * Supports placing objects by brush and in rings: it keeps the brush's template choice valid, and
 * arranges the children of a SmartObject. In each frame OnFrame spreads the children evenly around
 * the object, and Ground then casts rays below each one to find its height and tilt.
 */
#include "game/mapgen/authoring/world_building.h"

#include "engine/physics/physics.h"

namespace tide {

REFLECT(WorldBuilding::InstancePainter) {
  FIELD(layerMask);
  FIELD(rootTransform);
  FIELD(brushRadius);
  FIELD(brushHeight);
  FIELD(brushDensity);
  FIELD(maxRandomRotation);
  FIELD(rotationStep);
  FIELD(collisionTest);
  FIELD(maxIntersectionVolume);
  FIELD(maxSlope);
  FIELD(randomizeAfterStamp);
  FIELD(alignToNormal);
  FIELD(followOnSurface);
  FIELD(selectedTemplateIndex);
  FIELD(templatePalette);
  FIELD(templatePaletteSavePath);
}

REFLECT(WorldBuilding::SmartObject) {
  FIELD(distance);
  FIELD(rotationOffset);
  FIELD_AS("template", childTemplate);
}

REFLECT(WorldBuilding::Variations) {
  FIELD(minScale);
  FIELD(maxScale);
  FIELD(sceneObjects);
}

namespace WorldBuilding {

void InstancePainter::OnWake() {
  if (!rootTransform) rootTransform = object();
}

Handle<SceneObject> InstancePainter::SelectedTemplate() {
  if (selectedTemplateIndex >= templatePalette.count()) selectedTemplateIndex = 0;
  return templatePalette.ElementAtSafe(selectedTemplateIndex);
}

void InstancePainter::DeleteChildren() {
  for (const Handle<SceneObject>& child : object()->children()) DestroyNow(child);
}

void SmartObject::OnFrame() {
  const Vec3 axis = object()->up();
  const Quat offset = Quat::AngleAxis(rotationOffset, axis);
  Vec3 direction = object()->forward();
  for (const Handle<SceneObject>& child : object()->children()) {
    // This first placement is provisional, but Ground needs it: it reads the child's position and
    // casts its rays from the child's transform.
    child->SetPosition(position() + direction * distance);
    child->SetRotation(offset * Quat::LookRotation(direction, axis));
    Vec3 center;
    const Vec3 up = Ground(*child, center);
    child->SetPosition(center);
    child->SetRotation(offset * Quat::LookRotation(direction, up));
    // Four children stand 90 degrees apart, starting from the forward direction.
    direction = Quat::AngleAxis(360.0f / object()->childCount(), axis) * direction;
  }
}

Vec3 SmartObject::Ground(SceneObject& child, Vec3& center) {
  constexpr float kRayHeight = 100;
  center = child.position();
  Vec3 up = Vec3::up;
  const Handle<BoxCollider> box = child.GetComponent<BoxCollider>();
  if (!box) return up;

  // The child's own colliders are switched off so that the rays pass through it to the ground.
  // Only the enabled ones are gathered, so those that were off before stay off. Nothing may return
  // before the loop that restores them.
  const auto own =
      child.GetComponentsInChildren<Collider>().Where([](Handle<Collider> collider) { return collider->enabled(); });
  for (const Handle<Collider>& collider : own) collider->SetEnabled(false);
  const Vec3 reach = box->size() / 2 - box->center();
  for (Vec3 side : {Vec3(-1, -1, -1), Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(1, -1, 1)}) {
    // Starting high above lets a corner that has sunk into the ground still find the surface.
    const auto hit = Physics::Raycast({child.TransformPoint(reach * side) + Vec3::up * kRayHeight, Vec3::down});
    if (!hit) continue;
    // Each hit counts for half of the blend, so with four hits they weigh 1/16, 1/8, 1/4 and 1/2,
    // and the starting value 1/16. A corner without a hit leaves the blend as it is.
    up = Lerp(up, hit->normal, 0.5f);
    center = Lerp(center, hit->point, 0.5f);
  }
  for (const Handle<Collider>& collider : own) collider->SetEnabled(true);
  return up.normalized();
}

}  // namespace WorldBuilding

}  // namespace tide
