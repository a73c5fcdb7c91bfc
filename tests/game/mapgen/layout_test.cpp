#include "game/mapgen/builder/survival_grid_builder_utils.h"
#include "game/mapgen/emitters/blocks/marker_emitter_city_empty_space_block.h"
#include "game/mapgen/emitters/blocks/marker_emitter_island_block_decorator.h"
#include "game/mapgen/emitters/edge_emitters.h"
#include "game/mapgen/emitters/simple_emitters.h"
#include "game/mapgen/layout/room_graph.h"
#include "game/mapgen/rules/transform_rules.h"
#include "game/mapgen/survival_dungeon.h"
#include "support/runtime_test.h"

namespace tide {

namespace {

using testing::ElementsAre;

/// A host without themes, whose cells the test lays out.
class MapLayoutTest : public RuntimeTest {
 protected:
  void AddPlatform(GridPoint corner, int width, int length, LayoutCellType type = LayoutCellType::Room) {
    const Handle<PlatformVolume> volume = Spawn<PlatformVolume>();
    volume->cellType = type;
    volume->object()->SetLocalScale(Vec3(width, 0, length) * config->GridCellSize);
    volume->object()->SetPosition(ToVec3(corner + Halved({width, 0, length})) * config->GridCellSize);
  }

  template <class Emitter>
  Handle<Emitter> Add() {
    return host->AddOrGetComponent<Emitter>();
  }

  List<Marker> Marked(const std::string& name) const {
    return builder->markers.Where([&](const Marker& marker) { return marker.name == name; });
  }

  Handle<SurvivalDungeon> host = Spawn<SurvivalDungeon>();
  Handle<SurvivalDungeonConfig> config = Add<SurvivalDungeonConfig>();
  Handle<SurvivalDungeonModel> model = Add<SurvivalDungeonModel>();
  Handle<SurvivalDungeonBuilder> builder = Add<SurvivalDungeonBuilder>();
};

TEST(PointSetTest, ANewPointTakesThePlaceFreedLast) {
  GroundPointSet points{{0, 0}, {1, 0}, {2, 0}};
  points.Remove({0, 0});
  points.Remove({2, 0});
  points.AddRange(List<GridPoint2>{{7, 0}, {8, 0}, {9, 0}});
  EXPECT_THAT(points.ToList().Select([](GridPoint2 point) { return point.x; }), ElementsAre(8, 1, 7, 9));
}

TEST(PointSetTest, GroupsAreFoundDepthFirstAndWithoutRecursion) {
  PointSet points{{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {-2, 0, 0}};
  points.AddRange(CellRect{{10, 0, 0}, {300, 0, 300}}.Points());
  const auto groups = SurvivalGridBuilderUtils::SeparateConnectedPoints(points);
  ASSERT_EQ(groups.count(), 2);
  EXPECT_THAT(groups[0].ToList().Select([](GridPoint point) { return point.x; }), ElementsAre(0, -1, -2, 1));
}

TEST(RoomGraphTest, ASquareHasOneDiagonalAndALineNoTriangle) {
  EXPECT_EQ(RoomGraph::Triangulate({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).count(), 2);
  EXPECT_TRUE(RoomGraph::Triangulate({{0, 0}, {2, 2}, {5, 5}}).empty());
}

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
    for (const LayoutCells& layer : RoomGraph::RoomsByDistance(*model, rooms.front())) reached += layer.count();
    EXPECT_EQ(reached, rooms.count());
    for (const Ref<LayoutCell>& room : rooms) {
      EXPECT_EQ(model->cells.CountIf([&](const auto& other) { return other->bounds.Intersects(room->bounds); }), 1);
    }
  }
}

TEST_F(MapLayoutTest, PaddingHasRoundedCorners) {
  AddPlatform({}, 8, 8);
  config->addRoomPadding = true;
  host->Build();
  EXPECT_EQ(builder->GetCellPaddingIds(1).count(), 36 + 4 * 6);
  EXPECT_EQ(model->TypeAt({-2, 0, 0}), LayoutCellType::Unknown);
}

TEST_F(MapLayoutTest, AModelOfAnotherKindEndsTheBuild) {
  DestroyNow(Handle<Component>(model));
  Add<LayoutModel>();
  host->Build();
  ExpectError("Invalid dungeon model type");
}

TEST_F(MapLayoutTest, TheRimOfALoneRoomIsMarked) {
  AddPlatform({}, 3, 3);
  Add<MarkerEmitterCombinedCellEdge>()->shiftProbability = 0;
  Add<MarkerEmitterCityViewBlock>()->dirFliter = {"Corner_N"};
  Add<MarkerEmitterEdge>()->edgeTypeList = {LayoutCellType::Unknown};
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
  ASSERT_FALSE(breaks.empty());
  for (const Marker& marker : breaks) {
    EXPECT_EQ(breaks.CountIf([&](const Marker& other) {
      return Approximately(other.transform.position, marker.transform.position);
    }),
              1);
    EXPECT_EQ(marker.metadata->themeName(), "brick");
  }
  EXPECT_TRUE(
      Marked("VIEW_BLOCK").Any([](const Marker& marker) { return marker.gridPosition == GridPoint{3, 0, -1}; }));
}

TEST_F(MapLayoutTest, AResourceInOpenWaterStaysPutButStillDraws) {
  host->Build();
  LayoutRandom random(5), expected(5);
  EXPECT_EQ(ResourceRandomTransformRule().GetTransform({}, model, random).position, Vec3::zero);
  for (int draw = 0; draw < 3; ++draw) expected.NextInt();
  EXPECT_EQ(random.NextInt(), expected.NextInt());
}

}  // namespace

}  // namespace tide
