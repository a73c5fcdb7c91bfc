#pragma once

#include "game/mapgen/builder/survival_dungeon_config.h"
#include "game/mapgen/builder/survival_dungeon_model.h"
#include "game/mapgen/layout/layout_builder.h"

namespace tide {

/// Lays out an island: its cells, their connections and their padding. It also places markers for the emitters.
class SurvivalDungeonBuilder : public LayoutBuilder {
  REFLECTED(SurvivalDungeonBuilder, LayoutBuilder)

 public:
  void BuildDungeon(Handle<LayoutConfig> config, Handle<LayoutModel> model) override;
  /// Outlines the cells for one frame, if `drawDebugOverlay` is set.
  void DebugDraw() override;

  /// Keeps the rooms less deep than that from one end of the island, and one room at that depth.
  void RemoveRoomOverDepth(int maxRoomDepth);
  /// A band of `step` rings around the rectangle, with rounded corners, wherever there is sea beyond it.
  List<GridPoint> GetRoundPoints(const CellRect& rectangle, float shiftP, int step) const;

  /// A cell that several connections share belongs to the first.
  void AddPathCorridorCellRecord(int roomA, int roomB, int corridorCellId);
  List<int> GetPathCorridorCellIds(int roomA, int roomB) const;
  bool IsPathCorridorCell(int corridorCellId) const { return recordedPathCorridorCell.Contains(corridorCellId); }
  List<int> GetCellPaddingIds(int cellId) const { return cellPaddingRecord.Get(cellId); }

  int GetRandomInt(int count) { return random.NextIndex(count); }
  /// Without the upper end.
  int GetRandomInt(int min, int max) { return max < min ? min : min + GetRandomInt(max - min); }
  float GetRandomFloat() { return random.NextUniform(); }
  LayoutRandom& GetRandom() { return random; }

  void EmitMarkerCenterPivot(const std::string& name, GridPoint point, int cellId, Quat rotation = {},
                             Vec3 scale = Vec3::one, Vec3 offset = kCenterPivot);
  void EmitRectangleMarker(const LayoutCell& cell, const std::string& name);
  void EmitRectangleMarker(const CellRect& rectangle, const std::string& name, int cellId);
  void EmitRectangleCenterMarker(const LayoutCell& cell, const std::string& name);
  void EmitMarkerInHash(const PointSet& points, const std::string& name, int cellId = Marker::kNoCell);
  void EmitMarkerInHash(const GroundPointSet& points, const std::string& name, int cellId = Marker::kNoCell);
  /// These put each marker in a random quarter of its point, and answer the points that they used.
  PointSet RandomEmitMarkersInPoints(const PointSet& points, const std::string& marker, int count, int cellId);
  PointSet RandomEmitConnectedMarkersInPoints(const PointSet& points, const std::string& marker, int count,
                                              int maxConnectCount, int cellId);

  /// Binds every volume of the scene to this host.
  bool autoFindUserDefinedVolume = true;
  /// A bit for each `LayoutCellType` to outline.
  int debugDrawCellFlag = 0;
  float debugDrawOpacity = 0.1f;
  bool drawDebugOverlay = false;
  Color roomColor = Color::white;
  Color corridorColor = Color::white;
  Color paddingColor = Color::white;
  Color blockColor = Color::white;
  bool debugDrawDoor = false;
  bool drawAdjacentCell = false;
  bool drawCellConnection = false;
  bool drawCellConnectionPoint = false;
  Handle<SurvivalDungeonModel> dungeonModel;
  Handle<SurvivalDungeonConfig> survivalDungeonConfig;
  float edgeMessyProbability = 0.5f;
  float centerMessyProbability = 0.3f;
  Map<int, Handle<PlatformVolume>> userDefinedPlatformVolumeLookup;
  bool usePreGeneratedCells = false;
  LayoutCells PreGeneratedCells;
  /// Markers are then drawn from a seed of their own, so one layout can be furnished in many ways.
  bool useResDecoRandomSeed = false;
  int resDecoRandomSeed = 0;
  /// -1 unless the rooms were trimmed by depth.
  int startCellId = -1;
  /// By `RoomPairKey`.
  Map<int, List<int>> pathCorridorCellRecord;
  Set<int> recordedPathCorridorCell;
  Map<int, List<int>> cellPaddingRecord;
  List<GridPoint> connectionPathPoints;

 protected:
  void OnFrame() override { DebugDraw(); }
  void BuildCellsWithDistribution() override;
  void AddUserDefinedPlatforms() override;
  void AddPlatformVolume(PlatformVolume& platform) override;
  void TriangulateRooms() override;
  List<GridPoint> FindConnectionPath(const LayoutCell& roomA, const LayoutCell& roomB) override;
  int RegisterCorridorCell(int cellX, int cellZ, int roomA, int roomB, bool canRegisterDoors) override;

 private:
  struct Padding {
    float shift = 0;
    int step = 0;
  };

  void GenerateLayout();
  void GenerateCells();
  Ref<LayoutCell> TryFitCell(GridPoint origin, const LayoutCells& fitted);
  void OrientAtRandom(const LayoutCells& cells);
  void BuildCellsForDefense();
  void ConnectRoomsByOrder();
  void AddPaddingRoundCells(bool roomPadding, bool corridorPadding, bool blockPadding);
  /// None for a cell whose volume wants none.
  std::optional<Padding> PaddingOf(const LayoutCell& cell) const;
  PointSet PaddingBand(const LayoutCell& cell, Padding padding) const;
  void AddMessyEdgeMakers();
  void RoughenBorderPoint(const LayoutCell& cell, GridPoint point);
  void EmitInRandomQuarter(const std::string& name, GridPoint point, int cellId);
};

}  // namespace tide
