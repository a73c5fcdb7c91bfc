#pragma once

#include "game/mapgen/layout/theme_graph.h"

namespace tide {

class LayoutHost;

/// Copies templates into the scene.
class SceneObjectInstantiator {
 public:
  virtual ~SceneObjectInstantiator() = default;
  Handle<SceneObject> Instantiate(Handle<SceneObject> original, const Placement& transform,
                                  Handle<SceneObject> parent) const;
};

/// On every object that a build has placed.
class SceneProviderRecord : public Component {
  REFLECTED(SceneProviderRecord, Component)

 public:
  std::string nodeId;
  Handle<LayoutHost> dungeon;
  bool affectsNavigation = false;
};

/// Places what the themes have chosen, reusing the objects of the host's last build.
class PooledSceneProvider : public Component {
  REFLECTED(PooledSceneProvider, Component)

 public:
  virtual void OnDungeonBuildStart();
  /// Destroys what was not reused.
  void OnDungeonBuildStop();
  /// The provider's say in what is spawned, before anything is.
  virtual List<SpawnRecord> SelectRecords(List<SpawnRecord> records, LayoutRandom& random) { return records; }

  /// None if nothing was placed.
  Handle<SceneObject> AddSceneObject(const ThemeProp& prop, const Placement& transform,
                                     const SceneObjectInstantiator& instantiator);
  Handle<SceneObject> AddSceneObjectFromArray(const ThemeProp& prop, int index, const Placement& transform,
                                              const SceneObjectInstantiator& instantiator);

  /// What is built goes below it.
  Handle<SceneObject> itemParent;

 protected:
  virtual Handle<SceneObject> Place(const ThemeProp& prop, Handle<SceneObject> original, const std::string& nodeId,
                                    const Placement& transform, const SceneObjectInstantiator& instantiator);
  virtual Handle<SceneObject> BuildSceneObject(Handle<SceneObject> original, const std::string& nodeId,
                                               bool affectsNavigation, const Placement& transform,
                                               const SceneObjectInstantiator& instantiator);
  void AttachRecord(SceneObject& item, const std::string& nodeId, bool affectsNavigation) const;
  /// Queues this host's objects for reuse, and destroys those whose host is gone.
  void PoolObjectsBelow(Handle<SceneObject> parent);

 private:
  Handle<LayoutHost> host_;
  Map<std::string, std::deque<Handle<SceneObject>>> pool_;
};

}  // namespace tide
