#pragma once

#include "game/core/singleton.h"
#include "game/data/stages/survival_zone_data.h"
#include "game/mapgen/layout/layout_random.h"
#include "game/mapgen/marker_point_data.h"
#include "game/mapgen/random_map_pre_gen_set.h"

namespace tide {

class LayoutHost;
class LayoutModel;
class MapLocation;
class PathFindingBlockSpawnRecorder;
class Pathfinder;
class RandomMapConfig;
class StageConfig;
class StageSettings;
class SurvivalDungeon;
class SurvivalDungeonConfig;
class SurvivalDungeonEventListener;
class SurvivalDungeonModel;
class SurvivalPooledDungeonSceneProvider;

/// Generates the island of a random stage. The same seed gives the same island, which is how a stage is resumed.
class RandomMapGenerationManager : public Singleton<RandomMapGenerationManager> {
  REFLECTED(RandomMapGenerationManager, Singleton<RandomMapGenerationManager>)

 public:
  static constexpr const char* PreGenSettingsPath = "RandomMap/PreGenData/";
  static constexpr const char* mapPathSaveFolder = "/MapPathData/";

  /// From one of the row's stored sets if it has any, and otherwise from the seed.
  void StartGenerate(Ref<StageConfig> stage, bool isNewGame, int randomSeed);
  void StartGenerate(bool isNewGame, int randomSeed, Ref<StageConfig> sConfig, Ref<RandomMapConfig> rMapConfig);
  /// A `randomResDeco` above 0 seeds the resources and decorations.
  void StartGenerate(bool isNewGame, Ref<StageConfig> sConfig, Ref<RandomMapConfig> rMapConfig,
                     Ref<RandomMapPreGenSet> set, int randomResDeco);
  /// The same for a new game.
  void StartGenerate(Ref<StageConfig> sConfig, Ref<RandomMapConfig> rMapConfig, Ref<RandomMapPreGenSet> set,
                     int randomResDeco);
  void SetDungeon(Handle<SurvivalDungeon> host);

  void LoadPreGenSettings();
  /// None if there is no such set.
  static Ref<RandomMapPreGenSet> LoadPreGenSet(const std::string& fileName);
  /// The island as it stands, to be stored. None, after an error line, unless it is built and scanned.
  Ref<RandomMapPreGenSet> GetCurrentSetData() const;

  void FindMapLocations();
  void AddMapLocation(MapLocation& mapLocation);
  /// Where the stage's triggers spawn something.
  static Set<int> FindMapLocationIds(const StageSettings& stageSettings);
  void SetNextMapLocationPosition(const LayoutCell& cell);
  /// Moves the location whose id is that depth, if the scene has one.
  void SetMapLocationPosition(int depth_id, const CellRect& bounds);

  /// None beyond the last zone.
  const SurvivalZoneData* GetZoneData(int depth) const;
  List<MarkerPointData> GetEntityMarkers(int level, LayoutRandom& random) const;
  std::string GetBaseLevelName() const;
  Bounds GetPathFindingBounds() const;
  Bounds GetMapBounds() const;

  /// Loads the navigation mesh from its cache file, or scans it and writes that file.
  void ScanPathFinding();
  void ClearAllBlock();

  /// The random-map row that the stage names, or else the stage's own id.
  static std::string GetRandomMapId(const StageConfig& stage);
  static std::string CreateMD5(const std::string& text) { return ToUpper(Md5Hex(text)); }
  /// Of the cached navigation mesh of a random-map row and a seed.
  static std::string GetMapPathFileFullPath(const std::string& mapId, int seed);
  static void RemoveMapPathDataFile(const std::string& mapId, int seed);

  Handle<SurvivalDungeon> dungeon;
  Handle<SurvivalDungeonEventListener> eventListener;
  Handle<SurvivalPooledDungeonSceneProvider> sceneProvider;
  Handle<PathFindingBlockSpawnRecorder> pathFindingBlockSpawnRecorder;
  Handle<SceneObject> dungeonItemParent;
  Handle<SceneObject> facilityObjectParent;
  Handle<SceneObject> creatureObjectParent;
  Handle<SceneObject> resourcesObjectParent;
  Handle<SceneObject> mapLocationParent;
  Handle<SurvivalDungeonModel> model;
  Handle<SurvivalDungeonConfig> config;
  Map<int, Handle<MapLocation>> allPresetMapLocations;
  /// The locations that are still to be placed.
  List<int> mapLocationIdList;
  std::string defaultBaseName = "BaseLevel1";
  /// By the depth of their rooms.
  List<SurvivalZoneData> survivalZoneData;
  Ref<StageConfig> stageConfig;
  Ref<RandomMapConfig> randomMapConfig;
  int mapRandomSeed = 0;
  /// Prepares the builder without running it.
  bool skipGenerate = false;
  bool usePreGeneratedData = false;
  bool useResDecoRandomSeed = false;
  int resDecoRandomSeed = 0;
  std::optional<RandomMapPreGenSettings> randomMapPreGenData;
  Ref<RandomMapPreGenSet> preGeneratedData;

 protected:
  void OnWake() override;

 private:
  Ref<RandomMapPreGenSet> ChoosePreGenSet(const RandomMapConfig& map, bool isNewGame, int randomSeed);
  void PrepareHost();
  void RefreshModelAndConfig();
  void ConfigureBuilder();
  void ConfigureForMapType();
  void EventListener_OnPostDungeonBuild(LayoutHost& host, LayoutModel& builtModel);
};

}  // namespace tide
