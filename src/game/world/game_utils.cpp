/*
 * Answers questions of space, fog and targeting about the running stage and carries out a few
 * commands on it, reading the stage's shared managers afresh at each call. The placement searches
 * step through candidate points and test each one against the navigation mesh or the colliders
 * around it. Targeting and affecting share the base test CanBeAffected and add a comparison of
 * sides or identities, and TargetingRule keeps the source's side for asking about many targets.
 * The fog functions reach the fog through the camera rig, so without a rig nothing counts as
 * fogged.
 */
#include "game/world/game_utils.h"

#include "engine/fog/fog_of_war.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/combat/attackable_component.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/core/extensions.h"
#include "game/core/geometry/math_util.h"
#include "game/core/global_var.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/data/combat/status_effect_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/debug/menu/developer_tools.h"
#include "game/debug/tools/debug_drawing_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/areas/effect_aura.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/map/map_location.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/map/map_terrain.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace GameUtils {
namespace {

/// How far, in x and in z, the searches for a free spot stray.
constexpr float kSearchBounds = 10;
// The largest flat distance to the nearest mesh point that still counts as being on the mesh.
constexpr float kNavMeshTolerance = 0.01f;

using ColliderResult = std::array<Handle<Collider>, 100>;

std::span<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, ColliderResult& colliderResult) {
  // The span points into colliderResult, so the buffer must outlive it. Colliders beyond the
  // buffer's 100 slots do not appear.
  return std::span(colliderResult).first(Physics::OverlapSphere(center, radius, colliderResult, mask));
}

bool WithinSearchBounds(Vec3 point, Vec3 start) {
  // Tested on each axis by itself, so the area is a square around the start and not a circle.
  return std::abs(point.x - start.x) < kSearchBounds && std::abs(point.z - start.z) < kSearchBounds;
}

Vec3 OnCircle(Vec3 center, float radius, float radians) {
  // Angles run from +z towards +x: 0 lies ahead of the center in z, and a quarter turn lies beside
  // it in x.
  return center + Vec3(std::sin(radians), 0, std::cos(radians)) * radius;
}

bool CanBeAffected(Handle<Entity> target, const EntityQuery& query) {
  const Handle<AttackableComponent> attackable = target ? target->attackable() : nullptr;
  // The target and its attackable are checked first because IsEntityMatchQuery uses the target
  // without a check.
  return attackable && !attackable->isDead() && attackable->isAttackable && IsEntityMatchQuery(query, target);
}

}  // namespace

// Where an entity may stand.

bool CanSpawnAt(Vec3 position, float radius) {
  // Without a mesh the clamped position equals the position, so this test passes, whereas
  // IsInNavmesh answers false in that case.
  if (MathUtil::DistanceIgnoreY(GetClampedPosition(position), position) > kNavMeshTolerance) return false;
  const auto occupiesSpace = [](Entity& entity) { return !entity.notOccupySpace(); };
  // A radius of 0 or less asks for no free space, so being on the mesh is enough. One occupant
  // settles the answer, hence the search for any.
  return radius <= 0 || QueryEntityNearby(position, radius, occupiesSpace, LayerMask::all, true).empty();
}

Vec3 GetNonOccupiedPosition(Vec3 start, float radius, int maxLoopCount) {
  if (CanSpawnAt(start, radius)) return start;
  constexpr float kGap = 0.1f;
  // One body's width plus the gap, so that neighbouring candidates do not overlap: a radius of 0.5
  // gives steps of 1.1.
  const float step = radius + radius + kGap;
  Vec3 point = start;
  // Moves the shared point, so each leg starts where the last one ended, and a success leaves the
  // point on the free spot.
  const auto walk = [&](Vec3 direction, int steps) {
    for (int i = 0; i < steps; ++i) {
      point += direction * step;
      if (CanSpawnAt(point, radius)) return true;
    }
    return false;
  };
  // The bounds are checked only between rings, so a leg may run past them and a free spot found
  // there is still answered.
  for (int ring = 0; ring < maxLoopCount && WithinSearchBounds(point, start); ++ring) {
    // Ring 0 walks 1 right, 1 back, 2 left and 2 forward; ring 1 walks 3, 3, 4 and 4. The two
    // longer legs bring each ring's end one step further out, at the left forward corner, where
    // the next ring begins.
    const int side = 2 * ring + 1;
    if (walk(Vec3::right, side) || walk(Vec3::back, side) || walk(Vec3::left, side + 1) ||
        walk(Vec3::forward, side + 1))
      break;
  }
  return point;
}

Vec3 GetNonOccupiedTargetingPosition(Handle<Entity> entity, Vec3 target, float targetRadius, float radius,
                                     int maxLoopCount) {
  constexpr float kDegreesPerStep = 10;
  constexpr float kSamePlace = 0.1f;
  const Vec3 start = entity->object()->position();
  if (CanSpawnAt(start, radius)) return start;

  // The angle under which the target sees the entity, measured from forward about the up axis as
  // OnCircle expects, so the first candidate lies on the entity's own side of the target.
  const float bearing = SignedAngle(Vec3::forward, start - target, Vec3::up);
  // Recognises a body by its place: whatever stands within 0.1 of the start counts, which includes
  // the entity itself.
  const auto standsAtStart = [&](Entity& other) { return Distance(other.object()->position(), start) < kSamePlace; };
  Vec3 point = start;
  for (int i = 0; i < maxLoopCount && WithinSearchBounds(point, start); ++i) {
    // Swings out to both sides in turn. The division drops the remainder, so i from 0 to 5 gives
    // 0, 0, 1, -1, 2, -2 steps, or up to 20 degrees either way.
    const int steps = (i % 2 == 0 ? i : -i) / 2;
    point = OnCircle(target, targetRadius, (bearing + kDegreesPerStep * steps) * kDegToRad);
    if (QueryEntityNearby(point, radius, standsAtStart).empty()) break;
    if (Runtime::Current().options().debugBuild || DeveloperTools::drawing())
      DebugDrawingUtils::Debug().CrossXZ(point, Color::red);
  }
  return point;
}

Vec3 GetClampedPosition(Vec3 position) {
  bool success = false;
  return GetClampedPosition(position, success);
}

Vec3 GetClampedPosition(Vec3 position, bool& success) {
  const std::optional<NavPoint> nearest = Navigation::FindNearest(position);
  // Lets the caller tell a real mesh point from the position handed back unchanged.
  success = nearest.has_value();
  return nearest ? nearest->position : position;
}

bool IsInNavmesh(Vec3 position) {
  const std::optional<NavPoint> nearest = Navigation::FindNearest(position);
  return nearest && MathUtil::DistanceIgnoreY(nearest->position, position) < kNavMeshTolerance;
}

// What is near.

List<Handle<Entity>> QueryEntityNearby(Vec3 position, float radius, const std::function<bool(Entity&)>& predicate,
                                       LayerMask mask, bool any) {
  if (mask == LayerMask::all) mask = GlobalVar::LayerMasks::entityLayer();
  EntityManager& manager = *EntityManager::Instance();
  ColliderResult buffer;
  List<Handle<Entity>> found;
  for (const Handle<Collider>& collider : OverlapSphere(position, radius, mask, buffer)) {
    const Handle<Entity> entity = manager.GetRootEntity(collider->object());
    if (!entity || (predicate && !predicate(*entity))) continue;
    found.Add(entity);
    if (any) break;
  }
  return found;
}

List<Handle<Entity>> GetOverlappedEntities(Handle<Entity> origin) {
  // The origin must have a collider, since its bounds are read without a check.
  const Vec3 halfExtents = origin->entityCollider()->bounds().extents() / 2;
  List<Handle<Entity>> found;
  for (const Handle<Collider>& collider : Physics::OverlapBox(
           origin->position(), halfExtents, origin->object()->rotation(), GlobalVar::LayerMasks::entityLayer())) {
    const Handle<Entity> entity = RTSExtensions::GetRootEntity(collider->object());
    if (entity && entity != origin) found.Add(entity);
  }
  return found;
}

List<Handle<Collider>> InsideMapLocation(Handle<Entity> entity) {
  ColliderResult buffer;
  const auto found =
      OverlapSphere(entity->position(), entity->Radius(), GlobalVar::LayerMasks::mapLocationLayer(), buffer);
  // Copied into a list because the span refers to the local buffer, which ends with this call.
  return {found.begin(), found.end()};
}

Handle<Entity> Nearest(const List<Handle<Entity>>& entities, Vec3 point) {
  return MinByOrDefault(entities,
                        [point](Handle<Entity> entity) { return Distance(entity->object()->position(), point); });
}

bool IsCampfireNearby(Handle<Entity> entity) {
  Handle<SurvivalCampfire> campfire;
  return IsCampfireNearby(entity, campfire);
}

bool IsCampfireNearby(Handle<Entity> entity, Handle<SurvivalCampfire>& campfire) {
  // Cleared first, so that a caller who reuses the handle finds none after a false answer.
  campfire = nullptr;
  for (const Handle<Entity>& candidate : EntityManager::Instance()->Campfires()) {
    const Handle<SurvivalCampfire> fire = candidate->GetComponentInChildren<SurvivalCampfire>();
    if (!fire) return false;
    if (fire->effectAura->IsAffectingEntity(entity)) {
      campfire = fire;
      return true;
    }
  }
  return false;
}

// Fog of war.

Handle<FogOfWar> GetFogOfWar() {
  return CameraGestureControl::Exists() ? CameraGestureControl::Instance()->fogOfWar : nullptr;
}

bool IsInCompleteFog(Vec3 position) {
  const Handle<FogOfWar> fog = GetFogOfWar();
  // A stage that does not use fog has no fogged positions, even if the fog object exists.
  return fog && StageDataManager::Instance()->UseFog() && fog->IsInCompleteFog(position);
}

bool IsInPartialFog(Vec3 position) {
  const Handle<FogOfWar> fog = GetFogOfWar();
  return fog && StageDataManager::Instance()->UseFog() && fog->IsInPartialFog(position);
}

bool CanAttackTargetInFog(Handle<Entity> source, Vec3 position) {
  // Complete fog holds back only sources outside the enemy team, and partial fog holds back
  // nobody.
  return source->IsEnemyTeam() || !IsInCompleteFog(position);
}

void SetFogAtLocation(int locationId, bool enable) {
  const Handle<MapLocation> location =
      GetFogOfWar() ? MapLocationManager::Instance()->GetLocation(locationId) : nullptr;
  if (!location) return;

  CameraGestureControl& rig = *CameraGestureControl::Instance();
  const Vec3 rigPosition = rig.position();
  const Quat rigRotation = rig.object()->rotation();
  // The rig is moved only to take the two screen corner rays as seen from the location. They must
  // be taken before the old position and rotation are put back below.
  rig.FocusPosition(location->position());
  rig.object()->SetRotation(Quat::identity);
  const Camera& camera = *rig.camera;
  const Ray lowerLeft = camera.ScreenPointToRay(Vec2::zero);
  const Ray upperRight = camera.ScreenPointToRay(Vec2(camera.pixelWidth(), camera.pixelHeight()));
  rig.FocusPosition(rigPosition);
  rig.object()->SetRotation(rigRotation);

  const auto onFloor = [](const Ray& ray) {
    // A ray that misses the floor plane counts as distance 0, which gives the ray's own origin.
    return ray.GetPoint(MapTerrain::Instance()->floorPlane.Raycast(ray).value_or(0));
  };
  SetFogAtRect(onFloor(lowerLeft), onFloor(upperRight), enable);
}

void SetFogAtRect(Vec3 a, Vec3 b, bool enable) {
  // Long enough for the change to show at once.
  constexpr float kSecondsSinceUpdate = 5;
  const Handle<FogOfWar> fog = GetFogOfWar();
  if (!fog) return;
  const Vec2Int start = fog->WorldToCell(a);
  // The difference between the two cells: from (3, 4) to (10, 9) it is (7, 5). It turns negative
  // on an axis where b lies below a.
  const Vec2Int size = fog->WorldToCell(b) - start;
  enable ? fog->Fog(start, size) : fog->Unfog(start, size);
  fog->ManualUpdate(kSecondsSinceUpdate);
}

// Who may target and affect whom.

TargetingRule::TargetingRule(EffectTargetingType type, Handle<Entity> source, const EntityQuery& query)
    : type_(type), source_(source), hasSource_(static_cast<bool>(source)), query_(&query) {
  using enum EffectTargetingType;
  // Only these three kinds compare sides, so the others leave sourceTeam_ at 0 and never read it.
  // The side is fixed here, and a source that changes team later needs a new rule.
  if (hasSource_ && (type == Enemy || type == Ally || type == AllyExceptSelf)) sourceTeam_ = source->team();
}

bool TargetingRule::Allows(Handle<Entity> target) const {
  using enum EffectTargetingType;
  // These kinds do not aim at an entity, so even a missing target is allowed.
  if (type_ == Position || type_ == None) return true;
  if (!target) return false;
  // The side first when there is a source: it is the cheaper test, and in a crowd it turns most away. Without a
  // source it comes last, so that a target that cannot be affected still answers false before any side is asked.
  if (hasSource_ && !SidesAllow(*target)) return false;
  // CanBeAffected must come first, as it proves that the attackable exists. The isTargetable flag
  // is asked here but not in CanAffectEntity, so an entity that cannot be picked as a target can
  // still be affected.
  return CanBeAffected(target, *query_) && target->attackable()->isTargetable && (hasSource_ || SidesAllow(*target));
}

bool TargetingRule::SidesAllow(Entity& target) const {
  using enum EffectTargetingType;
  // Without a source, asking for its side fails as asking a gone entity does.
  const auto sourceTeam = [&] { return hasSource_ ? sourceTeam_ : source_->team(); };
  switch (type_) {
    case Enemy: return sourceTeam() != target.team();
    case Ally: return sourceTeam() == target.team();
    // Reads the source's id at the time of the call, so the source must still exist, unlike for
    // Enemy and Ally, which use the stored side.
    case AllyExceptSelf: return sourceTeam() == target.team() && source_->id() != target.id();
    case Self: return source_ == &target;
    case AllExceptSelf: return source_ != &target;
    case All: return true;
    default: return false;
  }
}

bool CanTargetEntity(EffectTargetingType type, Handle<Entity> source, Handle<Entity> target, const EntityQuery& query) {
  return TargetingRule(type, source, query).Allows(target);
}

bool CanWeaponTargetEntity(const WeaponConfig& weapon, Handle<Entity> source, Handle<Entity> target,
                           const EntityQuery& query) {
  return CanTargetEntity(weapon.targetingType, source, target, query);
}

bool CanAffectEntity(EffectAffectingType type, Handle<Entity> source, Handle<Entity> target, const EntityQuery& query) {
  // With no source, the Default team takes its place in the comparisons of sides.
  if (!source) return CanAffectEntity(type, "", GlobalVar::Team::Default, target, query);
  return CanAffectEntity(type, source->id(), source->team(), target, query);
}

bool CanAffectEntity(EffectAffectingType type, const std::string& sourceId, int sourceTeam, Handle<Entity> target,
                     const EntityQuery& query) {
  using enum EffectAffectingType;
  // Comes before the switch because the cases read the target's team and id without checking it.
  if (!CanBeAffected(target, query)) return false;
  // Identity goes by id here and not by handle, so the answer does not depend on the source
  // object.
  switch (type) {
    case Enemy: return sourceTeam != target->team();
    case Ally: return sourceTeam == target->team();
    case AllyExceptSelf: return sourceTeam == target->team() && sourceId != target->id();
    case Self: return sourceId == target->id();
    case AllExceptSelf: return sourceId != target->id();
    case All: return true;
    default: return false;
  }
}

bool CanWeaponAffectEntity(const WeaponConfig& weapon, Handle<Entity> source, Handle<Entity> target,
                           const EntityQuery& query) {
  return CanAffectEntity(weapon.affectingType, source, target, query);
}

bool CanStatusEffectTargetEntity(const StatusEffect& effect, Handle<Entity> target) {
  const Ref<StatusEffectConfig> config = effect.statusEffectConfig();
  // Asks only for the entity type and property. Sides, death and isAttackable are not looked at,
  // and the target must be present.
  return IsEntityMatchQuery({.entityType = config->targetingType, .propertyFlag = config->targetingProperty}, target);
}

bool CanStatusEffectAffectEntity(const StatusEffect& effect, Handle<Entity> target) {
  const Ref<StatusEffectConfig> config = effect.statusEffectConfig();
  // Unlike the targeting question above, this one also weighs the source's side and whether the
  // target is alive and attackable.
  return CanAffectEntity(config->affectingType, effect.source(), target, {.entityType = config->affectingEntityType});
}

bool IsEntityMatchQuery(const EntityQuery& query, Handle<Entity> target) {
  // A negative field in the query means no restriction. characterId is a place in the list of
  // heroes, so 2 matches only the hero at index 2.
  if (query.characterId >= 0 && EntityManager::Instance()->GetHeroesById().IndexOf(target) != query.characterId)
    return false;
  if (query.locationId >= 0) {
    const Handle<MapLocation> location = MapLocationManager::Instance()->GetLocation(query.locationId);
    // A location id that leads to no location restricts nothing.
    if (location && !location->entityTable->Contains(target)) return false;
  }
  return (query.team < 0 || target->team() == query.team) && query.MatchesRow(*target->entityConfig());
}

// Groups.

void IssueGroupCommand(const List<Handle<Unit>>& units, Vec3 point, const Action<Handle<Unit>, Vec3>& command) {
  constexpr float kRingRadius = 1.5f;
  // A single unit goes to the point itself and not to a place on the ring.
  if (units.count() == 1) {
    command.SafeInvoke(units[0], point);
    return;
  }
  const Vec3 center = GetGroupCenterPoint(units);
  // A working copy, from which each unit is taken once it has its place, so that no place is given
  // to it twice.
  List<Handle<Unit>> remaining = units;
  for (int slot = 0, count = units.count(); slot < count; ++slot) {
    // Spreads the places evenly: four units get 0, 90, 180 and 270 degrees, each 1.5 from the
    // point.
    const Vec3 place = OnCircle(point, kRingRadius, 2 * kPi / count * slot);
    const auto distance = [&](Handle<Unit> unit) {
      // Measures from where the unit would stand if the whole group were shifted onto the point,
      // so a unit on the left of the group tends to get a place on the left.
      return Distance(point + (unit->object()->position() - center), place);
    };
    // There are as many slots as units and each slot takes one, so an entry is left here. An empty
    // group never enters the loop.
    Handle<Unit> chosen = remaining[0];
    for (const Handle<Unit>& unit : remaining) {
      // Places are filled in order, each taking the closest unit still free, so the total distance
      // is not minimised. On a tie the later unit wins.
      if (distance(unit) <= distance(chosen)) chosen = unit;
    }
    command.SafeInvoke(chosen, place);
    remaining.Remove(chosen);
  }
}

Vec3 GetGroupCenterPoint(const List<Handle<Unit>>& units) {
  Vec3 sum;
  for (const Handle<Unit>& unit : units) sum += unit->object()->position();
  // An empty group skips the division, which would be by 0.
  return units.empty() ? sum : sum / units.count();
}

// Positions for effects.

Vec3 GetVFXPosition(Vec3 position) {
  constexpr float kTowardsCamera = 10;
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  const Handle<Camera> camera = shared ? shared->mainCam : nullptr;
  // Without shared objects or a main camera the answer is the zero vector and not the position
  // given.
  return camera ? position + (camera->position() - position).normalized() * kTowardsCamera : Vec3::zero;
}

Vec3 GetGroundedPosition(Vec3 position, Vec3 up) {
  constexpr float kStartHeight = 100;
  constexpr float kReach = 1000;
  constexpr int kDecimals = 2;
  // Starts 100 above the position so that a point somewhat below the floor still finds it. With
  // the default up, a position at height 5 is searched from 105 down to -895.
  const Ray down{position + Vec3::up * kStartHeight, -up.normalized()};
  const std::optional<RaycastHit> hit = Physics::Raycast(down, kReach, GlobalVar::LayerMasks::floorLayer());
  // Rounds the hit to two decimals, so 1.234 becomes 1.23; the fallback position stays unrounded.
  return hit ? MathUtil::Round(hit->point, kDecimals) : position;
}

// Kinds of objects.

bool IsFloor(Handle<SceneObject> object) { return object->layer() == GlobalVar::Layers::floorLayer(); }
// Tests against a mask, which can hold several layers, while the floor and marker tests compare
// with a single one.
bool IsFacility(Handle<SceneObject> object) { return GlobalVar::LayerMasks::facilityLayer().Contains(object->layer()); }
bool IsFacilityMarker(Handle<SceneObject> object) {
  return object->layer() == GlobalVar::Layers::facilityMarkerLayer();
}
bool IsPlayer(Handle<Entity> entity) { return entity && entity->IsPlayerControllable(); }

List<Handle<SceneObject>> FindSceneObjectsByLayer(Handle<Scene> scene, int layer) {
  return scene->roots().Where([layer](Handle<SceneObject> root) { return root->layer() == layer; });
}

float AddItemToMainCamp(const std::string& itemId, float quantity) {
  return SurvivalMainCamp::Instance()->AddItem(itemId, quantity);
}

void DebugKill(const List<Handle<Entity>>& entities) {
  // Walks a copy, so that a kill which changes the caller's list does not disturb the loop.
  for (const Handle<Entity>& entity : entities.Copy()) {
    if (!entity) continue;
    // Looked up again for each entity, because an earlier kill in this loop may have been the hero
    // who stood first.
    const Handle<Unit> hero = CharacterControlManager::Instance()->aliveSurvivalCharacters.ElementAtSafe(0);
    // Set before KillIt, so that the credit is already in place when the death is handled.
    // Entities that are not units get no credit entry.
    if (hero && entity.Is<Unit>()) entity->SetLastHitBy(hero);
    entity->KillIt();
  }
}

}  // namespace GameUtils

}  // namespace tide
