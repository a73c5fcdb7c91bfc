/*
 * Filters and places what the themes spawn on an island. OnDungeonBuildStart finds the parents and
 * the region manager, which the later steps use. SelectRecords then thins out the limited markers,
 * and Place drops filtered props before anything is built. BuildSceneObject makes entities in play
 * and leaves the rest to the base class, while in the editor OnAddingEntity sorts the placed
 * entities under their parents.
 */
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"

#include "game/core/global_var.h"
#include "game/mapgen/layout/edit_mode.h"
#include "game/mapgen/listeners/spawn_listeners.h"
#include "game/mapgen/regions/survival_map_region_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

REFLECT(SurvivalPooledDungeonSceneProvider) {
  FIELD(facilityObjectParent);
  FIELD(creatureObjectParent);
  FIELD(resourcesObjectParent);
  FIELD(filterEntity);
  FIELD(setupEntity);
  FIELD(NeedToLimitObject);
  FIELD(filterBlockDummy);
}

namespace {

void FindIfMissing(Handle<SceneObject>& parent, const char* path) {
  if (!parent) parent = FindObject(path);
  if (!parent) Log::Error("The island's scene has no object {}", path);
}

}  // namespace

Handle<SceneObject> SurvivalDungeonSceneObjectInstantiator::InstantiateEntity(int teamId, Handle<SceneObject> original,
                                                                              Vec3 position) const {
  // The template only supplies the config id; the entity itself comes from the factory and is no
  // copy of the template.
  const Handle<Entity> entity = RTSExtensions::GetRootEntity(original);
  if (!entity) return nullptr;
  return EntityFactory::Default()->CreateEntityWithConfig(entity->entityConfigId(), teamId, position, false);
}

bool SurvivalPooledDungeonSceneProvider::IsBlockDummy(const ThemeProp& prop) {
  const Handle<SceneObject> original = prop.FirstTemplate();
  return !original || original->GetComponent<BlockDummy>();
}

bool SurvivalPooledDungeonSceneProvider::IsEntity(Handle<SceneObject> object) {
  // The layer decides, not an Entity component, so a template that merely groups entities counts
  // too if its layer is in the mask.
  return object && GlobalVar::LayerMasks::entityLayer().Contains(object->layer());
}

void SurvivalPooledDungeonSceneProvider::OnDungeonBuildStart() {
  // Looked up ahead of the base class's start, so that the parent is already set when that runs. A
  // parent that is set already is kept.
  if (!itemParent) itemParent = FindObject("DungeonItems");
  Super::OnDungeonBuildStart();
  // Fetched anew for each build, and null if this object has no manager; SelectRecords checks for
  // that.
  mapRegionManager = GetComponent<SurvivalMapRegionManager>();
  FindIfMissing(facilityObjectParent, "PreplaceObject/Facility");
  FindIfMissing(creatureObjectParent, "PreplaceObject/Creature");
  FindIfMissing(resourcesObjectParent, "PreplaceObject/Resources");
  for (const auto& parent : {facilityObjectParent, creatureObjectParent, resourcesObjectParent})
    PoolObjectsBelow(parent);
}

List<SpawnRecord> SurvivalPooledDungeonSceneProvider::SelectRecords(List<SpawnRecord> records, LayoutRandom& random) {
  if (!NeedToLimitObject) return records;
  if (mapRegionManager) return RemoveLimitedObjects(records, random);
  // A missing manager does not stop the build: the records go through without limits.
  Log::Error("{} has no region manager to limit its entities", name());
  return records;
}

List<SpawnRecord> SurvivalPooledDungeonSceneProvider::RemoveLimitedObjects(const List<SpawnRecord>& records,
                                                                           LayoutRandom& random) const {
  List<SpawnRecord> kept;
  // Groups are keyed by cell, then by marker. Records outside regions share the kNoCell key,
  // because the global count holds for them together: with a count of 3, ten such records in ten
  // cells leave 3, where a group for each cell would leave all ten.
  Map<int, Map<std::string, List<SpawnRecord>>> groups{{Marker::kNoCell, {}}};
  for (const SpawnRecord& record : records) {
    const Handle<SurvivalMapRegion> region = mapRegionManager->GetRegion(record.cellId);
    if (region ? region->CheckIfNeedToLimit(record.socketType)
               : mapRegionManager->CheckIfNeedToLimit(record.socketType)) {
      // The region's own check has decided here, so its cell id is kept and LimitObjects finds the
      // same region again.
      groups[region ? record.cellId : Marker::kNoCell][record.socketType].Add(record);
    } else {
      kept.Add(record);
    }
  }
  for (const auto& [cellId, byMarker] : groups) {
    // Thinning needs the complete group, so it waits until the loop above has sorted every record.
    for (const auto& [marker, group] : byMarker)
      kept.AddRange(mapRegionManager->LimitObjects(cellId, marker, group, random));
  }
  return kept;
}

Handle<SceneObject> SurvivalPooledDungeonSceneProvider::Place(const ThemeProp& prop, Handle<SceneObject> original,
                                                              const std::string& nodeId, const Placement& transform,
                                                              const SceneObjectInstantiator& instantiator) {
  // Checked before the base class is called, so a filtered prop creates no object at all.
  if ((filterBlockDummy && IsBlockDummy(prop)) || (filterEntity && IsEntity(prop))) return nullptr;
  const Handle<SceneObject> item = Super::Place(prop, original, nodeId, transform, instantiator);
  if (item && IsEntity(prop)) OnAddingEntity(*item);
  return item;
}

Handle<SceneObject> SurvivalPooledDungeonSceneProvider::BuildSceneObject(Handle<SceneObject> original,
                                                                         const std::string& nodeId,
                                                                         bool affectsNavigation,
                                                                         const Placement& transform,
                                                                         const SceneObjectInstantiator& instantiator) {
  const auto* ours = dynamic_cast<const SurvivalDungeonSceneObjectInstantiator*>(&instantiator);
  // Each condition is needed: outside play, for scenery or with another instantiator, the base
  // class builds the object. The last one also guards the dereference of `ours` below.
  const bool makesEntities = EditMode::IsPlaying() && IsEntity(original) && ours;
  const Handle<SceneObject> item = makesEntities ? BuildEntities(original, transform, *ours) : nullptr;
  // Also reached when BuildEntities returns null, so an entity template that it can't handle is
  // still built the ordinary way.
  if (!item) return Super::BuildSceneObject(original, nodeId, affectsNavigation, transform, instantiator);
  // This path goes around the base method, so the record of node and navigation is attached here.
  AttachRecord(*item, nodeId, affectsNavigation);
  return item;
}

Handle<SceneObject> SurvivalPooledDungeonSceneProvider::BuildEntities(
    Handle<SceneObject> original, const Placement& transform,
    const SurvivalDungeonSceneObjectInstantiator& instantiator) const {
  if (RTSExtensions::GetRootEntity(original)) {
    // Only the position is passed on; the rotation and scale of the placement have no effect on
    // entities made by the factory.
    return instantiator.InstantiateEntity(GlobalVar::Team::Default, original, transform.position);
  }
  // Without a root entity, only a template on the ally facility layer is taken as a group of
  // entities.
  if (original->layer() != GlobalVar::Layers::allyFacilityLayer()) return nullptr;
  // Not among the items, which are merged into static scenery, unless the scene has no place for facilities.
  const Handle<SceneObject> parent = facilityObjectParent ? facilityObjectParent : itemParent;
  const Handle<SceneObject> group = instantiator.Instantiate(original, transform, parent);
  // The group is copied, not made by the factory, so its entities are set up one by one here.
  for (const Handle<Entity>& entity : group->GetComponentsInChildren<Entity>()) entity->Setup();
  return group;
}

void SurvivalPooledDungeonSceneProvider::OnAddingEntity(SceneObject& entity) const {
  if (EditMode::IsPlaying()) return;
  const int layer = entity.layer();
  // Facilities are tested first, then units. An entity in neither mask goes to the resources,
  // whatever it is.
  const Handle<SceneObject> parent = GlobalVar::LayerMasks::facilityLayer().Contains(layer) ? facilityObjectParent
                                     : GlobalVar::LayerMasks::unitLayer().Contains(layer)   ? creatureObjectParent
                                                                                            : resourcesObjectParent;
  if (parent) entity.SetParent(parent);
}

}  // namespace tide
