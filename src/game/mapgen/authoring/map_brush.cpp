/*
 * Implements two brushes over one base that tiles the floor and stamps objects onto the ground.
 * `MapCreateTools` makes objects of the selected kind at random points, then lets `Settle` stamp
 * them and deactivate the misfits, and finally destroys those. `MapObjectGenerator` shares the
 * tiles and stamps but hands a full generation to another tool. Both depend on `site` being opened
 * or given an island, and on obstacles gathered before a stamp is judged.
 */
#include "game/mapgen/authoring/map_brush.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/terrain.h"
#include "game/mapgen/authoring/island_object_generator.h"
#include "game/mapgen/layout/edit_mode.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/scene_preplace_unit_setup.h"

namespace tide {

REFLECT(MapCreateTools) {
  FIELD(randomSeed);
  FIELD(collisionTest);
  FIELD(buildingCount);
  FIELD(brushSize);
  FIELD(brushDensity);
  FIELD(randomizeAfterStamp);
  FIELD(selectedVariationsIndex);
  FIELD(variationsPallete);
  FIELD(buildingVariations);
  // This tool's ground layers come from its own reflected field: its `StartGenerate` does not take
  // them from the terrain.
  FIELD_AS("layerMask", site.layerMask);
}

REFLECT(MapObjectGenerator) {
  FIELD(randomSeed);
  FIELD(collisionTest);
  FIELD(buildingCount);
  FIELD(brushSize);
  FIELD(brushDensity);
  FIELD(randomizeAfterStamp);
  FIELD(selectedVariationsIndex);
  FIELD(variationsPallete);
  FIELD(buildingVariations);
}

namespace {

// Shared by all entities of one call, not granted to each.
constexpr int kMaxEntityAttempts = 200;
/// Main entities keep away from the rim of their area.
constexpr float kEntityAreaShare = 0.9f;

/// Levels the object with its parent, and answers the point above it from which to look for ground.
Vec3 LiftForStamp(SceneObject& object, float height) {
  // Dropping to the parent's level first makes the ray start at the same height however often the
  // object is stamped.
  object.SetLocalPosition(object.localPosition().WithY(0));
  return object.position() + object.up() * height;
}

}  // namespace

List<Bounds> MapBrush::GetDrawBounds() const {
  const Bounds& floor = site.MinBounds();
  const Vec3 size(brushSize, site.heightLimitMax, brushSize);
  List<Bounds> tiles;
  // Rounding up covers the rim: a floor 12 wide with a brush of 5 gets three columns, centred 2.5,
  // 7.5 and 12.5 from its edge, and the last reaches 3 beyond. `brushSize` must be above zero.
  for (int column = 0; column < CeilToInt(floor.size.x / brushSize); ++column) {
    for (int row = 0; row < CeilToInt(floor.size.z / brushSize); ++row) {
      // The floor's box is flat, so half the height puts the tile's underside at floor level.
      const Vec3 center = floor.min() + Vec3(column + 0.5f, 0.5f, row + 0.5f) * size;
      if (CheckFloor(center, size)) tiles.Add({center, size});
    }
  }
  return tiles;
}

bool MapBrush::CheckFloor(Vec3 center, Vec3 size) const {
  return !Physics::OverlapBox(center, size / 2, {}, site.layerMask).empty();
}

bool MapBrush::DrawStamp(SceneObject& object, bool alignToNormal, float intersection, std::string& error) const {
  const auto hit = site.FindGround(LiftForStamp(object, site.heightLimitMax), object);
  if (!hit) {
    error = "Raycast";
    return false;
  }
  // The object is moved before it is judged, so it stays at the new place even when the answer is
  // false.
  object.SetPosition(hit->point);
  if (alignToNormal) {
    // A cross product with the normal lies along the slope, which lets the object's up match the
    // normal exactly. On level ground an object that faces +z ends up facing +x. If the object
    // faces along the normal the product is zero, and its up direction is used instead.
    const Vec3 forward = Cross(hit->normal, object.forward());
    object.SetRotation(Quat::LookRotation(
        Approximately(forward, Vec3::zero) ? Cross(hit->normal, object.up()) : forward, hit->normal));
  }
  // Measured after the move and the turn, since both change the box.
  const Bounds box = GetRendererBounds(object);
  const bool isBlocked = site.obstacles.overlaps.Any(
      [&](const Bounds& obstacle) { return MapGeneratorTools::OverlapsBeyond(obstacle, box, intersection); });
  error = isBlocked ? "overlappedSceneObjects" : "";
  return !isBlocked;
}

Bounds MapCreateTools::GetRendererBounds(const SceneObject& object) const {
  return MapGeneratorTools::GetMeshRenderersBounds(object);
}

void MapCreateTools::StartGenerate(Ref<RandomMapSetting> setting) {
  selectedVariationsIndex = 0;
  randomSeed = DrawFurnishingSeed();
  variationsPallete = setting->variationsPallete;
  buildingCount = 0;
  site.Open(*setting, *object());
  // Moves the listed entities themselves, where `IslandObjectGenerator` makes copies. It happens
  // before the objects are made, so that entities can count as obstacles.
  if (const auto island = site.islandBase().As<RandomIslandBase>()) MoveMainEntities(island->defaultPlayerEntities);
  CreateAllObjects();
  site.islandBase()->unitSetup->Setup();
}

void MapCreateTools::MoveMainEntities(const List<Handle<Entity>>& entities) const {
  for (const Handle<Entity>& entity : entities) {
    SceneObject& body = *entity->object();
    // The parent comes first, because the lift sets a height relative to it.
    body.SetParent(site.objectParent());
    site.DropOntoGround(body, LiftForStamp(body, site.heightLimitMax));
  }
}

void MapCreateTools::CreateMainEntities(const List<Handle<Entity>>& entities, const Bounds& area) {
  int attempts = 0;
  // `next` advances on success alone, so a failed entity is tried again elsewhere. Once the
  // attempts run out, the remaining entities are not made.
  for (int next = 0; next < entities.count() && attempts < kMaxEntityAttempts; ++attempts) {
    const Handle<SceneObject> original = entities[next]->object();
    const Vec3 point = site.RandomLocalPoint(area.center, area.size * kEntityAreaShare);
    Log::Info("CreateObject:{}", original->name());
    std::string error;
    // White tolerates the three paint colours fully, so chance plays no part; a spot without a
    // dominant colour is still refused. The slope limit is that of the selected kind, so one must
    // be selected.
    const Handle<SceneObject> entity = CreateObject(original, point, Color::white, error);
    if (!entity) {
      Log::Info("dummy == null");
    } else if (DrawStamp(*entity, true, 0, error)) {
      ++next;
    } else {
      Log::Info("Can not create Main Entity:{} pos:{}", original->name(), point);
      EditMode::DestroyObject(entity);
    }
  }
  Log::Info("CreateMainEntities loop:{}", attempts);
}

void MapCreateTools::CreateAllObjects() {
  Random::InitState(randomSeed);
  // A brush as long as the floor's longer side leaves at most one tile, and its capsule reaches
  // the whole floor. On 40 by 60 the tile is 60 by 60; points that overhang the ground fail the
  // height test.
  brushSize = std::max(site.MinBounds().size.x, site.MinBounds().size.z);
  if (buildingCount > 0) site.AddBuilding(buildingCount, *buildingVariations);
  for (int i = 0; i < variationsPallete.count(); ++i) {
    selectedVariationsIndex = i;
    CreateNewObjects();
  }
}

void MapCreateTools::CreateNewObjects() {
  // Gathered before this kind's objects exist, so that none is blocked by its own box, and anew
  // for each kind, so that earlier kinds can stand in its way. A caller of the overload for one
  // area has to gather them itself.
  OverlapCapsule(site.CapsuleOf(brushSize));
  for (const Bounds& tile : GetDrawBounds()) CreateNewObjects(tile.center, tile.size);
}

void MapCreateTools::CreateNewObjects(Vec3 drawPos, Vec3 drawSize) {
  const Ref<MapObjectVariations> kind = SelectedVariations();
  if (!kind) return;
  const float count = kind->CountFor(drawSize);
  Log::Info("<color=green>CreateNewObjects</color>:{} count:{}", kind->id, count);

  Map<std::string, int> reasons;
  List<Handle<SceneObject>> placed;
  for (int left = CeilToInt(count); left > 0; --left) {
    const Vec3 point = site.RandomLocalPoint(drawPos, drawSize);
    std::string error;
    if (const auto made = CreateObject(kind->GetRandomObject(), point, kind->terrainMapTolerances, error)) {
      // The scale must be set before `Settle`, which measures the boxes.
      made->SetLocalScale(kind->RandomScale());
      placed.Add(made);
    } else {
      ++reasons[error];
    }
  }
  Settle(placed, reasons);
  // Destruction waits until `Settle` is done, because it keeps searching the whole list for
  // rivals.
  for (const Handle<SceneObject>& made : placed) {
    if (!made->activeSelf()) EditMode::DestroyObject(made);
  }
  for (const auto& [reason, times] : reasons) Log::Info("{} count:{}", reason, times);
}

void MapCreateTools::Settle(const List<Handle<SceneObject>>& placed, Map<std::string, int>& reasons) const {
  const MapObjectVariations& kind = *SelectedVariations();
  for (const Handle<SceneObject>& made : placed) {
    const Bounds box = GetRendererBounds(*made);
    // Objects already deactivated no longer count. If A and B overlap, A finds B and gives way,
    // and B then finds no rival, so the later one stays.
    const Handle<SceneObject> rival = placed.Find([&](Handle<SceneObject> other) {
      return other != made && other->activeSelf() &&
             MapGeneratorTools::OverlapsBeyond(GetRendererBounds(*other), box, kind.intersection);
    });
    if (rival) Log::Info("{} Intersects:{}", made->name(), rival->name());
    std::string reason = "Object Intersects";
    // With a rival the stamp is skipped and the reason stands. Otherwise `DrawStamp` overwrites
    // it, with an empty text on success, so the count under the empty reason is the number of
    // objects kept.
    if (rival || !DrawStamp(*made, kind.alignToNormal, kind.intersection, reason)) made->SetActive(false);
    ++reasons[reason];
  }
}

Handle<SceneObject> MapCreateTools::CreateObject(Handle<SceneObject> original, Vec3 localPos, Color tolerances,
                                                 std::string& error) {
  const MapObjectVariations& kind = *SelectedVariations();
  Vec3 point = site.objectParent()->TransformPoint(localPos);
  // The order matters: a failed height test sets the point to zero, and the paint test is then
  // skipped.
  error = !site.CheckHightAndSlope(point, kind.slopeTolerance) ? "CheckHightAndSlope"
          : !site.CheckTerrainMapTolerance(point, tolerances)  ? "CheckTerrainMapTolerance"
                                                               : "";
  if (!error.empty()) return nullptr;
  const Handle<SceneObject> made = Instantiate(original, site.objectParent());
  // Takes the point as given, not the ground found below it; `DrawStamp` brings the object down
  // later.
  made->SetLocalPosition(localPos);
  made->SetLocalEulerAngles({0, kind.RandomYaw(), 0});
  return made;
}

void MapCreateTools::OverlapCapsule(const MapGeneratorTools::Capsule& capsule) {
  ResetOverlaps();
  // Handled here to keep the capsule's limit, which the shared function drops in this mode.
  // Inactive children are included.
  if (collisionTest == CollisionTest::IgnoreCollision) {
    for (const Handle<SceneObject>& child : site.objectParent()->children()) {
      const Bounds box = GetRendererBounds(*child);
      if (box.Intersects(capsule.box())) site.obstacles.Add(box, child);
    }
  } else {
    MapGeneratorTools::OverlapCapsule(site.obstacles, *site.objectParent(), collisionTest, capsule,
                                      MapGeneratorTools::GetMeshRenderersBounds);
  }
  site.AddEmptySpaces();
}

Bounds MapObjectGenerator::GetRendererBounds(const SceneObject& object) const {
  return MapGeneratorTools::GetRenderersBounds(object);
}

void MapObjectGenerator::StartGenerate(Ref<RandomMapSetting> setting) const {
  // The other tool works on its own `site`, so this brush's island and outline do not change.
  IslandObjectGenerator::Instance()->StartGenerate(setting);
}

void MapObjectGenerator::SetIslandBase(Handle<IslandBase> island) {
  site.SetIslandBase(island);
  // Null is accepted to let go of an island; the layers then stay as they were.
  if (island) site.layerMask = site.GroundLayers();
}

void MapObjectGenerator::OverlapCapsule() {
  // Adds to the obstacles at hand. `ResetOverlaps` has to come first if a fresh set is wanted.
  MapGeneratorTools::OverlapCapsule(site.obstacles, *site.objectParent(), collisionTest, site.CapsuleOf(brushSize));
}

void MapObjectGenerator::AddOrSetupBoxCollider(Handle<Terrain> terrain) {
  if (!terrain || !terrain->mesh) return;
  DestroyNow(Handle<Component>(terrain->GetComponent<MeshCollider>()));
  // A box that is there already is reused, so repeated calls do not pile up colliders.
  const Handle<BoxCollider> box = terrain->AddOrGetComponent<BoxCollider>();
  box->SetSize(terrain->mesh->bounds().size);
  box->SetCenter(terrain->mesh->bounds().center);
  box->SetIsTrigger(true);
}

}  // namespace tide
