/*
 * Furnishes a fresh copy of an island template in two passes. Main entities and any buildings are
 * put down first and gathered as obstacles; then random candidates are tested as mere boxes, and
 * objects are made for the survivors. `StartGenerate` runs the whole course, while
 * `CreateAllObjects` relies on an open `site`, a `mapConfig` and a `randomSeed` being there
 * already. `objBoundsList` carries the accepted boxes from one candidate to the next.
 */
#include "game/mapgen/authoring/island_object_generator.h"

#include "engine/render/debug_draw.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/scene_preplace_unit_setup.h"

namespace tide {

REFLECT(IslandObjectGenerator) {
  FIELD(randomSeed);
  FIELD(collisionTest);
  FIELD(buildingCount);
  FIELD(mapConfig);
}

void IslandObjectGenerator::StartGenerate(Ref<RandomMapSetting> setting) {
  mapConfig = setting;
  randomSeed = DrawFurnishingSeed();
  buildingCount = 0;
  site.Open(*setting, *object());
  // Reads the layer from the opened island's terrain, and must come before the first ray cast for
  // ground.
  site.layerMask = site.GroundLayers();
  const Handle<RandomIslandBase> island = site.islandBase().As<RandomIslandBase>();
  CreateMainEntities(island->defaultPlayerEntities, island->defaultEntitiyLocations);
  CreateAllObjects();
  island->unitSetup->Setup();
}

void IslandObjectGenerator::CreateMainEntities(const List<Handle<Entity>>& entities,
                                               const List<Handle<SceneObject>>& locations) const {
  // Entities and locations pair up by index, so there must be at least as many locations. With no
  // ground below its location, an entity stays where its original stands.
  for (int i = 0; i < entities.count(); ++i) {
    const Handle<SceneObject> original = entities[i]->object();
    const Handle<SceneObject> entity =
        Instantiate(original, original->position(), original->rotation(), site.objectParent());
    site.DropOntoGround(*entity, locations[i]->position().WithY(site.heightLimitMax));
  }
}

void IslandObjectGenerator::CreateAllObjects() {
  tampMapObjDataList.clear();
  Random::InitState(randomSeed);
  // Buildings go in before the obstacles are gathered, so that they can count among them.
  // `StartGenerate` sets the count to 0, so it takes a caller that raises it and then calls this
  // method to get any.
  if (buildingCount > 0) site.AddBuilding(buildingCount, *mapConfig->buildingVariations);

  const Bounds floor = site.MinBounds();
  objBoundsList.clear();
  site.obstacles = {};
  // The longer side as radius reaches past the corners: on a floor of 40 by 60 it is 60, and a
  // corner lies about 36 from the middle.
  MapGeneratorTools::OverlapCapsule(site.obstacles, *site.objectParent(), collisionTest,
                                    site.CapsuleOf(std::max(floor.size.x, floor.size.z)));
  site.AddEmptySpaces();
  for (const Ref<MapObjectVariations>& kind : mapConfig->variationsPallete) {
    if (kind) CreateNewObjects(*kind, floor.center, floor.size);
  }

  for (const TempMapObjData& candidate : std::exchange(tampMapObjDataList, {})) {
    const Handle<SceneObject> placed = Instantiate(candidate.sceneObject, site.objectParent());
    placed->SetPosition(candidate.position);
    placed->SetLocalEulerAngles(candidate.rotation);
    placed->SetLocalScale(candidate.scale);
  }
}

void IslandObjectGenerator::CreateNewObjects(const MapObjectVariations& kind, Vec3 drawPos, Vec3 drawSize) {
  // Counts attempts, not successes: a count of 2.3 gives three tries, and a rejected one is not
  // made up for.
  for (int left = CeilToInt(kind.CountFor(drawSize)); left > 0; --left) {
    Vec3 point = site.objectParent()->TransformPoint(site.RandomLocalPoint(drawPos, drawSize));
    // Also moves the point onto the ground, which is where the candidate will stand.
    if (!site.CheckHightAndSlope(point, kind.slopeTolerance)) continue;
    if (!site.CheckTerrainMapTolerance(point, kind.terrainMapTolerances)) continue;
    if (const auto candidate = CreateTempMapObjectData(kind, point)) tampMapObjDataList.Add(*candidate);
  }
}

std::optional<TempMapObjData> IslandObjectGenerator::CreateTempMapObjectData(const MapObjectVariations& kind,
                                                                             Vec3 worldPos) {
  const Handle<SceneObject> original = kind.GetRandomObject();
  const Vec3 rotation(0, kind.RandomYaw(), 0);
  const Vec3 scale = kind.RandomScale();
  // `intersection` resizes the tested box but not the object: a scale of 1.5 with an intersection
  // of 0.8 tests a box 1.2 times the original's size. Below 1 it lets neighbours overlap a little.
  Bounds box = MapGeneratorTools::RecalculateBounds(MapGeneratorTools::GetRenderersBounds(*original), rotation,
                                                    scale * kind.intersection, original->position());
  box.center += worldPos;
  const auto meets = [&](const Bounds& other) { return other.Intersects(box); };
  if (site.obstacles.overlaps.Any(meets) || objBoundsList.Any(meets)) return std::nullopt;
  // Claims the space for later candidates, so kinds that come early in the palette get the first
  // choice.
  objBoundsList.Add(box);
  return TempMapObjData{original, worldPos, rotation, scale, box};
}

void IslandObjectGenerator::DrawOverlay() const {
  for (const Bounds& box : objBoundsList) DebugDraw::WireBox(box, Color::red.WithAlpha(0.5f));
}

}  // namespace tide
