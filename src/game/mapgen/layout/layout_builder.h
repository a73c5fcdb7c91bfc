#pragma once

#include "game/mapgen/layout/layout_model.h"
#include "game/mapgen/layout/layout_volume.h"
#include "game/mapgen/layout/marker.h"

namespace tide {

/// Lays out rooms and corridors on a grid, and marks floors, walls, fences, doors and stairs. It supplies the steps;
/// a subclass says in `BuildDungeon` which of them run.
class LayoutBuilder : public Component {
  REFLECTED(LayoutBuilder, Component)

 public:
  /// The middle of a grid cell, from its corner.
  static constexpr Vec3 kCenterPivot{0.5f, 0, 0.5f};

  /// Either may be none, which is the subclass's to report.
  virtual void BuildDungeon(Handle<LayoutConfig> config, Handle<LayoutModel> model) = 0;
  virtual void DebugDraw() {}
  /// The standard markers, after those that the layout itself made. Those of an earlier emission are dropped.
  virtual void EmitMarkers();

  bool isLayoutBuilt() const { return isLayoutBuilt_; }
  Handle<LayoutModel> model() const { return model_; }
  Vec3 gridCellSize() const { return config_->GridCellSize; }
  Vec3 WorldPosition(GridPoint point, Vec3 offset = kCenterPivot) const;
  void EmitMarker(std::string name, const Placement& transform, GridPoint point, int cellId,
                  Ref<MarkerMetadata> metadata = nullptr);

  List<Marker> markers;

 protected:
  /// Starts a build: fresh generators, ids and markers.
  void BeginLayout(Handle<LayoutConfig> config, Handle<LayoutModel> model);
  void Reseed(uint32_t seed);
  /// With the next id. Without a type, it is a room if it is large enough.
  Ref<LayoutCell> BuildCell(const CellRect& bounds, std::optional<LayoutCellType> type = {});
  GridPoint GenerateCellSize() { return config_->GenerateCellSize(nrandom, random); }

  void BuildCellsWithSeparation();
  virtual void BuildCellsWithDistribution() = 0;
  void ApplyBaseOffset();
  virtual void AddUserDefinedPlatforms() = 0;
  virtual void AddPlatformVolume(PlatformVolume& platform) = 0;
  virtual void TriangulateRooms() = 0;
  /// Carves a corridor for each fixed connection, and drops the cells that are still `Unknown`.
  void ConnectCorridors();
  virtual List<GridPoint> FindConnectionPath(const LayoutCell& roomA, const LayoutCell& roomB);
  /// The id of the cell that now covers the point; -1 inside either room.
  virtual int RegisterCorridorCell(int cellX, int cellZ, int roomA, int roomB, bool canRegisterDoors);
  /// Negation volumes, adjacency, heights, stairs and doors.
  void FinishLayout();

  /// Those of the scene that are bound to the host on this object.
  template <class Volume>
  List<Handle<Volume>> BoundVolumes() const {
    return FindComponents<Volume>().Where([this](Handle<Volume> volume) { return IsBound(*volume); });
  }
  bool IsBound(const LayoutVolume& volume) const;

  /// For Gaussian draws, and for all others.
  LayoutRandom nrandom;
  LayoutRandom random;

 private:
  void CarveFrom(const LayoutCell& room, Set<int>& carved);
  void CarveCorridor(const LayoutCell& roomA, const LayoutCell& roomB);
  void RegisterDoors(GridPoint corridorPoint, const LayoutCell& room);
  void RemoveNegatedCells();
  void FindAdjacentCells();
  void AssignHeights();
  void RemoveRedundantDoors();
  void EmitSideMarker(const LayoutCell& cell, GridPoint point, GridPoint side);
  void RemoveOverlappingMarkers();
  void ApplyMarkerReplacements();

  Handle<LayoutConfig> config_;
  Handle<LayoutModel> model_;
  int lastCellId_ = 0;
  bool isLayoutBuilt_ = false;
  std::optional<int> layoutMarkerCount_;
};

/// The key of an ordered pair of rooms.
constexpr int RoomPairKey(int roomA, int roomB) { return (roomA << 16) + roomB; }

/// The steps to a point's side neighbours: left, right, forward, back.
inline constexpr GridPoint kGridLeft{-1, 0, 0}, kGridRight{1, 0, 0}, kGridForward{0, 0, 1}, kGridBack{0, 0, -1};
inline constexpr std::array kGridSides{kGridLeft, kGridRight, kGridForward, kGridBack};

}  // namespace tide
