#include "engine/nav/avoidance_solver.h"

#include <span>

namespace tide {
namespace {

constexpr double kInterval = 0.099;
/// An agent whose mover has been silent for this long stands still.
constexpr double kTargetLifetime = 0.25;
/// Agents that overlap part within this time.
constexpr float kPartingTime = 0.3f;
/// A blocked agent bears this far to its right, which settles every head-on meeting the same way.
constexpr float kBearRight = 0.35f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 RightOf(Vec2 v) { return {v.y, -v.x}; }

/// The velocities `v` with `Dot(v - point, normal) >= 0` are allowed.
struct HalfPlane {
  bool Allows(Vec2 velocity) const { return Dot(velocity - point, normal) >= -1e-4f; }

  Vec2 point;
  Vec2 normal;
};

/// The edge of the relative velocities that lead to a collision, at its nearest to the present one.
HalfPlane CollisionEdge(Vec2 offset, Vec2 velocity, float radius, float horizon) {
  const float distanceSquared = offset.sqrMagnitude();
  const bool overlapping = distanceSquared <= radius * radius;
  const float time = overlapping ? kPartingTime : horizon;
  const Vec2 fromCap = velocity - offset / time;
  const float along = Dot(fromCap, offset);
  if (overlapping || (along < 0 && along * along > radius * radius * fromCap.sqrMagnitude())) {
    const Vec2 normal = fromCap.normalized();
    return {offset / time + normal * (radius / time), normal};
  }
  const float side = Cross(offset, fromCap) > 0 ? -1 : 1;
  const Vec2 leg =
      (offset * std::sqrt(distanceSquared - radius * radius) + RightOf(offset) * (side * radius)) / distanceSquared;
  return {leg * Dot(velocity, leg), RightOf(leg) * side};
}

/// The point of the plane's edge nearest to `wish` that the earlier planes and the speed limit allow.
std::optional<Vec2> BestOnEdge(const HalfPlane& plane, std::span<const HalfPlane> earlier, Vec2 wish, float maxSpeed) {
  const Vec2 direction = RightOf(plane.normal);
  const float offset = Dot(plane.point, plane.normal);
  if (std::abs(offset) > maxSpeed) return std::nullopt;
  const Vec2 middle = plane.normal * offset;
  float high = std::sqrt(maxSpeed * maxSpeed - offset * offset), low = -high;
  for (const HalfPlane& other : earlier) {
    const float slope = Dot(direction, other.normal), shortfall = Dot(other.point - middle, other.normal);
    if (slope > 1e-5f) {
      low = std::max(low, shortfall / slope);
    } else if (slope < -1e-5f) {
      high = std::min(high, shortfall / slope);
    } else if (shortfall > 0) {
      return std::nullopt;
    }
  }
  if (low > high) return std::nullopt;
  return middle + direction * Clamp(Dot(wish, direction), low, high);
}

/// The allowed velocity nearest to `wish`; none if the planes leave no room.
std::optional<Vec2> BestVelocity(std::span<const HalfPlane> planes, Vec2 wish, float maxSpeed) {
  std::optional<Vec2> best = wish;
  for (size_t i = 0; best && i < planes.size(); ++i) {
    if (!planes[i].Allows(*best)) best = BestOnEdge(planes[i], planes.first(i), wish, maxSpeed);
  }
  return best;
}

/// In a crush every plane gives way by the same amount, as little as will do.
Vec2 LeastBadVelocity(std::span<HalfPlane> planes, Vec2 wish, float maxSpeed) {
  float slack = maxSpeed / 32;
  for (int attempt = 0; attempt < 8; ++attempt, slack *= 1.5f) {
    if (const std::optional<Vec2> best = BestVelocity(planes, wish, maxSpeed)) return *best;
    for (HalfPlane& plane : planes) plane.point -= plane.normal * slack;
  }
  return Vec2::zero;
}

}  // namespace

RUNTIME_SYSTEM(AvoidanceSolver);

void AvoidanceSolver::OnPhase(Phase phase) {
  if (phase != Phase::Navigation || agents.empty() || Time::now() - solveTime_ < kInterval) return;
  solveTime_ = Time::now();
  read_.clear();
  for (AvoidanceAgent* agent : agents) {
    const Vec3 position = agent->position();
    if (!position.isFinite()) continue;
    const bool yields = !agent->locked && Time::now() - agent->targetTime_ < kTargetLifetime;
    const Vec2 velocity = yields ? agent->CalculateMovementDelta(1).xz() : Vec2::zero;
    read_.Add({agent, position.xz(), velocity, position.y + agent->center, yields, read_.count()});
  }
  SortBodies();
  for (int i = 0; i < bodies_.count(); ++i) Solve(i);
}

void AvoidanceSolver::SortBodies() {
  const int count = read_.count();
  bodies_.resize(count);
  xs_.resize(count);
  zs_.resize(count);
  // Each agent starts where it stood in the last solve's order; having moved a little since, few are out of place
  // and an insertion sort mends them. The order at the end does not depend on the start: by x, and at the same x by
  // `order`, which is what a stable sort of the agents by x gives (-0 and 0 are the same x, and no position read
  // is NaN). Should the agents have changed too much, a full sort takes over.
  scratch_.assign(count + 1, 0);
  const auto rank = [count](const Body& body) { return std::clamp(body.agent->solverRank_, 0, count - 1); };
  for (const Body& body : read_) ++scratch_[rank(body) + 1];
  for (int i = 0; i < count; ++i) scratch_[i + 1] += scratch_[i];
  Body* items = bodies_.data();
  for (const Body& body : read_) items[scratch_[rank(body)]++] = body;
  const auto before = [](const Body& a, const Body& b) {
    return a.position.x < b.position.x || (a.position.x == b.position.x && a.order < b.order);
  };
  long long moves = 0;
  const long long mostMoves = 16LL * count;
  for (int i = 1; i < count && moves <= mostMoves; ++i) {
    if (!before(items[i], items[i - 1])) continue;
    const Body item = items[i];
    int at = i;
    for (; at > 0 && before(item, items[at - 1]); --at) items[at] = items[at - 1];
    items[at] = item;
    moves += i - at;
  }
  if (moves > mostMoves) std::sort(items, items + count, before);
  for (int i = 0; i < count; ++i) {
    xs_[i] = items[i].position.x;
    zs_[i] = items[i].position.y;
  }
}

int AvoidanceSolver::FindNeighbours(int index) {
  const Body& body = bodies_[index];
  const AvoidanceAgent& agent = *body.agent;
  const float range = 2 * (agent.radius + agent.maxSpeed_ * agent.timeHorizon);
  float rangeSquared = range * range;
  int count = 0;
  const Body* bodies = bodies_.data();
  const auto keep = [&](int i, float distanceSquared) {
    const Body& other = bodies[i];
    if (!(agent.collidesWith & other.agent->layer)) return;
    if (std::abs(other.middle - body.middle) > (agent.height + other.agent->height) / 2) return;
    // Once the list is full the farthest gives way; the range has shrunk to it, so this one is nearer.
    int at = count < kMaxNeighbours ? count++ : kMaxNeighbours - 1;
    for (; at > 0 && neighbours_[at - 1].first > distanceSquared; --at) neighbours_[at] = neighbours_[at - 1];
    neighbours_[at] = {distanceSquared, &other};
    if (count == kMaxNeighbours) rangeSquared = neighbours_[kMaxNeighbours - 1].first;
  };
  // The offset's squared length as `Vec2::sqrMagnitude` sums it, from the positions side by side: most of the
  // agents met lie beyond the range and need nothing more. By x the offsets across x only grow, and the squared
  // length is never below its part across x.
  const float* xs = xs_.data();
  const float* zs = zs_.data();
  const float x = body.position.x, z = body.position.y;
  for (int i = index + 1, end = bodies_.count(); i < end; ++i) {
    const float dx = xs[i] - x, dxSquared = dx * dx;
    if (dxSquared >= rangeSquared) break;
    const float dz = zs[i] - z, distanceSquared = dxSquared + dz * dz;
    if (distanceSquared < rangeSquared) keep(i, distanceSquared);
  }
  for (int i = index - 1; i >= 0; --i) {
    const float dx = xs[i] - x, dxSquared = dx * dx;
    if (dxSquared >= rangeSquared) break;
    const float dz = zs[i] - z, distanceSquared = dxSquared + dz * dz;
    if (distanceSquared < rangeSquared) keep(i, distanceSquared);
  }
  return count;
}

void AvoidanceSolver::Solve(int index) {
  const Body& body = bodies_[index];
  AvoidanceAgent& agent = *body.agent;
  agent.solverRank_ = index;
  agent.avoiding_ = false;
  if (!body.yields) return;
  const int found = FindNeighbours(index);
  std::array<HalfPlane, kMaxNeighbours> planes;
  size_t count = 0;
  for (const auto& [distanceSquared, other] : std::span(neighbours_).first(found)) {
    // Two on the same spot part in opposite directions.
    const Vec2 offset =
        distanceSquared > 1e-6f ? other->position - body.position : Vec2(other < &body ? -0.01f : 0.01f, 0);
    const Vec2 relative = body.velocity - other->velocity;
    const HalfPlane edge = CollisionEdge(offset, relative, agent.radius + other->agent->radius, agent.timeHorizon);
    const float share = other->yields && (other->agent->collidesWith & agent.layer) ? 0.5f : 1;
    planes[count] = {body.velocity + (edge.point - relative) * share, edge.normal};
    agent.avoiding_ |= !planes[count++].Allows(agent.desiredVelocity_);
  }
  if (!agent.avoiding_) return;
  const Vec2 wish =
      agent.desiredVelocity_ * std::cos(kBearRight) + RightOf(agent.desiredVelocity_) * std::sin(kBearRight);
  agent.avoidingVelocity_ = LeastBadVelocity(std::span(planes).first(count), wish, agent.maxSpeed_);
}

}  // namespace tide
