/*
 * Converts between world positions and grid cells, decides which cells can be built on and fits
 * the grid overlay to the map. Both footprint tests go cell by cell through IsBuildPositionValid,
 * which casts a box down for obstacles, then looks at navmesh and fog.
 */
#include <bit>

#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_terrain.h"

namespace tide {

namespace {

constexpr float kInvGridSize = 1 / BuildingModeManager::GRID_SIZE;
constexpr Vec3 kCellHalfExtents{BuildingModeManager::GRID_SIZE / 2, 0, BuildingModeManager::GRID_SIZE / 2};
constexpr float kCastHeight = 10;
constexpr Vec2 kOverlayCellsWithoutTerrain{40, 40};
constexpr char kOverlayTexture[] = "_ShadowTex";

// A hit without an owning entity counts, as the floor itself does.
bool Counts(const RaycastHit& hit, const PlacementRules& rules) {
  const Handle<Entity> owner = RTSExtensions::GetRootEntity(hit.object());
  return !rules.ignoreColliders.Contains(hit.collider) && !(owner && owner->notOccupySpace());
}

bool IsWalkableAndSeen(Vec3 center, Vec3 half, bool checkPartialFog) {
  // Two opposite corners and the middles of two sides. For a cell centred on (1, 1) they are (0,
  // 0), (2, 2), (2, 1) and (1, 2).
  const List<Vec3> probes{center - half.WithY(0), center + half.WithY(0), center + Vec3(half.x, 0, 0),
                          center + Vec3(0, 0, half.z)};
  return probes.All(GameUtils::IsInNavmesh) &&
         !probes.Any(checkPartialFog ? GameUtils::IsInPartialFog : GameUtils::IsInCompleteFog);
}

}  // namespace

Vec2Int BuildingModeManager::WorldToGrid(Vec3 worldPosition) {
  // Rounds down, not towards zero: x = -0.5 gives -0.25 and so cell -1. Truncation would put it in
  // cell 0 with its positive neighbours.
  return {FloorToInt(worldPosition.x * kInvGridSize), FloorToInt(worldPosition.z * kInvGridSize)};
}

Vec3 BuildingModeManager::GridToWorld(Vec2Int cell, Vec2Int size) {
  // For index 2, a side of 3 gives 5, the middle of the cell from 4 to 6, and a side of 2 gives 4,
  // its edge.
  const auto along = [](int index, int side) { return static_cast<float>(2 * index + side % 2) / 2 * GRID_SIZE; };
  return {along(cell.x, size.x), 0, along(cell.y, size.y)};
}

Vec3 BuildingModeManager::CellOffset(Vec2Int cell, Vec2Int size) {
  // A side of 3 gives -2, 0 and 2; a side of 2 gives -1 and 1.
  const auto along = [](int index, int side) { return static_cast<float>(2 * index + 1 - side) / 2 * GRID_SIZE; };
  return {along(cell.x, size.x), 0, along(cell.y, size.y)};
}

BuildingModeManager::CellGrid BuildingModeManager::FindValidWithDimension(Vec3 center, Vec2Int size,
                                                                          const PlacementRules& rules, bool& allValid) {
  CellGrid cells(size.x);
  allValid = true;
  for (int x = 0; x < size.x; ++x) {
    for (int z = 0; z < size.y; ++z) {
      // Goes on after a bad cell, because the caller shows the state of each one. IsBuildAreaValid
      // stops at the first. Height 0 gives both the same cache keys.
      cells[x].Add(IsBuildPositionValid(center.WithY(0) + CellOffset({x, z}, size), kCellHalfExtents, rules));
      allValid = allValid && cells[x].back();
    }
  }
  return cells;
}

bool BuildingModeManager::IsBuildAreaValid(Vec3 center, Vec2Int size, const PlacementRules& rules) {
  for (int x = 0; x < size.x; ++x) {
    for (int z = 0; z < size.y; ++z) {
      if (!IsBuildPositionValid(center.WithY(0) + CellOffset({x, z}, size), kCellHalfExtents, rules)) return false;
    }
  }
  return true;
}

bool BuildingModeManager::IsBuildPositionValid(Vec3 position, Vec3 halfExtents, const PlacementRules& rules) {
  // The key is the position alone, so a remembered answer ignores the rules and extents of later
  // calls.
  const auto key = std::bit_cast<Vec3Int>(position);
  if (const bool* known = validPosition_.Find(key)) return *known;
  // The box travels from height 10 down to -10.
  const List<RaycastHit> hits = Physics::BoxCastAll({position.WithY(kCastHeight), Vec3::down}, halfExtents,
                                                    Quat::identity, 2 * kCastHeight, rules.layerMask);
  if (hits.empty()) return validPosition_[key] = false;
  const List<RaycastHit> counted = hits.Where([&](const RaycastHit& hit) { return Counts(hit, rules); });
  if (counted.empty()) return false;
  const bool onlyFloor = counted.All([](const RaycastHit& hit) { return GameUtils::IsFloor(hit.object()); });
  return validPosition_[key] = onlyFloor && IsWalkableAndSeen(position, halfExtents, rules.checkPartialFog);
}

/// The overlay is a flat quad whose texture repeats once in each cell.
void BuildingModeManager::FitGridOverlay() {
  const Handle<Terrain> terrain = MapTerrain::Exists() ? MapTerrain::Instance()->terrain() : nullptr;
  const Vec2 cells = terrain ? terrain->size.xz() * kInvGridSize : kOverlayCellsWithoutTerrain;
  const Vec2 offset = terrain ? Vec2(0.5f, 0.5f) : Vec2::zero;
  // A copy, so that the scale and offset don't change the material set in the scene.
  const Ref<Material> material = gridProjectorMaterial->Copy();
  material->SetTextureScale(kOverlayTexture, cells);
  material->SetTextureOffset(kOverlayTexture, offset);
  gridProjector->SetSharedMaterial(material);

  const Vec3 size = Vec3(cells.x, 0, cells.y) * GRID_SIZE;
  // An empty size yields cell edges. Without terrain the quad is 80 wide and starts at -40, so its
  // centre lands on 0.
  const Vec3 firstLines = GridToWorld(WorldToGrid(terrain ? terrain->position() : -size / 2), {});
  const Vec3 center = firstLines + Vec3(offset.x, 0, offset.y) * GRID_SIZE + size / 2;
  gridProjector->object()->SetPosition(center.WithY(gridProjector->position().y));
  // The quad's second axis takes the depth, as it lies flat.
  gridProjector->object()->SetLocalScale({size.x, size.z, 1});
}

}  // namespace tide
