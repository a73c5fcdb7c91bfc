/*
 * Puts boxes, floors and navigation mesh cuts into a scene by code, each on a new object of its
 * own, and returns the component so that a test can move or resize it later.
 */
#pragma once

#include "engine/engine.h"
#include "engine/nav/nav_mesh_cut.h"
#include "engine/physics/collider.h"

namespace tide {

inline Handle<BoxCollider> PlaceBox(std::string_view layer, Vec3 center, Vec3 size) {
  const Handle<BoxCollider> box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
  box->object()->SetLayer(Layers::IndexOf(layer));
  box->object()->SetPosition(center);
  box->SetSize(size);
  return box;
}

/// Level ground at height 0.
inline Handle<BoxCollider> PlaceFloor(float side, Vec2 center = {}) {
  // The box is 1 high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0.
  return PlaceBox("Floor", {center.x, -0.5f, center.y}, {side, 1, side});
}

inline Handle<NavMeshCut> PlaceCut(Vec3 center, Vec2 size) {
  const Handle<NavMeshCut> cut = SceneObject::Create("Cut")->AddComponent<NavMeshCut>();
  cut->object()->SetPosition(center);
  cut->rectangleSize = size;
  return cut;
}

}  // namespace tide
