/*
 * Builds small dungeon layouts from hand-placed platforms and checks the cells, walls, doors and
 * markers that come out. The first tests need no map and call point sets, neighbour patterns and
 * room triangulation directly. The others share one fixture: a test lays platforms, adds emitters
 * to the host and sets their fields, calls Build on the host, then reads the model's cells and the
 * builder's markers. Whatever a build is to use has to be in place before that call. Expected
 * counts are worked out by hand from the platform sizes, and draws use fixed seeds.
 */
#include "game/core/global_var.h"
#include "game/mapgen/builder/survival_grid_builder_utils.h"
#include "game/mapgen/emitters/blocks/marker_emitter_city_empty_space_block.h"
#include "game/mapgen/emitters/blocks/marker_emitter_island_block_decorator.h"
#include "game/mapgen/emitters/edge_emitters.h"
#include "game/mapgen/emitters/marker_emitter_survival_mode.h"
#include "game/mapgen/emitters/marker_spatial_config.h"
#include "game/mapgen/emitters/simple_emitters.h"
#include "game/mapgen/layout/room_graph.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "game/mapgen/regions/survival_map_region_manager.h"
#include "game/mapgen/rules/transform_rules.h"
#include "game/mapgen/survival_dungeon.h"
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"
#include "support/runtime_test.h"

namespace tide {

namespace {

using testing::ElementsAre;

/// A host without themes, whose cells the test lays out.
class MapLayoutTest : public RuntimeTest {
 protected:
  // Sizes and the corner are in grid cells. A volume is placed by its middle, so half the size is
  // added to the corner before scaling: a 4 by 4 platform at the origin covers cells 0 to 3 on
  // both axes, and a platform with its corner at x = 4 touches it without overlapping.
  void AddPlatform(GridPoint corner, int width, int length, LayoutCellType type = LayoutCellType::Room) {
    const Handle<PlatformVolume> volume = Spawn<PlatformVolume>();
    volume->cellType = type;
    volume->object()->SetLocalScale(Vec3(width, 0, length) * config->GridCellSize);
    volume->object()->SetPosition(ToVec3(corner + Halved({width, 0, length})) * config->GridCellSize);
  }

  // Gets the component if the host already has one, so a second call with the same type goes on
  // configuring the first instance.
  template <class Emitter>
  Handle<Emitter> Add() {
    return host->AddOrGetComponent<Emitter>();
  }

  // Matches the whole name: "ROAD" does not count "ROAD_C_NW". Markers keep the builder's order,
  // which the tests that read the first entry or compare lists rely on.
  List<Marker> Marked(const std::string& name) const {
    return builder->markers.Where([&](const Marker& marker) { return marker.name == name; });
  }

  // Has to stay the first member. Members are initialised in the order they are declared, and the
  // ones below call Add, which goes through this handle.
  Handle<SurvivalDungeon> host = Spawn<SurvivalDungeon>();
  Handle<SurvivalDungeonConfig> config = Add<SurvivalDungeonConfig>();
  Handle<SurvivalDungeonModel> model = Add<SurvivalDungeonModel>();
  Handle<SurvivalDungeonBuilder> builder = Add<SurvivalDungeonBuilder>();
};

// Freed slots are reused last in, first out. Slot 0 is freed, then slot 2, so 7 lands in slot 2, 8
// in slot 0, and 9 is appended once no gap is left. Listing by slot then gives 8, 1, 7, 9.
TEST(PointSetTest, ANewPointTakesThePlaceFreedLast) {
  GroundPointSet points{{0, 0}, {1, 0}, {2, 0}};
  points.Remove({0, 0});
  points.Remove({2, 0});
  points.AddRange(List<GridPoint2>{{7, 0}, {8, 0}, {9, 0}});
  EXPECT_THAT(points.ToList().Select([](GridPoint2 point) { return point.x; }), ElementsAre(8, 1, 7, 9));
}

// From 0 the search follows -1 down to -2 before it comes back for 1, which fixes the order inside
// a group.
TEST(PointSetTest, GroupsAreFoundDepthFirstAndWithoutRecursion) {
  PointSet points{{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {-2, 0, 0}};
  // The block starts at x = 10, well away from the short line, so it forms the second group. It is
  // large enough that one nested call per point could exhaust the call stack.
  points.AddRange(CellRect{{10, 0, 0}, {300, 0, 300}}.Points());
  const auto groups = SurvivalGridBuilderUtils::SeparateConnectedPoints(points);
  ASSERT_EQ(groups.count(), 2);
  EXPECT_THAT(groups[0].ToList().Select([](GridPoint point) { return point.x; }), ElementsAre(0, -1, -2, 1));
}

TEST(MarkerPatternTest, ATurnedPatternComesInFourTurnsThatCloseTheCircle) {
  // The corners hold 4, 3, 2 and 0, all different, so no turn short of a full circle can be
  // mistaken for the original.
  const NeighborPattern pattern{4, 3, 3, 0, 3, 1, 2, 0, 0};
  MarkerSpatialConfigUtility utility;
  utility.RegisterConfig("CORNER", pattern);
  // With these arguments the pattern is registered once and unturned, which accounts for the last
  // 0 among the offsets.
  utility.RegisterConfig("SINGLE", pattern, true, 0, false);
  EXPECT_THAT(utility.Configs().Select([](const auto& config) { return config.RotationOffsetZ; }),
              ElementsAre(0, 90, 180, 270, 0));
  // Entry 3 is the 270 degree one and must equal three single turns; a fourth turn has to restore
  // the pattern.
  NeighborPattern turned = pattern;
  for (int turn = 0; turn < 3; ++turn) turned = MarkerSpatialConfigUtility::Rotate90(turned);
  EXPECT_EQ(utility.Configs()[3].NeighborConfig, turned);
  EXPECT_EQ(MarkerSpatialConfigUtility::Rotate90(turned), pattern);
  // The neighbour to the right, (1, 0), moves to the back, (0, -1).
  EXPECT_EQ(MarkerSpatialConfigUtility::Rotate90({0, 0, 0, 0, 0, 7, 0, 0, 0})[1], 7);
}

// Patterns are read row by row from the back left, so indices 3, 4 and 5 are the left neighbour,
// the cell itself and the right neighbour. In "E", 3 asks for a point that is in the set and 4 for
// one that is not. At x = 0 the left is free and the right taken, which fits; at x = 1 it is the
// other way round. A 1 finds no match without a model, even though the right neighbour is in the
// set.
TEST(MarkerPatternTest, WithoutAModelOnlyThePointSetCounts) {
  const PointSet points{{0, 0, 0}, {1, 0, 0}};
  EXPECT_TRUE(MarkerSpatialConfigUtility::ConfigMatches(nullptr, {5, 0, 5}, {}, {"ANY"}));
  EXPECT_TRUE(MarkerSpatialConfigUtility::ConfigMatches(nullptr, {0, 0, 0}, points, {"E", {0, 0, 0, 4, 3, 3}}));
  EXPECT_FALSE(MarkerSpatialConfigUtility::ConfigMatches(nullptr, {1, 0, 0}, points, {"E", {0, 0, 0, 4, 3, 3}}));
  EXPECT_FALSE(MarkerSpatialConfigUtility::ConfigMatches(nullptr, {0, 0, 0}, points, {"OPEN", {0, 0, 0, 0, 0, 1}}));
}

// Two triangles share the square's single diagonal. Points on one line enclose no area, so the
// result is empty and not a flat triangle.
TEST(RoomGraphTest, ASquareHasOneDiagonalAndALineNoTriangle) {
  EXPECT_EQ(RoomGraph::Triangulate({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).count(), 2);
  EXPECT_TRUE(RoomGraph::Triangulate({{0, 0}, {2, 2}, {5, 5}}).empty());
}

TEST(RoomGraphTest, ADensePackingIsCutIntoTrianglesWithEmptyCircles) {
  // A grid is the hard case: every square's four corners lie on one circle, and its sides on long lines.
  constexpr int kSide = 16;
  List<Vec2> points;
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) points.Add({x * 6.f, z * 5.f});
  }
  const auto triangles = RoomGraph::Triangulate(points);
  // The 16 by 16 points form 15 by 15 rectangles of two triangles each, 450 in total.
  EXPECT_EQ(triangles.count(), 2 * (kSide - 1) * (kSide - 1));
  for (const auto& [a, b, c] : triangles) {
    // Each triangle lists its point indices in ascending order.
    ASSERT_TRUE(a < b && b < c);
    const Vec2 pa = points[a], pb = points[b], pc = points[c];
    // This is four times the signed area, so it is zero only for a flat triangle. Half of a 6 by 5
    // rectangle has area 15, which gives 60 or -60; the sign cancels out in the centre below.
    const float d = 2 * (pa.x * (pb.y - pc.y) + pb.x * (pc.y - pa.y) + pc.x * (pa.y - pb.y));
    const Vec2 center(
        (pa.sqrMagnitude() * (pb.y - pc.y) + pb.sqrMagnitude() * (pc.y - pa.y) + pc.sqrMagnitude() * (pa.y - pb.y)) / d,
        (pa.sqrMagnitude() * (pc.x - pb.x) + pb.sqrMagnitude() * (pa.x - pc.x) + pc.sqrMagnitude() * (pb.x - pa.x)) /
            d);
    const float radius = Distance(center, pa);
    // The triangle's own corners and the fourth corner of its rectangle lie on the circle itself,
    // hence the small tolerance for rounding. Any point clearly inside fails.
    for (Vec2 point : points) EXPECT_GT(Distance(center, point), radius - 0.01f);
  }
}

// The first room covers x 0 to 3 and z 0 to 3, the corridor adjoins it at x 4 to 5, and the second
// room adjoins it from z = 4.
TEST_F(MapLayoutTest, AWallStandsBetweenRoomsAndBetweenARoomAndACorridorWithoutADoor) {
  AddPlatform({}, 4, 4);
  AddPlatform({4, 0, 0}, 2, 4, LayoutCellType::Corridor);
  AddPlatform({0, 0, 4}, 4, 4);
  host->Build();
  // Asks for a wall on one side only: the chosen neighbour gets a 2 and the rest stay 0, which
  // accepts anything. The point set is empty, so the answer has to come from the model.
  const auto walledTowards = [&](GridPoint point, int index) {
    NeighborPattern pattern{};
    pattern[index] = 2;
    return MarkerSpatialConfigUtility::ConfigMatches(&*model, point, {}, {"WALL", pattern});
  };
  constexpr int kRight = 5, kFront = 7;
  EXPECT_TRUE(walledTowards({3, 0, 1}, kRight));
  EXPECT_TRUE(walledTowards({1, 0, 3}, kFront));
  EXPECT_FALSE(walledTowards({1, 0, 1}, kFront));
  // The corridor's outer side borders on no cell at all and is walled as well.
  EXPECT_TRUE(walledTowards({5, 0, 1}, kRight));

  // The door joins just this pair of cells, so the next row, z = 2, keeps its wall. It is put
  // straight into the list, and the lookups have to be rebuilt before the patterns are matched
  // again.
  model->doors.Add({{GridPoint{3, 0, 1}, GridPoint{4, 0, 1}}, 1});
  model->RebuildLookups();
  EXPECT_FALSE(walledTowards({3, 0, 1}, kRight));
  EXPECT_TRUE(walledTowards({3, 0, 2}, kRight));
}

// The grove allows one tree, and everywhere else the global setting allows two trees and no rocks.
// The grove does not name rocks, so its rock counts as unlimited there, and grass is named
// nowhere. Unlimited records come first in their old order, followed by two of the three outer
// trees and one of the two grove trees. The rock outside is dropped.
TEST_F(MapLayoutTest, LimitedRecordsFollowTheOthersAndARegionLimitsOnlyWhatItNames) {
  AddPlatform({}, 4, 4);
  const auto grove = FindComponent<PlatformVolume>()->AddOrGetComponent<SurvivalMapRegion>();
  grove->entityEmitSetting = {{"Tree", 1, 5}};
  const auto regions = Add<SurvivalMapRegionManager>();
  regions->globalEntityEmitSetting = {{"Tree", 2, 5}, {"Rock", 0, 5}};
  host->Build();
  const auto provider = Add<SurvivalPooledDungeonSceneProvider>();
  provider->mapRegionManager = regions;

  const int inGrove = grove->CellId();
  const List<std::pair<const char*, int>> spawns{{"Tree", -1}, {"Rock", inGrove}, {"Tree", inGrove}, {"Grass", -1},
                                                 {"Tree", -1}, {"Tree", inGrove}, {"Rock", -1},      {"Tree", -1}};
  List<SpawnRecord> records;
  for (const auto& [marker, cellId] : spawns) records.Add({.socketType = marker, .cellId = cellId});
  LayoutRandom random(3);
  const List<SpawnRecord> kept = provider->RemoveLimitedObjects(records, random);
  // Only type and cell are compared, so it stays open which of several equal trees is kept.
  EXPECT_THAT(
      kept.Select([](const SpawnRecord& record) { return fmt::format("{}{}", record.socketType, record.cellId); }),
      ElementsAre(fmt::format("Rock{}", inGrove), "Grass-1", "Tree-1", "Tree-1", fmt::format("Tree{}", inGrove)));
}

// The prop's layer marks it as an ally facility. It goes under the facility parent when there is
// one and falls back to the item parent when that is null. Its child has to come along, and the
// position must hold under either parent.
TEST_F(MapLayoutTest, AFacilityGroupStandsUnderTheFacilitiesOrElseAmongTheItems) {
  const auto provider = Add<SurvivalPooledDungeonSceneProvider>();
  provider->itemParent = SceneObject::Create("DungeonItems");
  ThemeProp prop;
  prop.object = SceneObject::Create("Camp");
  prop.object->SetLayer(GlobalVar::Layers::allyFacilityLayer());
  SceneObject::Create("Hut", prop.object);
  const SurvivalDungeonSceneObjectInstantiator instantiator;
  const Placement at{.position = {6, 0, 2}};
  for (const bool sceneHasFacilities : {true, false}) {
    SCOPED_TRACE(sceneHasFacilities);
    provider->facilityObjectParent = sceneHasFacilities ? SceneObject::Create("Facility") : nullptr;
    const Handle<SceneObject> group = provider->AddSceneObject(prop, at, instantiator);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->parent(), sceneHasFacilities ? provider->facilityObjectParent : provider->itemParent);
    EXPECT_EQ(group->position(), at.position);
    EXPECT_EQ(group->children().count(), 1);
  }
}

// Both bounds can be drawn, so trees come out as 3, 4 or 5. "Den" has a maximum of 0 and gets no
// entry, which moves "Rock" up to index 1. With its minimum of 2 above its maximum of 1, "Rock"
// yields the minimum each time.
TEST_F(MapLayoutTest, AZoneDrawsEachCountBetweenItsBoundsAndSkipsWhatItCannotHold) {
  const Handle<RandomMapGenerationManager> generator = RandomMapGenerationManager::Instance();
  SurvivalZoneData zone;
  for (const auto& [key, min, max, groupSize] : {std::tuple{"Tree", 3, 5, 2}, {"Den", 0, 0, 1}, {"Rock", 2, 1, 1}}) {
    EntityZoneValue& entity = zone.entities.emplace_back();
    entity.Key = key;
    entity.Min = min;
    entity.Max = max;
    entity.GroupSize = groupSize;
  }
  generator->survivalZoneData = {zone};
  LayoutRandom random(9);
  Set<int> trees;
  for (int draw = 0; draw < 60; ++draw) {
    const List<MarkerPointData> settings = generator->GetEntityMarkers(0, random);
    ASSERT_EQ(settings.count(), 2);
    trees.Add(settings[0].count);
    EXPECT_EQ(settings[0].groupSize, 2);
    EXPECT_EQ(settings[1].marker, "Rock");
    EXPECT_EQ(settings[1].count, 2);
  }
  // Sixty draws leave ample room for each of the three values to turn up, and the fixed seed makes
  // the outcome repeatable.
  EXPECT_THAT(trees.ToList(), testing::UnorderedElementsAre(3, 4, 5));
  // There is only one zone, so index 1 is past the end and gives an empty list instead of failing.
  EXPECT_TRUE(generator->GetEntityMarkers(1, random).empty());
}

// The second room is one cell wide and cannot hold the 2 by 2 reserved area. The zones end there,
// so the third room gets no tree although it has space.
TEST_F(MapLayoutTest, TheCampStandsLeftOfTheMiddleOfItsAreaAndANarrowRoomEndsTheZones) {
  AddPlatform({}, 8, 8);
  AddPlatform({10, 0, 0}, 1, 4);
  AddPlatform({20, 0, 0}, 8, 8);
  config->manuallyOrderConnection = true;
  const auto zones = Add<MarkerEmitterSurvivalMode>();
  zones->emitEntityPoint = zones->emitHalfwayCell = true;
  zones->startCellNoResAreaSize = {6, 2};
  zones->noResAreaSize = {2, 2};
  const Handle<RandomMapGenerationManager> generator = RandomMapGenerationManager::Instance();
  for (EntityAssignMode mode : {EntityAssignMode::Repeat, EntityAssignMode::Repeat, EntityAssignMode::Share}) {
    SurvivalZoneData& zone = generator->survivalZoneData.emplace_back();
    zone.mode = mode;
    zone.entities.emplace_back().Key = "Tree";
    zone.entities.back().Min = zone.entities.back().Max = zone.entities.back().GroupSize = 1;
  }
  host->Build();

  const List<Marker> reserved = Marked("NoEntityPoint");
  // Exactly the 6 by 2 area of the start room.
  ASSERT_EQ(reserved.count(), 12);
  const List<int> columns = reserved.Select([](const Marker& marker) { return marker.gridPosition.x; });
  const int left = *std::ranges::min_element(columns);
  // Six columns have no middle one. The centre falls between left + 2 and left + 3, and the left
  // of the two is taken.
  EXPECT_EQ(Marked("PlayerStartPoint")[0].gridPosition.x, left + 2);
  EXPECT_EQ(Marked("BaseLevel1")[0].gridPosition, Marked("PlayerStartPoint")[0].gridPosition);
  EXPECT_THAT(Marked("Tree").Select([](const Marker& marker) { return marker.cellId; }), ElementsAre(1));
  // A whole 8 by 8 room; the narrow one has just 4 cells.
  EXPECT_EQ(Marked("HalfwayCell_2").count(), 64);
}

// Five rooms stand in a row with gaps of three cells. A depth of 2 keeps the start room and the
// next two. The two remaining gaps are bridged by corridors three cells long and one wide, each
// with a door at both ends, which makes 4 doors and 48 + 6 ground markers.
TEST_F(MapLayoutTest, AChainIsTrimmedToItsDepthAndCarved) {
  for (int i = 0; i < 5; ++i) AddPlatform({i * 7, 0, 0}, 4, 4);
  config->countMaxRoomDepth = config->autoConnectCorridors = true;
  config->maxRoomDepth = 2;
  host->Build();
  EXPECT_THAT(model->Rooms().Select([](const Ref<LayoutCell>& room) { return room->id; }), ElementsAre(1, 2, 3));
  EXPECT_EQ(builder->startCellId, 1);
  EXPECT_EQ(builder->GetPathCorridorCellIds(2, 1).count(), 3);
  EXPECT_EQ(Marked("Door").count(), 4);
  EXPECT_EQ(Marked("Ground").count(), 3 * 16 + 2 * 3);
}

TEST_F(MapLayoutTest, EveryModeGivesSeparateConnectedRooms) {
  config->autoBuildCell = config->autoConnectCorridors = true;
  for (CellGenerateMode mode : EnumValues<CellGenerateMode>()) {
    config->generateMode = mode;
    host->Build();
    const LayoutCells rooms = model->Rooms();
    ASSERT_GT(rooms.count(), 3) << GetName(mode);
    int reached = 0;
    // Adds up the rooms found outwards from the first one. A room without a connection would be in
    // no layer, and the sum would fall short.
    for (const LayoutCells& layer : RoomGraph::RoomsByDistance(*model, rooms.front())) reached += layer.count();
    EXPECT_EQ(reached, rooms.count());
    for (const Ref<LayoutCell>& room : rooms) {
      // The one hit is the room itself. The search covers the model's whole cell list and not just
      // the rooms.
      EXPECT_EQ(model->cells.CountIf([&](const auto& other) { return other->bounds.Intersects(room->bounds); }), 1);
    }
  }
}

// The first ring around the room is complete: 10 × 10 - 8 × 8 = 36 cells. The second has only the
// middle 6 cells of each side, so (-2, 0, 0), level with the room's first row, stays empty.
TEST_F(MapLayoutTest, PaddingHasRoundedCorners) {
  AddPlatform({}, 8, 8);
  config->addRoomPadding = true;
  host->Build();
  EXPECT_EQ(builder->GetCellPaddingIds(1).count(), 36 + 4 * 6);
  EXPECT_EQ(model->TypeAt({-2, 0, 0}), LayoutCellType::Unknown);
}

TEST_F(MapLayoutTest, AModelOfAnotherKindEndsTheBuild) {
  // The old model goes first, so that the build can find no model but the plain one.
  DestroyNow(Handle<Component>(model));
  Add<LayoutModel>();
  host->Build();
  ExpectError("Invalid dungeon model type");
}

// The room has 8 rim cells around one middle cell and 12 outward cell sides, and the ring around
// it has 25 - 9 = 16 cells. The expected counts follow from these numbers.
TEST_F(MapLayoutTest, TheRimOfALoneRoomIsMarked) {
  AddPlatform({}, 3, 3);
  Add<MarkerEmitterCombinedCellEdge>()->shiftProbability = 0;
  Add<MarkerEmitterCityViewBlock>()->dirFliter = {"Corner_N"};
  Add<MarkerEmitterEdge>()->edgeTypeList = {LayoutCellType::Unknown};
  // This reaches the emitter configured one line above, not a second one. "EDGE" is still expected
  // eight times.
  Add<MarkerEmitterEdge>()->SetEnabled(false);
  Add<SurvivalDungeonBlockerCreator>()->distanceFromEdge = 1;
  host->Build();
  const Map<std::string, int> counts{
      {"EDGE_DEL", 8}, {"EDGE_IN", 12}, {"ROAD", 1}, {"EDGE", 8}, {"EmtpySpaceDecoration", 16}};
  for (const auto& [name, count] : counts) EXPECT_EQ(Marked(name).count(), count) << name;
  EXPECT_EQ(Marked("ROAD_C_NW")[0].gridPosition, (GridPoint{0, 0, 2}));
  EXPECT_EQ(Marked("ViewBlock")[0].gridPosition, (GridPoint{1, 0, 2}));
}

TEST_F(MapLayoutTest, TerrainBandsAreThinnedOutwards) {
  AddPlatform({}, 3, 3);
  Add<MarkerEmitterTerrainEdge>();
  host->Build();
  EXPECT_EQ(Marked("EDGE_DEL").count(), 4);
  EXPECT_EQ(Marked("EDGE_IN").count(), 8 + 4);
}

// With sides of at most 3, the 5 by 5 area splits into 3 + 2 along both axes: 3 × 3, two pieces of
// 3 × 2 and one of 2 × 2, 25 cells together. The border is two cells wide, hence 9 × 9 less the
// area itself.
TEST_F(MapLayoutTest, ABlockedAreaIsCutIntoRectangles) {
  AddPlatform({}, 5, 5, LayoutCellType::Block);
  Add<MarkerEmitterIslandBlockDecorator>()->maxBoxSideSpace = 3;
  host->Build();
  const auto blocks = builder->markers.Where([](const Marker& marker) { return marker.name.starts_with("Block_"); });
  EXPECT_THAT(blocks.Select([](const Marker& marker) { return marker.name; }),
              ElementsAre("Block_9", "Block_6", "Block_6", "Block_4"));
  EXPECT_EQ(Marked("IslandBorder").count(), 81 - 25);
}

TEST_F(MapLayoutTest, RuinsBreakOnceAtEachPlaceAndCarryTheirTheme) {
  AddPlatform({}, 8, 8);
  const auto city = Add<MarkerEmitterCityEmptySpaceBlock>();
  city->buildingDestroyRate = 1;
  city->randomBlockThemeNames = {"brick"};
  host->Build();
  const auto breaks = builder->markers.Where([](const Marker& marker) { return marker.name.starts_with("BREAK_"); });
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(breaks.empty());
  for (const Marker& marker : breaks) {
    // Each marker finds itself, so a count of 1 means that no second break shares its position.
    EXPECT_EQ(breaks.CountIf([&](const Marker& other) {
      return Approximately(other.transform.position, marker.transform.position);
    }),
              1);
    EXPECT_EQ(marker.metadata->themeName(), "brick");
  }
  EXPECT_TRUE(
      Marked("VIEW_BLOCK").Any([](const Marker& marker) { return marker.gridPosition == GridPoint{3, 0, -1}; }));
}

// Nothing was laid out, so there is no ground to move on. The rule still uses up three draws,
// which keeps later results of the same seed from shifting. Two generators with equal seeds show
// it: after three draws by hand on the second, both must give the same next number.
TEST_F(MapLayoutTest, AResourceInOpenWaterStaysPutButStillDraws) {
  host->Build();
  LayoutRandom random(5), expected(5);
  EXPECT_EQ(ResourceRandomTransformRule().GetTransform({}, model, random).position, Vec3::zero);
  for (int draw = 0; draw < 3; ++draw) expected.NextInt();
  EXPECT_EQ(random.NextInt(), expected.NextInt());
}

}  // namespace

}  // namespace tide
