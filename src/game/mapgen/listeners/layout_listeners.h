#pragma once

#include "game/mapgen/layout/layout_hooks.h"

namespace tide {

class FogOfWar;
class MapTerrain;
class Pathfinder;
class PlatformVolume;

/// Raises the steps of a build as events.
class SurvivalDungeonEventListener : public LayoutListener {
  REFLECTED(SurvivalDungeonEventListener, LayoutListener)

 public:
  void OnPreDungeonBuild(LayoutHost& host, LayoutModel& model) override;
  void OnPostDungeonLayoutBuild(LayoutHost& host, LayoutModel& model) override;
  void OnDungeonMarkersEmitted(LayoutHost& host, LayoutModel& model, List<Marker>& markers) override;
  void OnPostDungeonBuild(LayoutHost& host, LayoutModel& model) override;
  void OnPreDungeonDestroy(LayoutHost& host) override;
  void OnDungeonDestroyed(LayoutHost& host) override;

  Event<LayoutHost&, LayoutModel&> onPostDungeonLayoutBuild;
  Event<LayoutHost&, LayoutModel&, List<Marker>&> onDungeonMarkersEmitted;
  Event<LayoutHost&, LayoutModel&> onPreDungeonBuild;
  Event<LayoutHost&, LayoutModel&> onPostDungeonBuild;
  Event<LayoutHost&> onPreDungeonDestroy;
  Event<LayoutHost&> onDungeonDestroyed;
};

/// Fits the fog of war and the navigation scan to the layout.
class SurvivalDungeonSetFowAndPathfinding : public LayoutListener {
  REFLECTED(SurvivalDungeonSetFowAndPathfinding, LayoutListener)

 public:
  void OnPostDungeonLayoutBuild(LayoutHost& host, LayoutModel& model) override;

  Handle<FogOfWar> fogOfWar;
  Handle<Pathfinder> pathFinder;
};

/// Tells the map terrain how far the layout reaches.
class SurvivalDungeonSetMapTerrain : public LayoutListener {
  REFLECTED(SurvivalDungeonSetMapTerrain, LayoutListener)

 public:
  void OnPostDungeonLayoutBuild(LayoutHost& host, LayoutModel& model) override;

  Handle<MapTerrain> mapTerrain;
};

/// Snaps platform volumes to the cells that they have become.
class SurvivalDungeonVolumeAdjust : public LayoutListener {
  REFLECTED(SurvivalDungeonVolumeAdjust, LayoutListener)

 public:
  void OnPostDungeonLayoutBuild(LayoutHost& host, LayoutModel& model) override;
  static void AdjustPlatformVolume(Vec3 gridCellSize, PlatformVolume& volume);
};

}  // namespace tide
