#include "game/survival/building/nav_mesh_collider_cut.h"

#include "engine/physics/collider.h"

namespace tide {

REFLECT(NavMeshColliderCut) { FIELD(cutCollider); }

void NavMeshColliderCut::Initialize() {
  if (!enabled() || initialized_) return;
  NavMeshCut::OnEnable();
  initialized_ = true;
}

void NavMeshColliderCut::OnEnable() {
  if (!cutCollider) return;
  NavMeshCut::OnEnable();
  initialized_ = true;
}

void NavMeshColliderCut::OnDisable() {
  if (initialized_) NavMeshCut::OnDisable();
}

}  // namespace tide
