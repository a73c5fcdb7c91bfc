#pragma once

#include <optional>
#include <span>

#include "game/core/game_json_serialization_settings.h"
#include "game/data/combat/effect_targeting.h"
#include "game/world/registry/entity_query.h"

namespace tide {

class Collider;
class Entity;
class FogOfWar;
class StatusEffect;
class SurvivalCampfire;
class Unit;
class WeaponConfig;

/// The questions that the rest of the game asks about the stage world.
namespace GameUtils {

// Where an entity may stand.

/// On the navigation mesh, with nothing that occupies space within `radius`.
bool CanSpawnAt(Vec3 position, float radius);
/// Walks a square spiral of at most `maxLoopCount` rings; answers the last point tried if none is free.
Vec3 GetNonOccupiedPosition(Vec3 start, float radius, int maxLoopCount);
/// A spot at `targetRadius` from `target`, near the entity's bearing, that is clear of the entity's own body.
Vec3 GetNonOccupiedTargetingPosition(Handle<Entity> entity, Vec3 target, float targetRadius, float radius,
                                     int maxLoopCount);
/// The nearest point of the navigation mesh; without a mesh, the position itself.
Vec3 GetClampedPosition(Vec3 position);
Vec3 GetClampedPosition(Vec3 position, bool& success);
bool IsInNavmesh(Vec3 position);

// What is near.

/// Sees at most 100 colliders, and lists an entity once for each of its own. `LayerMask::all` means the entity
/// layers. With `any`, the first match ends the search.
List<Handle<Entity>> QueryEntityNearby(Vec3 position, float radius, const std::function<bool(Entity&)>& predicate = {},
                                       LayerMask mask = LayerMask::all, bool any = false);
/// The other entities that reach into the inner half of `origin`.
List<Handle<Entity>> GetOverlappedEntities(Handle<Entity> origin);
/// The map-location colliders within the entity's radius.
List<Handle<Collider>> InsideMapLocation(Handle<Entity> entity);
bool IsCampfireNearby(Handle<Entity> entity);
/// The first of the entities that stands nearest to `point`; none for none.
Handle<Entity> Nearest(const List<Handle<Entity>>& entities, Vec3 point);
bool IsCampfireNearby(Handle<Entity> entity, Handle<SurvivalCampfire>& campfire);

// Fog of war.

Handle<FogOfWar> GetFogOfWar();
bool IsInCompleteFog(Vec3 position);
bool IsInPartialFog(Vec3 position);
bool CanAttackTargetInFog(Handle<Entity> source, Vec3 position);
/// Fogs or clears the ground that the screen shows when the camera looks at the location.
void SetFogAtLocation(int locationId, bool enable);
void SetFogAtRect(Vec3 a, Vec3 b, bool enable);

// Who may target and affect whom. A default query restricts nothing.

/// Whom a source may target with one kind of targeting, for asking about many targets in a row: the source's side
/// is read once. The query must outlive the rule.
class TargetingRule {
 public:
  TargetingRule(EffectTargetingType type, Handle<Entity> source, const EntityQuery& query);
  bool Allows(Handle<Entity> target) const;
  /// Whether `Allows` turns away a target of side `team` for its side alone. In a crowd most of those in range are on
  /// the source's own side, and this answers for them without a call.
  bool RefusesSide(int team) const { return hasSource_ && type_ == EffectTargetingType::Enemy && team == sourceTeam_; }
  /// The side that `RefusesSide` turns away, if there is one.
  std::optional<int> refusedSide() const {
    return hasSource_ && type_ == EffectTargetingType::Enemy ? std::optional(sourceTeam_) : std::nullopt;
  }

 private:
  bool SidesAllow(Entity& target) const;

  EffectTargetingType type_;
  Handle<Entity> source_;
  bool hasSource_ = false;
  int sourceTeam_ = 0;
  const EntityQuery* query_;
};

bool CanTargetEntity(EffectTargetingType type, Handle<Entity> source, Handle<Entity> target,
                     const EntityQuery& query = {});
bool CanWeaponTargetEntity(const WeaponConfig& weapon, Handle<Entity> source, Handle<Entity> target,
                           const EntityQuery& query = {});
bool CanAffectEntity(EffectAffectingType type, Handle<Entity> source, Handle<Entity> target,
                     const EntityQuery& query = {});
/// For a source that may be gone; its id is empty then.
bool CanAffectEntity(EffectAffectingType type, const std::string& sourceId, int sourceTeam, Handle<Entity> target,
                     const EntityQuery& query = {});
bool CanWeaponAffectEntity(const WeaponConfig& weapon, Handle<Entity> source, Handle<Entity> target,
                           const EntityQuery& query = {});
bool CanStatusEffectTargetEntity(const StatusEffect& effect, Handle<Entity> target);
bool CanStatusEffectAffectEntity(const StatusEffect& effect, Handle<Entity> target);
bool IsEntityMatchQuery(const EntityQuery& query, Handle<Entity> target);

// Groups.

/// Gives each unit a place on a ring around `point`, keeping the group's formation as far as it can.
void IssueGroupCommand(const List<Handle<Unit>>& units, Vec3 point, const Action<Handle<Unit>, Vec3>& command);
Vec3 GetGroupCenterPoint(const List<Handle<Unit>>& units);

// Positions for effects.

/// Moved towards the camera, so that an effect draws over the scene.
Vec3 GetVFXPosition(Vec3 position);
/// The position itself where there is no floor.
Vec3 GetGroundedPosition(Vec3 position, Vec3 up = Vec3::up);

// Kinds of objects.

bool IsFloor(Handle<SceneObject> object);
bool IsFacility(Handle<SceneObject> object);
bool IsFacilityMarker(Handle<SceneObject> object);
bool IsPlayer(Handle<Entity> entity);
/// Among the scene's roots only.
List<Handle<SceneObject>> FindSceneObjectsByLayer(Handle<Scene> scene, int layer);

/// Answers how much the camp took.
float AddItemToMainCamp(const std::string& itemId, float quantity);
/// Kills the entities, crediting the first living hero.
void DebugKill(const List<Handle<Entity>>& entities);

/// A copy as a save point would bring it back: members that are not saved have their defaults.
template <class T>
Ref<T> CloneData(const Ref<T>& record) {
  return FromJson<Ref<T>>(ToJson(record, GameJsonSerializationSettings::SaveFileJsonSerializationSettings));
}

}  // namespace GameUtils
}  // namespace tide
