#pragma once

#include "game/world/areas/entity_collision_detector.h"
#include "game/world/registry/entity_query.h"

namespace tide {

class EntityTable;
class MapLocation;

/// A place that entity queries can be limited to, with a cache of their results.
class IMapLocation {
 public:
  virtual ~IMapLocation() = default;

  virtual int id() const = 0;
  virtual void SetId(int id) = 0;
  virtual std::string locName() const = 0;
  virtual void SetLocName(std::string name) = 0;

  void CacheQueryResult(const EntityQuery& query, List<Handle<Entity>> result) {
    cacheQueryResult_[query] = std::move(result);
  }
  /// None if nothing is cached for the query.
  const List<Handle<Entity>>* GetCachedQueryResult(const EntityQuery& query) const {
    return cacheQueryResult_.Find(query);
  }
  void ClearCachedQueryResult() { cacheQueryResult_.clear(); }

 private:
  Map<EntityQuery, List<Handle<Entity>>> cacheQueryResult_;
};

/// The whole map.
class SpecialMapLocation_Any : public IMapLocation {
 public:
  int id() const override { return -1; }
  void SetId(int) override {}
  std::string locName() const override { return "[Any]"; }
  void SetLocName(std::string) override {}
};

struct LocationTriggerEventArgs {
  Handle<MapLocation> location;
  Handle<Entity> entity;
};

/// A named box in a stage that keeps the registry's table of who is inside it.
class MapLocation : public EntityCollisionDetector, public IMapLocation {
  REFLECTED(MapLocation, EntityCollisionDetector)

 public:
  using Handler = Action<MapLocation&, const LocationTriggerEventArgs&>;

  int id() const override { return id_; }
  void SetId(int id) override { id_ = id; }
  std::string locName() const override { return locationName_; }
  void SetLocName(std::string name) override { locationName_ = std::move(name); }

  List<Handle<Entity>> GetCollidingEntities() const;
  void OnEntityEnter(Handle<Entity> entity) override;
  void OnEntityExit(Handle<Entity> entity) override;

  Event<MapLocation&, const LocationTriggerEventArgs&> TriggerEnter;
  Event<MapLocation&, const LocationTriggerEventArgs&> TriggerExit;
  Ref<EntityTable> entityTable;
  LayerMask mask;
  /// When false, an entity that leaves stays in the location's table.
  bool shouldNotifyEntityManager = true;

 protected:
  void OnWake() override;

 private:
  int id_ = 0;
  std::string locationName_;
};

}  // namespace tide
