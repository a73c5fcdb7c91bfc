/*
 * Places scene objects for one host and reuses those of its last build. OnDungeonBuildStart sorts
 * the objects below itemParent into queues by node id, each placement takes from the matching
 * queue or builds a new object, and OnDungeonBuildStop destroys what is left. Placements belong
 * between the two calls, as both the pool and the host written into new records are set at the
 * start.
 */
#include "game/mapgen/layout/scene_provider.h"

#include "game/mapgen/layout/edit_mode.h"
#include "game/mapgen/layout/layout_host.h"

namespace tide {

REFLECT(SceneProviderRecord) {
  FIELD(nodeId);
  FIELD(dungeon);
  FIELD(affectsNavigation);
}

REFLECT(PooledSceneProvider) { FIELD(itemParent); }

Handle<SceneObject> SceneObjectInstantiator::Instantiate(Handle<SceneObject> original, const Placement& transform,
                                                         Handle<SceneObject> parent) const {
  const Handle<SceneObject> item = tide::Instantiate(original, transform.position, transform.rotation, parent);
  item->SetLocalScale(transform.scale);
  return item;
}

void PooledSceneProvider::OnDungeonBuildStart() {
  // Set before pooling, which compares each record's host with it.
  host_ = GetComponent<LayoutHost>();
  pool_.clear();
  PoolObjectsBelow(itemParent);
}

void PooledSceneProvider::OnDungeonBuildStop() {
  for (const auto& [nodeId, unused] : pool_) {
    for (Handle<SceneObject> item : unused) EditMode::DestroyObject(item);
  }
  pool_.clear();
}

void PooledSceneProvider::PoolObjectsBelow(Handle<SceneObject> parent) {
  if (!parent) return;
  for (const Handle<SceneProviderRecord>& record : parent->GetComponentsInChildren<SceneProviderRecord>()) {
    // Destroying an object earlier in this loop can take records nested below it along.
    if (!record) continue;
    // A record whose host is gone has its object destroyed at once. Objects of another living
    // host, or with an empty node id, are left untouched.
    if (!record->dungeon) {
      EditMode::DestroyObject(record->object());
    } else if (record->dungeon == host_ && !record->nodeId.empty()) {
      pool_[record->nodeId].push_back(record->object());
    }
  }
}

Handle<SceneObject> PooledSceneProvider::AddSceneObject(const ThemeProp& prop, const Placement& transform,
                                                        const SceneObjectInstantiator& instantiator) {
  return Place(prop, prop.object, prop.nodeId, transform, instantiator);
}

Handle<SceneObject> PooledSceneProvider::AddSceneObjectFromArray(const ThemeProp& prop, int index,
                                                                 const Placement& transform,
                                                                 const SceneObjectInstantiator& instantiator) {
  // Each template gets its own queue, so one is never reused as another: index 2 of node "a" is
  // pooled under "a/2".
  const std::string nodeId = fmt::format("{}/{}", prop.nodeId, index);
  return Place(prop, prop.templates.value().ElementAtSafe(index), nodeId, transform, instantiator);
}

Handle<SceneObject> PooledSceneProvider::Place(const ThemeProp& prop, Handle<SceneObject> original,
                                               const std::string& nodeId, const Placement& transform,
                                               const SceneObjectInstantiator& instantiator) {
  // Nothing to copy means nothing placed; ApplyThemes skips the null result.
  if (!original) return nullptr;
  auto* unused = pool_.Find(nodeId);
  if (!unused || unused->empty()) {
    return BuildSceneObject(original, nodeId, prop.affectsNavigation, transform, instantiator);
  }
  const Handle<SceneObject> item = unused->front();
  // Taking the object out of the queue is what saves it from OnDungeonBuildStop. Only its
  // transform is set again; its parent and record stay as they were.
  unused->pop_front();
  item->SetPosition(transform.position);
  item->SetRotation(transform.rotation);
  item->SetLocalScale(transform.scale);
  return item;
}

Handle<SceneObject> PooledSceneProvider::BuildSceneObject(Handle<SceneObject> original, const std::string& nodeId,
                                                          bool affectsNavigation, const Placement& transform,
                                                          const SceneObjectInstantiator& instantiator) {
  // Built below itemParent, where the next build looks for objects to reuse.
  const Handle<SceneObject> item = instantiator.Instantiate(original, transform, itemParent);
  AttachRecord(*item, nodeId, affectsNavigation);
  return item;
}

void PooledSceneProvider::AttachRecord(SceneObject& item, const std::string& nodeId, bool affectsNavigation) const {
  // Reuses a record that came with the copied template, so its old values are overwritten and no
  // second record is added.
  const Handle<SceneProviderRecord> record = item.AddOrGetComponent<SceneProviderRecord>();
  record->nodeId = nodeId;
  record->dungeon = host_;
  record->affectsNavigation = affectsNavigation;
}

}  // namespace tide
