/*
 * Answers for the island being furnished where its ground is, how it is painted and which places
 * are taken. `Open` copies the template, takes over the heights and cuts the floor mesh to get an
 * outline, whose flat box `minBounds_` then serves the tools as their area. Mesh and paint are
 * read on first use and then kept. The ray casts also depend on `layerMask`, which `Open` leaves
 * to the tool.
 */
#include "game/mapgen/authoring/island_site.h"

#include "game/mapgen/authoring/mesh_cutter.h"
#include "game/stage/player_start_location.h"

namespace tide {

void IslandSite::Open(const RandomMapSetting& setting, const SceneObject& tool) {
  SetIslandBase(Instantiate(setting.islandBase));
  heightLimitMax = setting.brushHeight;
  heightLimitMin = setting.minHeight;
  // Comes after the heights, because the cut is made `heightLimitMin` above the tool.
  ReloadOutline(tool);
  RandomStartPoint();
}

void IslandSite::SetIslandBase(Handle<IslandBase> island) {
  islandBase_ = island;
  // Mesh and paint belong to the former island's terrain. The outline and `minBounds_` stay until
  // `ReloadOutline`.
  floorMesh_ = nullptr;
  floorControlTexture_.reset();
}

Ref<Mesh> IslandSite::FloorMesh() {
  if (!floorMesh_) floorMesh_ = islandBase_->terrainTrans->GetComponent<MeshRenderer>()->mesh;
  return floorMesh_;
}

const Bitmap& IslandSite::FloorMap() {
  if (!floorControlTexture_) {
    const Ref<Texture> paint =
        islandBase_->terrainTrans->GetComponent<Renderer>()->sharedMaterial()->GetTexture("_Control");
    // A missing texture is remembered as an empty bitmap, so it is not looked up again; the paint
    // test then rejects all points.
    floorControlTexture_ = paint ? paint->ReadPixels() : Bitmap();
  }
  return *floorControlTexture_;
}

const List<Vec3>& IslandSite::MapOutline() {
  // Empty can also mean that the cut met nothing, in which case each call cuts again.
  if (mapOutline_.empty()) RenewMapOutline();
  return mapOutline_;
}

void IslandSite::ReloadOutline(const SceneObject& tool) {
  floorMesh_ = nullptr;
  // The blade has to be renewed first, as the outline is cut with it and `minBounds_` takes its
  // height from it.
  RenewBlade(tool);
  RenewMapOutline();
}

void IslandSite::RenewBlade(const SceneObject& tool) {
  const SceneObject& terrain = *islandBase_->terrainTrans;
  floorHeight_ = tool.position().y + heightLimitMin;
  // The plane is turned into the terrain's space because it cuts the mesh there.
  blade_ = Plane::Through(terrain.InverseTransformPoint(tool.position().WithY(floorHeight_)),
                          terrain.InverseTransformDirection(tool.up()));
}

void IslandSite::RenewMapOutline() {
  mapOutline_ = MeshCutter::LineMark(*FloorMesh(), blade_, islandBase_->terrainTrans->position());
  // If nothing was cut, the former `minBounds_` stay in force.
  if (mapOutline_.empty()) return;
  // Starts from a point of the outline, so that the origin does not stretch the box. Points from
  // (0, 0) to (40, 60) in x and z give the middle (20, 30) and the size (40, 60).
  Bounds box{mapOutline_.front(), {}};
  for (Vec3 point : mapOutline_) box.Encapsulate(point);
  minBounds_ = {box.center.WithY(floorHeight_), box.size.WithY(0)};
}

MapGeneratorTools::Capsule IslandSite::CapsuleOf(float radius) const {
  constexpr Vec3 kReach(0, 10, 0);
  return {minBounds_.center + kReach, minBounds_.center - kReach, radius};
}

bool IslandSite::CheckHightAndSlope(Vec3& pos, float slopeTolerance) const {
  return MapGeneratorTools::CheckHightAndSlope(pos, minBounds_, heightLimitMin, heightLimitMax, slopeTolerance,
                                               layerMask);
}

bool IslandSite::CheckTerrainMapTolerance(Vec3 pos, Color tolerances) {
  // Scales the distance from the terrain's position to pixels: 10 along a floor 40 wide, with
  // paint 512 wide, is column 128. This counts on a mesh that starts at that position and is not
  // scaled.
  const Vec3 local = pos - islandBase_->terrainTrans->position(), size = FloorMesh()->bounds().size;
  const Bitmap& paint = FloorMap();
  return MapGeneratorTools::CheckTerrainMapTolerance(FloorToInt(local.x / size.x * paint.size.x),
                                                     FloorToInt(local.z / size.z * paint.size.y), tolerances, paint);
}

std::optional<RaycastHit> IslandSite::FindGround(Vec3 origin, const SceneObject& object) const {
  // For an upright object the ray ends at the height `heightLimitMin`: from 12 with a limit of 2
  // it is 10 long.
  return Physics::Raycast({origin, -object.up()}, origin.y - heightLimitMin, layerMask);
}

void IslandSite::DropOntoGround(SceneObject& entity, Vec3 origin) const {
  const auto hit = FindGround(origin, entity);
  if (!hit) return Log::Error("MoveMainEntities Raycast Error?");
  entity.SetPosition(hit->point);
}

Vec3 IslandSite::RandomLocalPoint(Vec3 center, Vec3 size) const {
  const float x = 2 * Random::Value() - 1;
  const float z = 2 * Random::Value() - 1;
  // A draw of 0.75 makes x 0.5, which on a size of 40 is 10 from the centre. The parent's position
  // is taken off because callers apply the parent's transform later; the two cancel out for a
  // parent that is neither turned nor scaled.
  return Vec3(x, 0, z) * size / 2 - objectParent()->position() + center;
}

void IslandSite::RandomStartPoint() const {
  const Handle<RandomIslandBase> island = islandBase_.As<RandomIslandBase>();
  if (!island || island->startPointMarkers.empty()) return;
  const Handle<SceneObject> marker = island->startPointMarkers[Random::Range(0, island->startPointMarkers.count())];
  island->playerStartLocation->object()->SetPosition(marker->position());
}

void IslandSite::AddBuilding(int count, const MapBuildingVariations& buildings) const {
  const Handle<RandomIslandBase> island = islandBase_.As<RandomIslandBase>();
  if (!island) return;
  // Works on a copy, so that used places can be struck off without touching the island's markers.
  // `count` must not exceed their number.
  List<Handle<Collider>> places = island->buildingMarkers;
  for (int i = 0; i < count; ++i) {
    const int index = Random::Range(0, places.count());
    const SceneObject& place = *places[index]->object();
    const Handle<SceneObject> building = Instantiate(buildings.GetRandomObject(1), objectParent());
    building->SetLocalPosition(place.localPosition());
    building->SetLocalScale(place.localScale());
    building->SetLocalEulerAngles(place.eulerAngles());
    places.RemoveAt(index);
  }
}

void IslandSite::AddEmptySpaces() {
  if (const Handle<RandomIslandBase> island = islandBase_.As<RandomIslandBase>()) {
    // The null object keeps the two obstacle lists in step. Spaces have to be added again whenever
    // the obstacles are reset.
    for (const Handle<Collider>& space : island->emptySpaces) obstacles.Add(space->bounds(), nullptr);
  }
}

}  // namespace tide
