/*
 * Builds the layout of a survival dungeon: rooms, the links between them, and corridors.
 * BuildDungeon resets the state of the last run, then takes prepared cells or lets GenerateLayout
 * make them. There, rooms come first, then the user's platforms, then links and their spanning
 * tree, then the cut by depth, and only then corridors and padding, since each step works on the
 * cells and links that the earlier ones left. While corridors are laid, the overrides record which
 * cells and path points belong to them.
 */
#include "game/mapgen/builder/survival_dungeon_builder.h"

#include "game/mapgen/layout/layout_host.h"
#include "game/mapgen/layout/room_graph.h"
#include "game/mapgen/regions/survival_map_region.h"

namespace tide {

REFLECT(SurvivalDungeonBuilder) {
  FIELD(autoFindUserDefinedVolume);
  FIELD(debugDrawCellFlag);
  FIELD(debugDrawOpacity);
  FIELD(drawDebugOverlay);
  FIELD(roomColor);
  FIELD(corridorColor);
  FIELD(paddingColor);
  FIELD(blockColor);
  FIELD(debugDrawDoor);
  FIELD(drawAdjacentCell);
  FIELD(drawCellConnection);
  FIELD(drawCellConnectionPoint);
  FIELD(edgeMessyProbability);
  FIELD(centerMessyProbability);
}

namespace {

constexpr int kAttemptsPerOrigin = 10;

void Chain(const LayoutCells& rooms) {
  for (int i = 1; i < rooms.count(); ++i) rooms[i - 1]->Connect(*rooms[i]);
}

void KeepOnly(Set<int>& ids, const LayoutModel& model) {
  // Walks a copy of the ids, because the set shrinks during the loop.
  for (int id : ids.ToList()) {
    if (!model.GetCell(id)) ids.Remove(id);
  }
}

}  // namespace

void SurvivalDungeonBuilder::BuildDungeon(Handle<LayoutConfig> config, Handle<LayoutModel> model) {
  dungeonModel = model.As<SurvivalDungeonModel>();
  survivalDungeonConfig = config.As<SurvivalDungeonConfig>();
  userDefinedPlatformVolumeLookup.clear();
  cellPaddingRecord.clear();
  connectionPathPoints.clear();
  // -1 means that no start has been chosen; RemoveRoomOverDepth sets it.
  startCellId = -1;
  BeginLayout(survivalDungeonConfig, dungeonModel);
  if (!dungeonModel) return Log::Error("Invalid dungeon model type provided to grid based dungeon builder");
  if (!survivalDungeonConfig) return Log::Error("Invalid dungeon config type provided to grid based dungeon builder");

  if (usePreGeneratedCells) {
    dungeonModel->cells = PreGeneratedCells;
    dungeonModel->RebuildLookups();
  } else {
    GenerateLayout();
  }
  AddMessyEdgeMakers();
  // Reseeding after the layout lets later draws repeat for the same decoration seed, however many
  // draws the layout used.
  if (useResDecoRandomSeed) Reseed(resDecoRandomSeed);
}

void SurvivalDungeonBuilder::GenerateLayout() {
  const SurvivalDungeonConfig& config = *survivalDungeonConfig;
  if (config.autoBuildCell) GenerateCells();
  ApplyBaseOffset();
  AddUserDefinedPlatforms();

  // Defense rooms were already linked to their parents as they were built.
  if (config.GenerateMode() != CellGenerateMode::Defense) {
    config.manuallyOrderConnection ? ConnectRoomsByOrder() : TriangulateRooms();
  }
  RoomGraph::BuildSpanningTree(*dungeonModel);
  // Rooms are dropped before the corridors are laid, so that none is laid to a room that goes
  // away.
  if (config.countMaxRoomDepth && config.maxRoomDepth >= 1) RemoveRoomOverDepth(config.maxRoomDepth);
  if (config.autoConnectCorridors) {
    pathCorridorCellRecord.clear();
    // Has to be cleared along with the record: a leftover id would count as recorded already and
    // be missing from the new one.
    recordedPathCorridorCell.clear();
    ConnectCorridors();
  }

  dungeonModel->RebuildLookups();
  if (config.addCellPadding) {
    AddPaddingRoundCells(config.addRoomPadding, config.addCorridorPadding, config.addBlockPadding);
  }
  FinishLayout();
}

void SurvivalDungeonBuilder::GenerateCells() {
  switch (survivalDungeonConfig->GenerateMode()) {
    case CellGenerateMode::Defense: return BuildCellsForDefense();
    case CellGenerateMode::Separation: return BuildCellsWithSeparation();
    case CellGenerateMode::FastDistribution: return BuildCellsWithDistribution();
  }
}

void SurvivalDungeonBuilder::BuildCellsWithDistribution() {
  const SurvivalDungeonConfig& config = *survivalDungeonConfig;
  const int halfWidth = config.CellDistributionWidth / 2, halfLength = config.CellDistributionLength / 2;
  LayoutCells cells;
  // Both ends are included, so a width of 10 tries x from -5 to 5, which is 11 columns.
  for (int x = -halfWidth; x <= halfWidth; ++x) {
    for (int z = -halfLength; z <= halfLength; ++z) {
      if (const Ref<LayoutCell> cell = TryFitCell({x, 0, z}, cells)) cells.Add(cell);
    }
  }
  // Thinning out after the full scan, instead of stopping at NumCells, keeps rooms from crowding
  // at the low x side where the scan begins.
  if (!config.ignoreNumCell) random.ThinOut(cells, config.NumCells);
  OrientAtRandom(cells);
  dungeonModel->cells = cells;
  dungeonModel->RebuildLookups();
}

// Tries up to ten random offsets and sizes around the origin, and gives none if each of them
// fails. The offset's reach comes from a size draw of its own, separate from the size of the room.
Ref<LayoutCell> SurvivalDungeonBuilder::TryFitCell(GridPoint origin, const LayoutCells& fitted) {
  for (int attempt = 0; attempt < kAttemptsPerOrigin; ++attempt) {
    const GridPoint reach = Halved(GenerateCellSize());
    const int offsetX = RoundToInt(GetRandomFloat() * reach.x);
    const int offsetZ = RoundToInt(GetRandomFloat() * reach.z);
    const CellRect bounds{origin + GridPoint{offsetX, 0, offsetZ}, GenerateCellSize()};
    // Only the test uses the widened box, which keeps a gap for paths between rooms; the room
    // itself is built at its plain size.
    const CellRect cleared = bounds.Expanded(survivalDungeonConfig->maxCellPathLength);
    if (!SurvivalDungeonConfig::CellBoundsContainsPoint(cleared, fitted)) return BuildCell(bounds);
  }
  return nullptr;
}

void SurvivalDungeonBuilder::OrientAtRandom(const LayoutCells& cells) {
  const SurvivalDungeonConfig& config = *survivalDungeonConfig;
  // Drawn once for all cells, so that the layout turns as a whole. An option that is off uses up
  // no draw, so switching one on changes the random sequence after it.
  const int turns = config.randomRotateLayout ? GetRandomInt(4) : 0;
  const bool mirrorX = config.randomFlipXLayout && GetRandomFloat() > 0.5f;
  const bool mirrorZ = config.randomFlipYLayout && GetRandomFloat() > 0.5f;
  for (const Ref<LayoutCell>& cell : cells) {
    cell->bounds = cell->bounds.Rotated(turns);
    if (mirrorX) cell->bounds.location.x *= -1;
    if (mirrorZ) cell->bounds.location.z *= -1;
  }
}

// Grows a tree of rooms from one at the origin. A parent keeps getting neighbours until a drawn
// size fits nowhere beside it; it then leaves the frontier and another is picked at random. The
// result can have fewer than NumCells rooms if the frontier runs empty.
void SurvivalDungeonBuilder::BuildCellsForDefense() {
  const SurvivalDungeonConfig& config = *survivalDungeonConfig;
  LayoutCells cells{BuildCell(CellRect::Centered({}, config.GenerateDefenseCellSize(random)))};
  LayoutCells frontier = cells;
  int index = 0;
  while (cells.count() < config.NumCells && !frontier.empty()) {
    const Ref<LayoutCell> parent = frontier[index];
    const GridPoint size = config.GenerateSpawnCellSize(random);
    const List<GridPoint> centers = config.GetFasibleNeighborCellCenters({{}, size}, parent->bounds, cells, random);
    if (centers.empty()) {
      frontier.RemoveAt(index);
      index = GetRandomInt(frontier.count());
      continue;
    }
    cells.Add(BuildCell(CellRect::Centered(random.Pick(centers), size)));
    // These links replace the connection step, which GenerateLayout leaves out for this mode.
    parent->Connect(*cells.back());
    frontier.Add(cells.back());
  }
  dungeonModel->cells = cells;
  dungeonModel->RebuildLookups();
}

void SurvivalDungeonBuilder::AddUserDefinedPlatforms() {
  for (GridPoint point : dungeonModel->paintedCells) {
    dungeonModel->AddCell(BuildCell(CellRect::OfPoint(point), LayoutCellType::Corridor));
    dungeonModel->cells.back()->userDefined = true;
  }
  const Handle<LayoutHost> host = GetComponent<LayoutHost>();
  if (!host) return;

  List<Handle<LayoutVolume>> volumes = FindComponents<LayoutVolume>();
  // The order matters, because a later platform removes earlier cells that it overlaps. Sorting
  // ties it to the siblings' order in the scene.
  volumes.SortBy([](Handle<LayoutVolume> volume) { return volume->object()->siblingIndex(); });
  for (const Handle<LayoutVolume>& volume : volumes) {
    // Binding comes before the IsBound test below, so that volumes found this way can pass it.
    if (autoFindUserDefinedVolume) volume->dungeon = host;
    const Handle<PlatformVolume> platform = volume.As<PlatformVolume>();
    if (platform && IsBound(*platform)) AddPlatformVolume(*platform);
  }
  dungeonModel->RebuildLookups();
}

void SurvivalDungeonBuilder::AddPlatformVolume(PlatformVolume& platform) {
  const Ref<LayoutCell> cell = BuildCell(platform.GridBounds(gridCellSize()), platform.cellType);
  cell->userDefined = true;
  // Blocks neither remove other cells nor are removed by them. The removal runs before the new
  // cell is added, which would otherwise match its own bounds and vanish.
  if (cell->cellType != LayoutCellType::Block) {
    dungeonModel->cells.RemoveAll([&](const Ref<LayoutCell>& other) {
      return other->cellType != LayoutCellType::Block && other->bounds.Intersects(cell->bounds);
    });
  }
  dungeonModel->cells.Add(cell);
  if (const auto region = platform.GetComponent<SurvivalMapRegion>()) region->SetCellId(cell->id);
  userDefinedPlatformVolumeLookup[cell->id] = &platform;
}

// Links rooms whose centers share a triangle edge. Fewer than three rooms are simply chained. If
// there is no triangle, as when all centers lie on one line, the rooms form a ring in list order.
void SurvivalDungeonBuilder::TriangulateRooms() {
  const LayoutCells rooms = dungeonModel->Rooms();
  if (rooms.count() < 3) return Chain(rooms);
  const auto triangles = RoomGraph::Triangulate(
      rooms.Select([](const Ref<LayoutCell>& room) { return ToVec3(room->bounds.Center()).xz(); }));
  // Naming the first room again at the end closes the triangle.
  for (const auto& [a, b, c] : triangles) Chain({rooms[a], rooms[b], rooms[c], rooms[a]});
  if (triangles.empty()) {
    Chain(rooms);
    rooms.back()->Connect(*rooms.front());
  }
}

void SurvivalDungeonBuilder::ConnectRoomsByOrder() {
  LayoutCells rooms = dungeonModel->Rooms();
  rooms.SortBy([](const Ref<LayoutCell>& room) { return room->id; });
  Chain(rooms);
}

// Keeps the rooms nearer to the start than maxRoomDepth, and a single one at exactly that depth.
// With layers of 1, 2, 3, 3 and 1 rooms and a limit of 3, it keeps 1 + 2 + 3 + 1 = 7. The start is
// recorded even when the layout is too shallow to cut.
void SurvivalDungeonBuilder::RemoveRoomOverDepth(int maxRoomDepth) {
  const LayoutCells ends = RoomGraph::FindFurthestRooms(*dungeonModel);
  if (ends.empty()) return;
  startCellId = ends.front()->id;
  const List<LayoutCells> layers = RoomGraph::RoomsByDistance(*dungeonModel, ends.front());
  if (layers.count() - 1 < maxRoomDepth) return;

  LayoutCells kept;
  for (int depth = 0; depth < maxRoomDepth; ++depth) kept.AddRange(layers[depth]);
  const LayoutCells& deepest = layers[maxRoomDepth];
  kept.Add(deepest.count() < 2 ? deepest.front() : random.Pick(deepest));
  dungeonModel->cells = kept;
  // The lookups must be fresh before KeepOnly asks the model which rooms still exist; links to
  // dropped rooms would otherwise remain.
  dungeonModel->RebuildLookups();
  for (const Ref<LayoutCell>& room : dungeonModel->Rooms()) {
    KeepOnly(room->connectedRooms, *dungeonModel);
    KeepOnly(room->fixedRoomConnections, *dungeonModel);
  }
}

// Collects the points of all paths in one list, in the order in which they are found.
List<GridPoint> SurvivalDungeonBuilder::FindConnectionPath(const LayoutCell& roomA, const LayoutCell& roomB) {
  List<GridPoint> path = Super::FindConnectionPath(roomA, roomB);
  connectionPathPoints.AddRange(path);
  return path;
}

int SurvivalDungeonBuilder::RegisterCorridorCell(int cellX, int cellZ, int roomA, int roomB, bool canRegisterDoors) {
  const int id = Super::RegisterCorridorCell(cellX, cellZ, roomA, roomB, canRegisterDoors);
  if (id != -1) AddPathCorridorCellRecord(roomA, roomB, id);
  return id;
}

void SurvivalDungeonBuilder::AddPathCorridorCellRecord(int roomA, int roomB, int corridorCellId) {
  // A corridor cell belongs to the first pair of rooms that registers it. If the path from 1 to 2
  // takes cell 40 and the path from 1 to 3 crosses it later, only the first pair lists it.
  if (recordedPathCorridorCell.Add(corridorCellId))
    pathCorridorCellRecord[RoomPairKey(roomA, roomB)].Add(corridorCellId);
}

List<int> SurvivalDungeonBuilder::GetPathCorridorCellIds(int roomA, int roomB) const {
  // Cells are filed under the direction in which the path was laid, so both orders of the pair are
  // looked up.
  List<int> ids = pathCorridorCellRecord.Get(RoomPairKey(roomA, roomB));
  ids.AddRange(pathCorridorCellRecord.Get(RoomPairKey(roomB, roomA)));
  return ids;
}

}  // namespace tide
