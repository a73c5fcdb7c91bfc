/*
 * Finds the ground objects and works out the world and camera bounds, keeping each result for
 * later calls. An empty Bounds means not yet known, so bounds set beforehand win over measuring.
 * Measuring prefers a generated map, then the terrain, then a fixed default.
 */
#include "game/world/map/map_terrain.h"

#include "engine/render/terrain.h"
#include "game/core/global_var.h"
#include "game/data/stages/stage_config.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {
constexpr Vec3 kDefaultWorldSize{100, 0, 100};
}

REFLECT(MapTerrain) {
  FIELD(terrain_);
  FIELD(floor_);
  FIELD(worldBounds_);
  FIELD(margin);
}

void MapTerrain::OnWake() {
  Super::OnWake();
  if (terrain()) terrain_->castShadows = false;
}

Handle<Terrain> MapTerrain::terrain() {
  if (!terrain_) terrain_ = FindComponent<Terrain>();
  return terrain_;
}

Handle<SceneObject> MapTerrain::floor() {
  if (floor_) return floor_;
  const List<Handle<SceneObject>> floors =
      GameUtils::FindSceneObjectsByLayer(object()->scene(), GlobalVar::Layers::floorLayer());
  floor_ = floors.Find([](Handle<SceneObject> candidate) { return candidate->GetComponent<Renderer>() != nullptr; });
  // An object with a renderer is preferred; failing that, the first on the layer serves.
  if (!floor_) floor_ = floors.ElementAtSafe(0);
  return floor_;
}

Bounds MapTerrain::worldBounds() {
  if (worldBounds_ == Bounds()) worldBounds_ = MeasureWorld();
  return worldBounds_;
}

Bounds MapTerrain::MeasureWorld() {
  const Ref<EnterStageArgs> entry = StageDataManager::Instance()->enterStageArgs();
  const Ref<StageConfig> stage = entry ? entry->stage() : nullptr;
  if (stage && stage->ShouldGenerateMap()) return RandomMapGenerationManager::Instance()->GetMapBounds();
  if (!terrain()) return {Vec3::zero, kDefaultWorldSize};
  // The terrain's position is its corner, so half the size leads to the center: a 200 by 200
  // terrain at the origin is centered on (100, 0, 100).
  return {(terrain_->position() + terrain_->size / 2).WithY(0), terrain_->size.WithY(0)};
}

Bounds MapTerrain::cameraBounds() {
  // Reads the field and does not measure, so the world bounds must be known first. A margin of 0.2
  // turns 100 into 80.
  if (cameraBounds_ == Bounds()) cameraBounds_ = {worldBounds_.center, worldBounds_.size.WithY(0) * (1 - margin)};
  return cameraBounds_;
}

}  // namespace tide
