/*
 * Turns a sphere, box or capsule collider into the flat outline that is cut from the navigation
 * mesh. Outline lays the corners around the origin, TransformBuffer carries them into the world,
 * and Clip pulls some back while the graph update handler's count is above 0. A cut switched on
 * without a collider stays unregistered; set cutCollider first and then call Initialize, which
 * does not check for it.
 */
#include "game/survival/building/nav_mesh_collider_cut.h"

#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/units/movement/survival_graph_update.h"

namespace tide {

namespace {

constexpr int kSphereCorners = 5;
constexpr float kHeightMargin = 1.5f;
constexpr NavTags kClippable = 1 << 0;
constexpr NavTags kUnclippable = 1 << 2;
constexpr float kClipDistance = 0.5f;
constexpr float kClipOvershoot = 0.1f;
constexpr int kPointsDroppedWithoutGround = 4;

// Corners run from +x towards +z, 72 degrees apart: radius 1 starts with (1, 0, 0) and (0.31, 0,
// 0.95). Rectangle winds the same way, so TransformBuffer can treat both alike.
NavContour Pentagon(float radius) {
  NavContour points;
  for (int i = 0; i < kSphereCorners; ++i) {
    const float angle = static_cast<float>(i) * 2 * kPi / kSphereCorners;
    points.Add(Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
  }
  return points;
}

NavContour Rectangle(Vec3 size) {
  const Vec3 half = size / 2;
  return {{-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}};
}

void Clip(NavContour& outline) {
  for (Vec3& vertex : outline) {
    const Vec3 flat = vertex.WithY(0);
    const std::optional<NavPoint> kept = Navigation::FindNearest(flat, kUnclippable);
    // Measured in plan, without height: a corner 0.3 from unclippable ground is moved, one at 0.5
    // or more stays.
    if (!kept || Distance(kept->position.xz(), flat.xz()) >= kClipDistance) continue;
    // The ground nearest to the vertex, at its point nearest to the area that is kept.
    const std::optional<NavPoint> ground =
        Navigation::ClosestPointOnNode(Navigation::FindNearestNode(flat, kClippable), kept->position);
    if (!ground) {
      outline.resize(outline.size() - kPointsDroppedWithoutGround);
      return;
    }
    const Vec3 edge = ground->position.WithY(0);
    // Goes 0.1 beyond the point found on clippable ground: from x = 2, with that point at x = 1.7,
    // the corner lands at 1.6.
    vertex = edge + (edge - flat).normalized() * kClipOvershoot;
  }
}

}  // namespace

REFLECT(NavMeshColliderCut) {
  FIELD(cutCollider);
  FIELD(sizeMultiplier);
}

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

bool NavMeshColliderCut::RequiresUpdate() const { return cutCollider && NavMeshCut::RequiresUpdate(); }

Handle<SceneObject> NavMeshColliderCut::followedObject() const {
  return cutCollider ? cutCollider->object() : object();
}

Vec3 NavMeshColliderCut::colliderCenter() const { return GetCenter(cutCollider); }

// A sphere of radius 2 gives 6. sizeMultiplier affects the outline only.
float NavMeshColliderCut::GetHeight() const {
  if (const auto sphere = cutCollider.As<SphereCollider>()) return kHeightMargin * 2 * sphere->radius();
  if (const auto capsule = cutCollider.As<CapsuleCollider>()) return kHeightMargin * capsule->height();
  return cutCollider.Is<BoxCollider>() ? kHeightMargin * cutCollider->bounds().size.y : 0;
}

float NavMeshColliderCut::GetY() const {
  // A zero offset stands for the collider's centre, which TransformBuffer adds to each point.
  NavContour center{Vec3::zero};
  TransformBuffer(center, false);
  return center.front().y;
}

void NavMeshColliderCut::GetContour(List<NavContour>& buffer) const {
  NavContour outline = Outline();
  if (outline.empty()) return;
  if (SurvivalGraphUpdateHandler::Exists() && SurvivalGraphUpdateHandler::Instance()->Count() > 0) Clip(outline);
  buffer.Add(std::move(outline));
}

NavContour NavMeshColliderCut::Outline() const {
  NavContour points;
  if (const auto sphere = cutCollider.As<SphereCollider>()) {
    const float radius = sphere->radius() * sizeMultiplier;
    points = Pentagon(radius);
    TransformBuffer(points, radius < 0);
  } else if (cutCollider.Is<BoxCollider>() || cutCollider.Is<CapsuleCollider>()) {
    const auto box = cutCollider.As<BoxCollider>();
    const Vec3 size = (box ? box->size() : cutCollider->bounds().size) * sizeMultiplier;
    points = Rectangle(size);
    // One negative side mirrors the corners and flips their winding; two turn them by half a
    // circle and keep it.
    TransformBuffer(points, (size.x < 0) != (size.z < 0));
  }
  return points;
}

void NavMeshColliderCut::TransformBuffer(NavContour& points, bool reverse) const {
  const SceneObject& followed = *followedObject();
  for (Vec3& point : points) {
    // The centre is added first, so that rotation and scale act on it too.
    point += colliderCenter();
    point = useRotationAndScale ? followed.TransformPoint(point) : followed.position() + point;
  }
  const auto axis = [&](Vec3 local) { return followed.TransformPoint(local) - followed.position(); };
  const bool mirrored = useRotationAndScale && Cross(axis(Vec3::forward), axis(Vec3::right)).y < 0;
  // A scale of -1 on x alone counts as mirrored. Two flips cancel out, so the order is reversed
  // only if exactly one of the two holds.
  if (reverse != mirrored) std::reverse(points.begin(), points.end());
}

}  // namespace tide
