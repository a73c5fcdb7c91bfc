#pragma once

#include "game/mapgen/layout/scene_provider.h"

namespace tide {

class SurvivalMapRegionManager;

/// Has entities made by the factory, where other templates are copied.
class SurvivalDungeonSceneObjectInstantiator : public SceneObjectInstantiator {
 public:
  /// Of the row that the template's entity names. None if it has no entity.
  Handle<SceneObject> InstantiateEntity(int teamId, Handle<SceneObject> original, Vec3 position) const;
};

/// Turns the markers of an island's layout into scenery and entities, within the limits of its regions.
class SurvivalPooledDungeonSceneProvider : public PooledSceneProvider {
  REFLECTED(SurvivalPooledDungeonSceneProvider, PooledSceneProvider)

 public:
  /// A prop without a template counts as a blocker.
  static bool IsBlockDummy(const ThemeProp& prop);
  static bool IsEntity(const ThemeProp& prop) { return IsEntity(prop.FirstTemplate()); }
  static bool IsEntity(Handle<SceneObject> object);

  void OnDungeonBuildStart() override;
  List<SpawnRecord> SelectRecords(List<SpawnRecord> records, LayoutRandom& random) override;
  /// The unlimited records in their order, then what is left of each limited group.
  List<SpawnRecord> RemoveLimitedObjects(const List<SpawnRecord>& records, LayoutRandom& random) const;

  Handle<SceneObject> facilityObjectParent;
  Handle<SceneObject> creatureObjectParent;
  Handle<SceneObject> resourcesObjectParent;
  Handle<SurvivalMapRegionManager> mapRegionManager;
  /// Spawns no entities: a resumed stage takes them from its save.
  bool filterEntity = false;
  bool setupEntity = false;
  bool NeedToLimitObject = false;
  /// Spawns no path-finding blockers.
  bool filterBlockDummy = false;

 protected:
  Handle<SceneObject> Place(const ThemeProp& prop, Handle<SceneObject> original, const std::string& nodeId,
                            const Placement& transform, const SceneObjectInstantiator& instantiator) override;
  Handle<SceneObject> BuildSceneObject(Handle<SceneObject> original, const std::string& nodeId, bool affectsNavigation,
                                       const Placement& transform,
                                       const SceneObjectInstantiator& instantiator) override;

 private:
  Handle<SceneObject> BuildEntities(Handle<SceneObject> original, const Placement& transform,
                                    const SurvivalDungeonSceneObjectInstantiator& instantiator) const;
  /// Files an entity under its parent while authoring. In play the factory does.
  void OnAddingEntity(SceneObject& entity) const;
};

}  // namespace tide
