/*
 * Lands on generated and hand-laid islands and checks that they are connected, keep their entity
 * limits, repeat for the same seed and survive a save and resume. The fixture enters a stage with
 * a given seed; its digests of markers and layout let whole islands be compared as short strings.
 * Sweep ties these together over many seeds and restarts between them. Further tests cover victory
 * conditions, the camp's fire, ground scanning and navigation meshes, the path cache, and the
 * regions and roads of particular maps.
 */
#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "engine/nav/nav_ground.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/files/file_io.h"
#include "game/core/global_var.h"
#include "game/data/stages/random_map_config.h"
#include "game/mapgen/builder/survival_dungeon_builder.h"
#include "game/mapgen/emitters/marker_emitter_entity_point.h"
#include "game/mapgen/emitters/marker_emitter_survival_mode.h"
#include "game/mapgen/listeners/spawn_listeners.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "game/mapgen/regions/survival_map_region_manager.h"
#include "game/mapgen/survival_dungeon.h"
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"
#include "game/stage/player_start_location.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "game/world/map/map_location.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {

namespace {

const List<std::string> kKinds{"daily_survival_easy", "daily_defense_easy", "daily_bounty_easy",
                               "daily_treasure_easy", "daily_escape_easy",  "frost_tide_easy"};

class IslandTest : public StageTest {
 protected:
  static RandomMapGenerationManager& Generator() { return *RandomMapGenerationManager::Instance(); }

  // Enters the stage afresh with a single forager. The seed is the one input that varies between
  // landings on the same stage, so differences between two islands come from it.
  void Land(const std::string& stageId, int seed) {
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    args->savePoint = SavePoint::kFresh;
    args->randomSeed = seed;
    args->selectedCharacters = List<std::string>{"forager"};
    EnterStage(args);
  }

  // A digest of the markers' names and positions in list order. The same markers in another order
  // therefore count as a different result.
  static std::string Markers() {
    std::string text;
    for (const Marker& marker : Generator().dungeon->Builder()->markers)
      text += fmt::format("{}{}", marker.name, marker.transform.position);
    return Md5Hex(text);
  }

  static int Resources() {
    return EntityManager::Instance()->GetEntities({.entityType = EntityType::Resource}).count();
  }

  /// The base, its fire and the places of the script, each of which a tree or the base itself may stand on.
  static void ExpectConnected() {
    constexpr float kWithinReach = 4;
    // Comes before the paths are asked for, so that they are found on a mesh with its pending cuts
    // applied.
    Navigation::FlushCuts();
    // The base goes in first and the preset locations last; the distance check at the end relies
    // on this order.
    List<Vec3> goals{EntityManager::Instance()->BaseStation()->object()->position()};
    const List<Handle<Entity>> fires = EntitiesOfRow("campfire");
    EXPECT_EQ(fires.count(), 1);
    for (const Handle<Entity>& fire : fires) {
      goals.Add(fire->object()->position());
      // Nothing of the island grows into the camp's fire.
      for (const Handle<Entity>& resource :
           EntityManager::Instance()->GetEntities({.entityType = EntityType::Resource})) {
        EXPECT_GT(Distance(resource->position(), fire->position()), 2) << resource->entityConfigId();
      }
    }
    for (const auto& [id, location] : Generator().allPresetMapLocations) goals.Add(location->position());
    for (Vec3 goal : goals) {
      // Measures how near the path's end comes to the goal instead of asking for a complete path,
      // since the goal itself may be covered by an obstacle.
      EXPECT_LT(Distance(Navigation::FindPath(PlayerStartLocation::Instance()->position(), goal).endPoint, goal),
                kWithinReach);
    }
    EXPECT_GE(Generator().model->Rooms().count(), 4);
    // Compares the base with the goal added last, so an island whose places all fell together on
    // one spot would fail.
    EXPECT_GT(Distance(goals.back(), goals.front()), 12);
  }

  /// A room of a zone holds no more of an entity than the zone allows, nor the rooms of a shared zone together, and a
  /// defence map's cell no more than the island's settings.
  static void ExpectEntityLimits() {
    std::map<std::pair<int, std::string>, int> counts;
    for (const Marker& marker : Generator().dungeon->Builder()->markers) ++counts[{marker.cellId, marker.name}];
    // Adds up the markers that were really held against a limit. The check at the end needs at
    // least one, so a map on which no limit applied cannot pass unnoticed.
    int limited = 0;
    if (const auto zones = Generator().dungeon->GetComponent<MarkerEmitterSurvivalMode>()) {
      // A shared zone's markers carry its depth in place of a cell.
      Set<int> sharedDepths;
      for (const auto& [depth, rooms] : zones->depthCellDict) {
        const SurvivalZoneData* zone = Generator().GetZoneData(depth);
        if (zone && zone->mode == EntityAssignMode::Share) sharedDepths.Add(depth);
      }
      // Checks one zone's entities against the markers counted under one number, which is a cell
      // id or, for a shared zone, a depth. extra loosens the limit where two meanings of that
      // number overlap.
      const auto expectWithin = [&](int cellId, const SurvivalZoneData& zone, int extra) {
        for (const EntityZoneValue& entity : zone.entities) {
          const int count = counts[{cellId, entity.Key}];
          EXPECT_LE(count, entity.Max + extra) << entity.Key << " in cell " << cellId;
          limited += count;
        }
      };
      for (const auto& [cellId, depth] : zones->cellDepthDict) {
        const SurvivalZoneData* zone = Generator().GetZoneData(depth);
        // Rooms of a shared zone are left to the next loop. A room whose cell id equals a shared
        // depth is skipped too: if depth 3 is shared, the markers of cell 3 and of that zone are
        // counted under the same 3 and cannot be told apart.
        if (zone && !sharedDepths.Contains(depth) && !sharedDepths.Contains(cellId)) expectWithin(cellId, *zone, 0);
      }
      for (int depth : sharedDepths) {
        const SurvivalZoneData& zone = *Generator().GetZoneData(depth);
        // Looks the depth up as if it were a cell id, to find a room whose markers were counted
        // together with the shared zone's.
        const int* alsoRoomOf = zones->cellDepthDict.Find(depth);
        const SurvivalZoneData* roomZone = alsoRoomOf ? Generator().GetZoneData(*alsoRoomOf) : nullptr;
        int extra = 0;
        if (roomZone && roomZone != &zone) {
          // The room may add up to its own zone's largest Max. If the shared zone allows 5 of an
          // entity and the room's zone at most 2 of anything, up to 7 pass.
          for (const EntityZoneValue& entity : roomZone->entities) extra = std::max(extra, entity.Max);
        }
        expectWithin(depth, zone, extra);
      }
    }
    // Markers of this emitter carry no cell, so the limit is checked over the whole map: a setting
    // of 2 on a map with 10 rooms and corridors allows 20.
    if (Generator().dungeon->GetComponent<MarkerEmitterEntityPoint>()) {
      const int cells =
          Generator().model->cells.CountIf([](const auto& cell) { return IsRoomOrCorridor(cell->cellType); });
      for (const MarkerPointData& setting :
           Generator().dungeon->GetComponent<SurvivalMapRegionManager>()->GetGlobalEntitySetting()) {
        const int count = counts[{Marker::kNoCell, setting.marker}];
        EXPECT_LE(count, setting.count * cells) << setting.marker;
        limited += count;
      }
    }
    EXPECT_GT(limited, 0);
  }

  /// The island in play, by its cells alone.
  static std::string Layout() { return Md5Hex(ToJson(Generator().model->cells)); }

  /// The layouts that the seeds gave, each once.
  Set<std::string> Sweep(const std::string& stageId, int seeds, int firstSeed = 1) {
    // Being a set, it drops repeated layouts, so its size tells how many different islands the
    // seeds gave.
    Set<std::string> layouts;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
      SCOPED_TRACE(fmt::format("{} {}", stageId, seed));
      // The factor spreads small seeds across the range of int without leaving it: 100 *
      // 21,474,833 is 2,147,483,300, just under the largest int, 2,147,483,647. More than 100
      // seeds would overflow.
      Land(stageId, seed * 21'474'833);
      ExpectConnected();
      ExpectEntityLimits();
      layouts.Add(Layout());
      const std::string markers = Markers();
      // The rebuild is compared by its markers, so the theme is not applied again.
      Generator().dungeon->applytheme = false;
      Generator().dungeon->Build();
      EXPECT_EQ(Markers(), markers);
      // Leaves the stage, so that the next seed does not start on top of this island.
      Restart();
    }
    return layouts;
  }
};

// Adds nothing to the fixture; its separate name lets a test filter pick or leave out the sweeps
// of a hundred seeds.
class LongIslandTest : public IslandTest {};

TEST_F(IslandTest, EveryKindIsConnectedAndRepeatableAndTwoSeedsGiveTwoIslands) {
  // Runs seeds 3 and 4. For the frost tide, which draws from stored islands, these two have to
  // pick different ones, so other seeds could fail here without a fault in the layout.
  for (const std::string& stageId : kKinds) EXPECT_EQ(Sweep(stageId, 2, 3).count(), 2) << stageId;
}

TEST_F(LongIslandTest, AHundredSurvivalIslands) { EXPECT_EQ(Sweep("daily_survival_easy", 100).count(), 100); }

TEST_F(LongIslandTest, AHundredDefenceMaps) { EXPECT_EQ(Sweep("daily_defense_easy", 100).count(), 100); }

TEST_F(LongIslandTest, AHundredBountyMarshes) { EXPECT_EQ(Sweep("daily_bounty_easy", 100).count(), 100); }

TEST_F(LongIslandTest, AHundredTreasureCoves) { EXPECT_EQ(Sweep("daily_treasure_easy", 100).count(), 100); }

TEST_F(LongIslandTest, AHundredEscapeRuns) { EXPECT_EQ(Sweep("daily_escape_easy", 100).count(), 100); }

// The frost tide plays its stored islands, each of them sooner or later.
TEST_F(LongIslandTest, AHundredFrostTides) { EXPECT_EQ(Sweep("frost_tide_easy", 100).count(), 5); }

TEST_F(IslandTest, AWaveMarchesFromTheHeadlandsToTheBase) {
  Land("daily_defense_easy", 3);
  const Vec3 base = EntityManager::Instance()->BaseStation()->position();
  const auto isAtTheBase = [&](Handle<Entity> enemy) { return Distance(enemy->position(), base) < 10; };
  ASSERT_TRUE(AdvanceUntil([] { return EntitiesOfRow("bogling").count() >= 2; }, 90));
  // At the moment two boglings exist, none may be near the base. This shows that they start far
  // off and that the arrival checked next is a march.
  EXPECT_FALSE(EntitiesOfRow("bogling").Any(isAtTheBase));
  EXPECT_TRUE(AdvanceUntil([&] { return EntitiesOfRow("bogling").Any(isAtTheBase); }, 40));
}

TEST_F(IslandTest, TheBountyEndsWithItsGolem) {
  Land("daily_bounty_easy", 4);
  // Eight seconds without a victory show that it is not granted just for landing; the blow to the
  // golem has to bring it.
  Advance(8);
  EXPECT_EQ(StageDataManager::Instance()->gameState(), StageData::GameState::Normal);
  Hit(EntitiesOfRow("golem")[0], 1e6f, EntitiesOfRow("forager")[0]);
  EXPECT_TRUE(AdvanceUntil([] { return StageDataManager::Instance()->gameState() == StageData::GameState::Victory; }));
}

TEST_F(IslandTest, TheEscapeEndsAtTheFarShore) {
  Land("daily_escape_easy", 6);
  // The same wait as for the bounty: the stage must still be open before the forager is moved to
  // the shore.
  Advance(8);
  EXPECT_EQ(StageDataManager::Instance()->gameState(), StageData::GameState::Normal);
  EntitiesOfRow("forager")[0].As<Unit>()->Teleport(Generator().allPresetMapLocations.At(3)->position());
  EXPECT_TRUE(AdvanceUntil([] { return StageDataManager::Instance()->gameState() == StageData::GameState::Victory; }));
}

TEST_F(IslandTest, ASecondBuildReusesItsScenery) {
  Land("daily_survival_easy", 42);
  RunFrames();
  // A list of handles, so the comparison at the end asks for the same objects in the same order
  // and not for equal-looking copies.
  const List<Handle<SceneObject>> before = Generator().dungeonItemParent->children();
  Generator().sceneProvider->filterEntity = true;
  Generator().dungeon->Build();
  RunFrames();
  EXPECT_EQ(Generator().dungeonItemParent->children(), before);
}

TEST_F(IslandTest, AResumedStageStandsOnTheSameIslandWithoutDoubles) {
  for (const char* stageId : {"daily_survival_easy", "frost_tide_easy"}) {
    Land(stageId, 42);
    // Everything to be compared is taken as a value before the save, because the resumed stage has
    // its own objects. The fire is looked up again afterwards for the same reason.
    const std::string markers = Markers();
    const Bytes graph = Pathfinder::Active()->Serialize();
    const int resources = Resources();
    ASSERT_GT(resources, 50);
    // The camp's fire comes with the base, lit, as on the hand-laid islands; a resume brings back the fuel it had.
    ASSERT_EQ(EntitiesOfRow("campfire").count(), 1);
    const Handle<Entity> fire = EntitiesOfRow("campfire")[0];
    EXPECT_TRUE(fire->GetComponent<SurvivalCampfire>()->activated());
    // An odd amount of fuel, so that finding 37 after the resume means it came from the save and
    // not from a newly lit fire.
    fire->hitPoint()->SetValue(37);
    const Vec3 hearth = fire->position();

    SaveAndResume();
    // The log shows that the path graph was loaded; the comparison below then shows that it equals
    // the one before the save.
    EXPECT_TRUE(Logged("Load Path Graphs :"));
    EXPECT_EQ(Markers(), markers);
    EXPECT_EQ(Pathfinder::Active()->Serialize(), graph);
    // Both the rebuilt island and the save could supply the resources. An unchanged count means
    // that each stands there once.
    EXPECT_EQ(Resources(), resources);
    EXPECT_EQ(EntitiesOfRow("base_station1").count(), 1);
    ASSERT_EQ(EntitiesOfRow("campfire").count(), 1);
    EXPECT_EQ(EntitiesOfRow("campfire")[0]->hitPoint()->value(), 37);
    EXPECT_EQ(EntitiesOfRow("campfire")[0]->position(), hearth);
    EXPECT_FALSE(FindComponent<BlockDummy>());
  }
}

TEST_F(IslandTest, TheCampsFireWarmsTheSquadAtTheStartAndIsFedFromTheCamp) {
  Land("frost_tide_easy", 7);
  Advance(0.5);
  ASSERT_EQ(EntitiesOfRow("campfire").count(), 1);
  const Handle<Entity> fire = EntitiesOfRow("campfire")[0];
  const Handle<Entity> hero = EntitiesOfRow("forager")[0];
  EXPECT_TRUE(fire->IsPlayerTeam());
  EXPECT_EQ(EntityManager::Instance()->Campfires().count(), 1);
  EXPECT_EQ(hero->campfireAuraCount(), 1);

  // With 1 left, the fire burns out within the two seconds that follow, and its warmth must leave
  // the hero with it.
  fire->hitPoint()->SetValue(1);
  Advance(2);
  EXPECT_FALSE(fire->GetComponent<SurvivalCampfire>()->activated());
  EXPECT_EQ(hero->campfireAuraCount(), 0);
  SurvivalMainCamp::Instance()->AddItem("wood", 3);
  fire->commandReceiver->IssueCampfireRefillCommand(fire, "wood");
  Advance(0.5);
  EXPECT_TRUE(fire->GetComponent<SurvivalCampfire>()->activated());
  EXPECT_EQ(hero->campfireAuraCount(), 1);
  // Less than the 3 just added means that the refill was paid for with the camp's wood.
  EXPECT_LT(SurvivalMainCamp::Instance()->GetItemQuantity("wood"), 3);
}

TEST_F(IslandTest, TheGroundScannedInBandsIsTheGroundOfTheWholeFieldAtOnce) {
  // A hand-laid island and generated ones: slopes, cliffs, shores, and the obstacles of a camp and its woods.
  for (const char* stageId : {"Stage003", "daily_survival_easy", "frost_tide_easy"}) {
    Land(stageId, 5);
    const Handle<Pathfinder> finder = Pathfinder::Active();
    ASSERT_TRUE(finder) << stageId;
    // With INT_MAX as the band size the whole field is scanned in one go, which gives the
    // reference. The default size and one tile per band must then produce the same bytes.
    const Bytes whole = NavGround::Scan(finder->settings, finder->forcedBounds, INT_MAX).Serialize();
    const NavGround banded = NavGround::Scan(finder->settings, finder->forcedBounds);
    // The field has to be large enough for the scan to be split, or the comparison would show
    // nothing about the seams between bands.
    EXPECT_GT(banded.tiles.count(), 50) << stageId << ": many bands";
    EXPECT_EQ(banded.Serialize(), whole) << stageId;
    EXPECT_EQ(NavGround::Scan(finder->settings, finder->forcedBounds, NavGround::kTileCells).Serialize(), whole)
        << stageId;
    Restart();
  }
}

TEST_F(IslandTest, AMeshMadeWithTheWorkersNamesItsPolygonsAsOneMadeOnOneThread) {
  Land("daily_survival_easy", 5);
  const Handle<Pathfinder> finder = Pathfinder::Active();
  ASSERT_TRUE(finder);
  const NavGround ground = NavGround::Scan(finder->settings, finder->forcedBounds);
  // Made on the test's own thread, where the work can be shared out among the workers.
  const NavMesh shared(ground, {});
  // On a worker the tiles are made one after the other.
  std::optional<NavMesh> alone;
  Workers::Post([&] { alone.emplace(ground, List<const NavCutout*>{}); });
  // The posted work writes to alone and reads ground by reference, so it must have finished before
  // either is used or goes out of scope.
  Workers::WaitFor(Workers::Lane::Any);
  ASSERT_TRUE(alone);
  int found = 0, differing = 0;
  List<Vec3> points;
  for (const auto& [tile, heights] : ground.tiles) {
    // Takes one cell in 37 from each tile, a sample spread over the whole ground.
    for (int i = 0; i < NavGround::kTileCells * NavGround::kTileCells; i += 37) {
      if (heights[i] == NavGround::kNoGround) continue;
      // Turns the index within a tile into a column and a row and adds the tile's origin: index
      // kTileCells + 2 is column 2 of row 1. The half added below puts the point in the middle of
      // the cell.
      const Vec2Int cell = tile * NavGround::kTileCells + Vec2Int{i % NavGround::kTileCells, i / NavGround::kTileCells};
      const Vec3 point((cell.x + 0.5f) * NavGround::kCellSize, heights[i] * NavGround::kCellHeight,
                       (cell.y + 0.5f) * NavGround::kCellSize);
      // Compares the polygons' ids and not just their shapes, so both meshes must have numbered
      // them alike. An id of 0 counts as nothing found.
      const NavMesh::PolygonId polygon = shared.FindNearestNode(point, kAllNavTags);
      differing += polygon != alone->FindNearestNode(point, kAllNavTags);
      found += polygon != 0;
      points.Add(point);
    }
  }
  EXPECT_GT(found, 500);
  EXPECT_EQ(differing, 0) << "polygons named otherwise, of " << points.count();
  // Steps by an eighth of the points, so that about eight paths are compared, each leading to the
  // last point.
  for (int i = 0; i + 1 < points.count(); i += points.count() / 8) {
    EXPECT_EQ(shared.FindPath(points[i], points.back(), kAllNavTags).corners,
              alone->FindPath(points[i], points.back(), kAllNavTags).corners);
  }
}

TEST_F(IslandTest, ADamagedPathCacheIsScannedAfreshAndRewritten) {
  Land("daily_survival_easy", 42);
  const std::string path = RandomMapGenerationManager::GetMapPathFileFullPath("meadow_isle", 42);
  const std::string sound = Files::Read(path);
  // Three kinds of damage: a sound container with far too few bytes, a sound container holding
  // text, and a file that is no container at all.
  for (const std::string& damaged :
       {FileIO::EncodeContainer(Bytes{1, 2, 3}), FileIO::EncodeContainer("text"), std::string("rubbish")}) {
    Files::Write(path, damaged);
    Generator().ScanPathFinding();
    // A file that still held the damage would be tiny. Reaching half the size of the sound one
    // shows that a full graph was written again.
    EXPECT_FALSE(FileIO::LoadFileData<Bytes>(path)->size() < sound.size() / 2);
  }
  // The error logged while reading the damaged files is part of this test.
  ExpectError("save serialization error");
}

TEST_F(IslandTest, AStoredSetKeepsItsLayoutAndIsFurnishedByTheStageSeed) {
  // Both seeds choose the same of the stored sets.
  Land("frost_tide_easy", 1);
  EXPECT_EQ(StageDataManager::Instance()->mapPreGenId(), "FrostSpit");
  const std::string layout = Layout(), markers = Markers();
  Restart();
  Land("frost_tide_easy", 4);
  // The layout belongs to the stored set and stays; the markers follow the stage seed and change
  // from 1 to 4.
  EXPECT_EQ(Layout(), layout);
  EXPECT_NE(Markers(), markers);

  // The trip through JSON gives a copy of the set that is separate from the generator's own.
  const auto set = FromJson<Ref<RandomMapPreGenSet>>(ToJson(Generator().GetCurrentSetData()));
  // The path file is deleted first, so that its absence at the end means the generation without a
  // theme wrote none.
  RandomMapGenerationManager::RemoveMapPathDataFile(set->mapId, set->randomSeed);
  Generator().dungeon->applytheme = false;
  Generator().StartGenerate(Generator().stageConfig, Generator().randomMapConfig, set, 2);
  EXPECT_FALSE(FileIO::Exists(RandomMapGenerationManager::GetMapPathFileFullPath(set->mapId, set->randomSeed)));
}

TEST_F(IslandTest, TheLagoonsWoodsAndQuarryGrowWithinTheirRegionsAndItsBlockersAreLeftOut) {
  Land("IdleMap", 0);
  EXPECT_EQ(EntitiesOfRow("oak").count() + EntitiesOfRow("pine").count(), 7);
  EXPECT_EQ(EntitiesOfRow("rock").count(), 3);
  EXPECT_EQ(EntitiesOfRow("iron_ore").count(), 3);
  // The quarry lies beyond x = 20, so ore to the left of that would have grown outside its region.
  for (const Handle<Entity>& ore : EntitiesOfRow("iron_ore")) EXPECT_GT(ore->position().x, 20);
  // The scrap heap's hollow is a block with a band of padding blocks round it, and undergrowth round them.
  const Handle<SurvivalDungeon> layout = FindComponent<SurvivalDungeon>();
  EXPECT_GT(layout->Builder()->model()->cells.CountIf(
                [](const auto& cell) { return cell->cellType == LayoutCellType::Block; }),
            1);
  EXPECT_TRUE(
      layout->Builder()->markers.Any([](const Marker& marker) { return marker.name == "EmtpySpaceDecoration"; }));
  EXPECT_FALSE(FindComponent<BlockDummy>());
}

TEST_F(IslandTest, TheLagoonsUndergrowthGrowsOnItsLand) {
  Land("IdleMap", 0);
  const Handle<SurvivalDungeon> layout = FindComponent<SurvivalDungeon>();
  const auto provider = layout->GetComponent<SurvivalPooledDungeonSceneProvider>();
  // The land's ground stops at the shore and under the cliffs; stones of the reef may stand in the shallows.
  int placed = 0;
  for (const Handle<SceneObject>& item : provider->itemParent->children()) {
    // Items without a mesh show nothing on the ground, so they are passed over together with the
    // reef.
    if (item->name().starts_with("reef") || !item->GetComponentInChildren<MeshRenderer>(true)) continue;
    ++placed;
    // Reaches from 50 above the item to 50 below it, so the floor is found whether the item stands
    // on it or is sunk into it.
    const Ray down{item->position() + Vec3::up * 50, Vec3::down};
    EXPECT_TRUE(Physics::Raycast(down, 100, GlobalVar::LayerMasks::floorLayer()))
        << item->name() << " at " << fmt::format("{}", item->position());
  }
  // Keeps the test from passing when nearly all items were skipped.
  EXPECT_GT(placed, 20);
}

TEST_F(IslandTest, TheLongRoadRunsFromStopToStopInTheOrderItsStopsAreLaid) {
  Land("Stage007", 0);
  const Handle<SurvivalDungeon> layout = FindComponent<SurvivalDungeon>();
  ASSERT_TRUE(layout);
  const Handle<SurvivalDungeonBuilder> builder = layout->Builder().As<SurvivalDungeonBuilder>();
  // Each stop's room, by the name of its volume, and the stops that the road joins, by name, each pair once.
  const auto road = [&] {
    Map<int, std::string> stops;
    for (const auto& [id, volume] : builder->userDefinedPlatformVolumeLookup) {
      if (volume->cellType == LayoutCellType::Room) stops[id] = volume->object()->name();
    }
    Set<std::string> joined;
    for (const auto& [a, nameA] : stops) {
      for (const auto& [b, nameB] : stops) {
        // Taking a < b names each pair once, with the lower cell id first. The order of the names
        // in "Cove-Ford" therefore also shows the order in which the stops were laid.
        if (a < b && !builder->GetPathCorridorCellIds(a, b).empty()) joined.Add(nameA + "-" + nameB);
      }
    }
    return joined;
  };
  // Gathers the places of the road's corridor cells, so that two roads can be compared by the
  // ground they cover.
  const auto corridors = [&] {
    PointSet points;
    for (const Ref<LayoutCell>& cell : builder->model()->cells) {
      if (builder->IsPathCorridorCell(cell->id)) points.Add(cell->bounds.location);
    }
    return points;
  };
  EXPECT_THAT(road().ToList(), testing::UnorderedElementsAre("Cove-Ford", "Ford-Gorge", "Gorge-Harbour"));
  // Kept from before the rebuild, to be compared with the second road.
  const PointSet laid = corridors();

  // The wood grows its eight trees within its bounds; the blockers around the road are left out, and undergrowth
  // stands in their place; torches light the road.
  List<Handle<Entity>> grown = EntitiesOfRow("oak");
  grown.AddRange(EntitiesOfRow("pine"));
  // Counts the trees within the wood's bounds, as oaks and pines may also grow elsewhere on the
  // map.
  const int trees = grown.CountIf([](const Handle<Entity>& tree) {
    return tree->position().x > -28 && tree->position().x < -17 && tree->position().z > 5 && tree->position().z < 19;
  });
  EXPECT_EQ(trees, 8);
  EXPECT_FALSE(FindComponent<BlockDummy>());
  const auto provider = layout->GetComponent<SurvivalPooledDungeonSceneProvider>();
  const auto placed = [&](const std::string& name) {
    return provider->itemParent->children().CountIf(
        [&](const Handle<SceneObject>& item) { return item->name().starts_with(name); });
  };
  EXPECT_GT(placed("bush") + placed("fern"), 20);
  EXPECT_GT(placed("torch"), 3) << "torches along the road";

  // Laid with the gorge before the ford, the road runs from the cove to the gorge, back to the ford and on to the
  // harbour: another road over other ground, that still joins every stop.
  FindObject("Road/Gorge")->SetSiblingIndex(FindObject("Road/Ford")->siblingIndex());
  // The first dungeon is taken down before the stops are laid in their new order, so nothing of
  // the old road is left to be counted.
  layout->DestroyDungeon();
  layout->Build();
  EXPECT_THAT(road().ToList(), testing::UnorderedElementsAre("Cove-Gorge", "Gorge-Ford", "Ford-Harbour"));
  // One corridor cell on ground that the first road did not use is enough to show that the road
  // was laid anew.
  EXPECT_TRUE(corridors().ToList().Any([&](GridPoint point) { return !laid.Contains(point); }));
}

TEST_F(IslandTest, TheRegionsOfAHandLaidIslandKeepToTheirLimits) {
  Land("test_coves", 0);
  EXPECT_EQ(EntitiesOfRow("rock").count(), 7);
  // The total includes the 7 rocks, so the other regions together must give exactly 18.
  EXPECT_EQ(Resources(), 7 + 18);
  EXPECT_FALSE(FindComponent<BlockDummy>());
  // A complete path between the two points shows that what grew in the regions does not cut the
  // island in two.
  EXPECT_FALSE(Navigation::FindPath({-18, 0, 12}, {18, 0, 6}).partial);
}

}  // namespace

}  // namespace tide
