/*
 * Reacts to the steps of a dungeon build. One listener forwards each step to its subscribers,
 * while the others wait for the finished layout and fit scene components to it: fog, navigation
 * bounds, map terrain and platform volumes. These work from the model's cells and the config's
 * cell size, so they need a layout that is already in place.
 */
#include "game/mapgen/listeners/layout_listeners.h"

#include "engine/fog/fog_of_war.h"
#include "engine/nav/pathfinder.h"
#include "engine/render/camera.h"
#include "game/mapgen/builder/survival_dungeon_model.h"
#include "game/mapgen/layout/landscape_transformer.h"
#include "game/mapgen/layout/layout_host.h"
#include "game/world/map/map_terrain.h"

namespace tide {

REFLECT(SurvivalDungeonEventListener) {}

REFLECT(SurvivalDungeonSetFowAndPathfinding) {
  FIELD(fogOfWar);
  FIELD(pathFinder);
}

REFLECT(SurvivalDungeonSetMapTerrain) { FIELD(mapTerrain); }
REFLECT(SurvivalDungeonVolumeAdjust) {}

void SurvivalDungeonEventListener::OnPreDungeonBuild(LayoutHost& host, LayoutModel& model) {
  onPreDungeonBuild.SafeInvoke(host, model);
}

void SurvivalDungeonEventListener::OnPostDungeonLayoutBuild(LayoutHost& host, LayoutModel& model) {
  onPostDungeonLayoutBuild.SafeInvoke(host, model);
}

// Handlers receive the caller's own list, so markers that they add or remove change what the
// caller sees.
void SurvivalDungeonEventListener::OnDungeonMarkersEmitted(LayoutHost& host, LayoutModel& model,
                                                           List<Marker>& markers) {
  onDungeonMarkersEmitted.SafeInvoke(host, model, markers);
}

void SurvivalDungeonEventListener::OnPostDungeonBuild(LayoutHost& host, LayoutModel& model) {
  onPostDungeonBuild.SafeInvoke(host, model);
}

void SurvivalDungeonEventListener::OnPreDungeonDestroy(LayoutHost& host) { onPreDungeonDestroy.SafeInvoke(host); }

void SurvivalDungeonEventListener::OnDungeonDestroyed(LayoutHost& host) { onDungeonDestroyed.SafeInvoke(host); }

void SurvivalDungeonSetFowAndPathfinding::OnPostDungeonLayoutBuild(LayoutHost&, LayoutModel& model) {
  constexpr float kUsualSmoothing = 5;
  // An assigned fog is kept, and the main camera is asked only when there is none.
  if (!fogOfWar && Camera::main()) fogOfWar = Camera::main()->GetComponent<FogOfWar>();
  if (!fogOfWar) return;

  const Handle<LandscapeTransformer> landscape = GetComponent<LandscapeTransformer>();
  const float smoothing = landscape ? landscape->smoothingDistance : kUsualSmoothing;
  const Vec3 cellSize = model.config->GridCellSize, flat(1, 0, 1);
  const CellRect extent = model.Extent(true);
  const Vec3 center = extent.WorldCenter(cellSize);
  // Adds the smoothing distance plus 1 at each end. With 20 by 10 cells of 4 units and a smoothing
  // of 5, 80 by 40 becomes 92 by 52, at height 1.
  const Vec3 size = (ToVec3(extent.size) * cellSize + flat * (2 * smoothing + 2)).WithY(1);
  fogOfWar->mapOffset = center.xz();
  // One value serves both axes, so the longer side counts, with one more cell at each end: 92 + 8
  // = 100 in that example.
  fogOfWar->mapSize = std::max(size.x + 2 * cellSize.x, size.z + 2 * cellSize.z);

  if (!pathFinder) pathFinder = FindComponent<Pathfinder>();
  // Takes back part of the margin, which leaves one smoothing distance in total: 92 - 7 = 85 by
  // 45. The height stays 1 because flat has no y.
  if (pathFinder) pathFinder->forcedBounds = {center, size - flat * (smoothing + 2)};
}

void SurvivalDungeonSetMapTerrain::OnPostDungeonLayoutBuild(LayoutHost&, LayoutModel& model) {
  mapTerrain = FindComponent<MapTerrain>();
  // Another kind of model gives null here, and the terrain then keeps its bounds.
  const auto* island = dynamic_cast<SurvivalDungeonModel*>(&model);
  if (mapTerrain && island) mapTerrain->SetWorldBounds(island->MapBounds());
}

void SurvivalDungeonVolumeAdjust::OnPostDungeonLayoutBuild(LayoutHost&, LayoutModel& model) {
  if (!model.config) return;
  for (const auto& volume : FindComponents<PlatformVolume>()) AdjustPlatformVolume(model.config->GridCellSize, *volume);
}

void SurvivalDungeonVolumeAdjust::AdjustPlatformVolume(Vec3 gridCellSize, PlatformVolume& volume) {
  // Read before the scale and position are written, so that both come from the same cells.
  const CellRect bounds = volume.GridBounds(gridCellSize);
  volume.object()->SetLocalScale((ToVec3(bounds.size) * gridCellSize).WithY(0));
  volume.object()->SetPosition(bounds.WorldCenter(gridCellSize).WithY(0));
}

}  // namespace tide
