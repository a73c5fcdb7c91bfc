/*
 * Builds a grid layout step by step: cells are placed, corridors join them, and doors, heights and
 * stairs follow. `BeginLayout` has to run first, because the later steps read the config, the
 * model and the generators that it sets. The steps share the model's cells and doors, and they
 * find cells by point through its lookups. A step that moves or removes cells leaves those lookups
 * stale until they are rebuilt, so the order of the steps matters.
 */
#include "game/mapgen/layout/layout_builder.h"

#include "game/mapgen/layout/layout_host.h"
#include "game/mapgen/layout/room_graph.h"

namespace tide {

REFLECT(LayoutBuilder) {}

// With no config or no model it still clears the markers and ids, but stops before it reseeds, and
// `isLayoutBuilt` stays false.
void LayoutBuilder::BeginLayout(Handle<LayoutConfig> config, Handle<LayoutModel> model) {
  config_ = config;
  model_ = model;
  markers.clear();
  layoutMarkerCount_.reset();
  lastCellId_ = 0;
  isLayoutBuilt_ = config && model;
  if (!isLayoutBuilt_) return;
  Reseed(config->Seed);
  model->config = config;
}

// Both generators start from the same state and then advance apart, so extra Gaussian draws do not
// shift the uniform ones.
void LayoutBuilder::Reseed(uint32_t seed) { nrandom = random = LayoutRandom(seed); }

bool LayoutBuilder::IsBound(const LayoutVolume& volume) const {
  return volume.dungeon && volume.dungeon->object() == object();
}

// Ids start at 1 in each build. With a threshold of 16, a 4 by 4 cell becomes a room, while 3 by 5
// gives 15 and stays `Unknown`.
Ref<LayoutCell> LayoutBuilder::BuildCell(const CellRect& bounds, std::optional<LayoutCellType> type) {
  const bool isLarge = bounds.Width() * bounds.Length() >= config_->RoomAreaThreshold;
  const Ref<LayoutCell> cell = MakeRef<LayoutCell>();
  cell->id = ++lastCellId_;
  cell->bounds = bounds;
  cell->cellType = type.value_or(isLarge ? LayoutCellType::Room : LayoutCellType::Unknown);
  return cell;
}

// The size, the angle and the distance are drawn in this order for each cell; another order gives
// another layout for the same seed.
void LayoutBuilder::BuildCellsWithSeparation() {
  for (int i = 0; i < config_->NumCells; ++i) {
    const GridPoint size = GenerateCellSize();
    const float angle = random.NextUniform() * 2 * kPi;
    float distance = random.NextUniform() * config_->InitialRoomRadius;
    CellRect bounds;
    // Pushed outwards until it is clear of the others.
    do {
      bounds =
          CellRect::Centered({RoundToInt(std::cos(angle) * distance), 0, RoundToInt(std::sin(angle) * distance)}, size);
      distance += 1;
    } while (model_->cells.Any([&](const Ref<LayoutCell>& cell) { return cell->bounds.Intersects(bounds); }));
    model_->AddCell(BuildCell(bounds));
  }
}

// Moves the layout by whole grid cells: an object at x = 7 with cells 3 wide shifts it by 2. The
// lookups are not rebuilt here; `ConnectCorridors` does that before it reads them.
void LayoutBuilder::ApplyBaseOffset() {
  const auto along = [this](int axis) { return RoundToInt(position()[axis] / gridCellSize()[axis]); };
  const GridPoint offset{along(0), along(1), along(2)};
  for (const Ref<LayoutCell>& cell : model_->cells) cell->bounds.location = cell->bounds.location + offset;
}

// The walk starts at the first room and follows fixed connections, so it counts on them to link
// the rooms together. `Unknown` cells go only after carving, since a corridor that crosses one
// turns it into floor.
void LayoutBuilder::ConnectCorridors() {
  model_->RebuildLookups();
  const LayoutCells rooms = model_->Rooms();
  Set<int> carved;
  if (!rooms.empty()) CarveFrom(*rooms.front(), carved);
  model_->cells.RemoveAll([](const Ref<LayoutCell>& cell) { return cell->cellType == LayoutCellType::Unknown; });
}

void LayoutBuilder::CarveFrom(const LayoutCell& room, Set<int>& carved) {
  for (int id : room.fixedRoomConnections) {
    // Both orders of the pair are marked before the walk goes deeper. That keeps the way back from
    // carving the corridor again, and ends the walk in loops.
    if (!carved.Add(RoomPairKey(room.id, id))) continue;
    carved.Add(RoomPairKey(id, room.id));
    const Ref<LayoutCell> next = model_->GetCell(id);
    CarveCorridor(room, *next);
    CarveFrom(*next, carved);
  }
}

void LayoutBuilder::CarveCorridor(const LayoutCell& roomA, const LayoutCell& roomB) {
  const List<GridPoint> path = FindConnectionPath(roomA, roomB);
  // The middle lane goes first and alone registers doors. The padding then takes only points that
  // no cell covers; a padding of 1 tries the 8 points around each path point.
  for (GridPoint point : path) RegisterCorridorCell(point.x, point.z, roomA.id, roomB.id, true);
  for (GridPoint point : path) {
    for (GridPoint lane : CellRect::OfPoint(point).Surroundings(config_->CorridorPadding)) {
      if (model_->Lookup(lane).cellId == Marker::kNoCell)
        RegisterCorridorCell(lane.x, lane.z, roomA.id, roomB.id, false);
    }
  }
}

List<GridPoint> LayoutBuilder::FindConnectionPath(const LayoutCell& roomA, const LayoutCell& roomB) {
  return RoomGraph::PointsAlong(RoomGraph::Route(*model_, roomA, roomB)).Where([this](GridPoint point) {
    // Points inside any room are left out, also in rooms that the route merely passes through.
    return model_->TypeAt(point) != LayoutCellType::Room;
  });
}

int LayoutBuilder::RegisterCorridorCell(int cellX, int cellZ, int roomA, int roomB, bool canRegisterDoors) {
  const GridPoint point{cellX, 0, cellZ};
  const LayoutCells rooms{model_->GetCell(roomA), model_->GetCell(roomB)};
  if (rooms.Any([&](const Ref<LayoutCell>& room) { return room->bounds.Contains(point); })) return -1;

  Ref<LayoutCell> cell = model_->GetCell(model_->Lookup(point).cellId);
  if (!cell) model_->AddCell(cell = BuildCell(CellRect::OfPoint(point), LayoutCellType::CorridorPadding));
  // The whole cell becomes corridor, not just this point, so the corridor widens to the cell's
  // full rectangle. A point without a cell gets a new one of a single tile instead.
  if (cell->cellType == LayoutCellType::Unknown) cell->cellType = LayoutCellType::Corridor;
  if (canRegisterDoors) {
    for (const Ref<LayoutCell>& room : rooms) RegisterDoors(point, *room);
  }
  return cell->id;
}

void LayoutBuilder::RegisterDoors(GridPoint corridorPoint, const LayoutCell& room) {
  for (GridPoint side : kGridSides) {
    // The room's tile comes first and the corridor's second; `RemoveRedundantDoors` relies on that
    // order.
    if (room.bounds.Contains(corridorPoint + side)) model_->doors.Add({{corridorPoint + side, corridorPoint}, room.id});
  }
}

// Negated cells go first, so that no neighbour, height or stair is worked out for them.
void LayoutBuilder::FinishLayout() {
  RemoveNegatedCells();
  FindAdjacentCells();
  AssignHeights();
  RemoveRedundantDoors();
}

void LayoutBuilder::RemoveNegatedCells() {
  for (const Handle<NegationVolume>& volume : BoundVolumes<NegationVolume>()) {
    const CellRect negated = volume->GridBounds(gridCellSize());
    // Overlap at a single tile removes the whole cell, but user-defined cells stay.
    model_->cells.RemoveAll(
        [&](const Ref<LayoutCell>& cell) { return !cell->userDefined && cell->bounds.Intersects(negated); });
  }
  model_->RebuildLookups();
}

void LayoutBuilder::FindAdjacentCells() {
  for (const Ref<LayoutCell>& cell : model_->cells) {
    for (GridPoint point : cell->bounds.BorderPoints()) {
      for (GridPoint side : kGridSides) {
        // Only side neighbours count, not diagonal ones. Each cell adds just its own neighbours;
        // the other direction comes from the neighbour's turn.
        const int id = model_->Lookup(point + side).cellId;
        if (id != Marker::kNoCell && id != cell->id) cell->adjacentCells.Add(id);
      }
    }
  }
}

void LayoutBuilder::AssignHeights() {
  // A generator of its own keeps the height draws from shifting the other two. User-defined rooms
  // take no draw.
  LayoutRandom heights(config_->Seed);
  for (const Ref<LayoutCell>& room : model_->Rooms()) {
    if (room->userDefined || !heights.Chance(config_->HeightVariationProbability)) continue;
    room->bounds.location.y += heights.Chance(0.5f) ? 1 : -1;
  }
  for (LayoutDoor& door : model_->doors) {
    const auto cellAt = [this](GridPoint tile) { return model_->GetCell(model_->Lookup(tile).cellId); };
    if (!cellAt(door.adjacentTiles[0]) || !cellAt(door.adjacentTiles[1])) continue;
    for (GridPoint& tile : door.adjacentTiles) tile.y = cellAt(tile)->bounds.location.y;
    // For a room at height 1 beside a corridor at 0, the foot is the corridor's tile, and the
    // stair is stored under the corridor's id. Equal heights need no stair.
    const auto [foot, top] = std::ranges::minmax(door.adjacentTiles, {}, &GridPoint::y);
    if (foot.y != top.y) model_->stairs[cellAt(foot)->id].Add({foot, top});
  }
}

void LayoutBuilder::RemoveRedundantDoors() {
  List<LayoutDoor> kept;
  for (const LayoutDoor& door : model_->doors) {
    // Of doors to one room on neighbouring tiles, the first is kept. With tiles at x = 4, 5 and 6,
    // the one at 5 is dropped for 4, and 6 stays because its vicinity reaches only to 5.
    const CellRect vicinity = CellRect::OfPoint(door.adjacentTiles[0]).Expanded(1);
    const bool leadsSomewhere = model_->GetCell(door.roomId) && IsFloor(model_->TypeAt(door.adjacentTiles[1]));
    const bool isDoubled = kept.Any([&](const LayoutDoor& other) {
      return other.roomId == door.roomId && vicinity.Contains(other.adjacentTiles[0]);
    });
    if (leadsSomewhere && !isDoubled) kept.Add(door);
  }
  model_->doors = std::move(kept);
  model_->RebuildLookups();
}

}  // namespace tide
