#pragma once

#include "engine/engine.h"

namespace tide {

class Collider;
class Entity;
class PlayerStartLocation;
class ScenePreplaceUnitSetup;

/// Destroys at once every child that has another name.
void DeleteChildren(SceneObject& parent, const std::string& skipName);

/// The root of an island's template, which the map tools furnish.
class IslandBase : public Component {
  REFLECTED(IslandBase, Component)

 public:
  /// The one that woke last.
  static Handle<IslandBase>& instance();
  void DeleteAllObjects(const std::string& skipName) { DeleteChildren(*objectParent, skipName); }

  /// Its layer is the tools' ground.
  Handle<SceneObject> terrainTrans;
  Handle<SceneObject> objectParent;
  Handle<ScenePreplaceUnitSetup> unitSetup;
  Handle<PlayerStartLocation> playerStartLocation;

 protected:
  void OnWake() override { instance() = this; }
};

/// An island's template with places for the start, for buildings and for nothing at all.
class RandomIslandBase : public IslandBase {
  REFLECTED(RandomIslandBase, IslandBase)

 public:
  List<Handle<SceneObject>> startPointMarkers;
  List<Handle<Collider>> buildingMarkers;
  List<Handle<Collider>> emptySpaces;
  List<Handle<Entity>> defaultPlayerEntities;
  List<Handle<SceneObject>> defaultEntitiyLocations;
};

/// Marks an island whose objects are to be counted.
class IslandStatistics : public Component {
  REFLECTED(IslandStatistics, Component)
};

/// Counts its object's children by their names, which it splits at the first "0": Tree01, Tree02.
class MapObjectSummary : public Component {
  REFLECTED(MapObjectSummary, Component)

 public:
  /// Also writes the counts to the log.
  void CountMapObjects();

  Map<std::string, Map<std::string, int>> dictionary;
};

}  // namespace tide
