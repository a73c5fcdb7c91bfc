#pragma once

#include "game/mapgen/layout/marker.h"

namespace tide {

class LayoutBuilder;
class LayoutHost;
class LayoutModel;
struct SpawnRecord;

/// Beside a host, it is called at each step of a build, in the order of the components.
class LayoutListener : public Component {
  REFLECTED(LayoutListener, Component)

 public:
  virtual void OnPreDungeonBuild(LayoutHost& host, LayoutModel& model) {}
  virtual void OnPostDungeonLayoutBuild(LayoutHost& host, LayoutModel& model) {}
  virtual void OnDungeonMarkersEmitted(LayoutHost& host, LayoutModel& model, List<Marker>& markers) {}
  virtual void OnPostDungeonBuild(LayoutHost& host, LayoutModel& model) {}
  virtual void OnPreDungeonDestroy(LayoutHost& host) {}
  virtual void OnDungeonDestroyed(LayoutHost& host) {}
};

/// Beside a host, it hears of each object that the themes spawn.
class ItemSpawnListener : public Component {
  REFLECTED(ItemSpawnListener, Component)

 public:
  virtual void SetMetadata(SceneObject& item, const SpawnRecord& spawnData) = 0;
};

/// Beside a builder, it adds markers after the standard ones, in the order of the components.
class MarkerEmitter : public Component {
  REFLECTED(MarkerEmitter, Component)

 public:
  virtual void EmitMarkers(LayoutBuilder& builder) = 0;
};

}  // namespace tide
