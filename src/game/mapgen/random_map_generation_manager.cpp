/*
 * Drives a generation run from the stage's settings to a map with a navigation graph. The
 * StartGenerate overloads settle on a stored set or a plain seed and meet in one overload, which
 * prepares the host and builder, writes the config and starts the build. The post-build event
 * leads back here, where locations are moved into rooms and the graph is loaded or scanned. These
 * steps share their choices through member fields, so the flags, the row and the seed must be
 * written before the steps that read them.
 */
#include "game/mapgen/random_map_generation_manager.h"

#include "engine/base/files.h"
#include "engine/nav/pathfinder.h"
#include "game/core/files/file_io.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/random_map_config.h"
#include "game/data/stages/stage_config.h"
#include "game/mapgen/builder/survival_dungeon_builder.h"
#include "game/mapgen/layout/edit_mode.h"
#include "game/mapgen/listeners/layout_listeners.h"
#include "game/mapgen/listeners/spawn_listeners.h"
#include "game/mapgen/survival_dungeon.h"
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/params/entity_action_params.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/world/map/map_location.h"

namespace tide {

REFLECT(RandomMapGenerationManager) {
  FIELD(dungeon);
  FIELD(eventListener);
  FIELD(sceneProvider);
  FIELD(pathFindingBlockSpawnRecorder);
  FIELD(dungeonItemParent);
  FIELD(facilityObjectParent);
  FIELD(creatureObjectParent);
  FIELD(resourcesObjectParent);
  FIELD(mapLocationParent);
  FIELD(defaultBaseName);
  FIELD(survivalZoneData);
  FIELD(skipGenerate);
}

namespace {

/// Empty if there is no such asset, which is no error.
std::string LoadText(const std::string& path) {
  const Ref<TextAsset> asset = Assets::Load<TextAsset>(path);
  return asset ? asset->text : "";
}

// False tells the caller to scan instead. That covers a missing file, one without data, a graph
// that the pathfinder refuses and an Error thrown on the way, so a bad cache does not stop the
// run.
bool LoadCachedGraph(Pathfinder& pathfinder, const std::string& path) {
  if (!FileIO::Exists(path)) return false;
  Log::Info("Load Path Graphs :{}", path);
  try {
    const std::optional<Bytes> graph = FileIO::LoadFileData<Bytes>(path);
    return graph && pathfinder.Load(*graph);
  } catch (const Error& error) {
    Log::Warning("Could not read {}: {}", path, error.what());
    return false;
  }
}

}  // namespace

void RandomMapGenerationManager::OnWake() {
  Super::OnWake();
  FindMapLocations();
}

void RandomMapGenerationManager::StartGenerate(Ref<StageConfig> stage, bool isNewGame, int randomSeed) {
  if (!randomMapPreGenData) LoadPreGenSettings();
  const Ref<RandomMapConfig> map = GameConfigManager::Instance()->randomMapConfig[GetRandomMapId(*stage)];
  // With a set, the layout uses the seed stored in it, and randomSeed is passed on for the
  // resources and decorations alone.
  if (const Ref<RandomMapPreGenSet> set = ChoosePreGenSet(*map, isNewGame, randomSeed)) {
    Log::Info(Format("StartGenerate : UsePreGeneratedData - isNewGame:{0}", isNewGame));
    return StartGenerate(isNewGame, stage, map, set, randomSeed);
  }
  // An earlier run may have left this on, and ConfigureBuilder reads it.
  usePreGeneratedData = false;
  Log::Info(Format("StartGenerate : Can not UsePreGeneratedData - isNewGame:{0}", isNewGame));
  StartGenerate(isNewGame, randomSeed, stage, map);
}

// A row without an entry in the settings gives null, whatever id the stage data holds. A new game
// picks a name only while no id is stored; a resumed game never picks, so it gets the set it was
// started with, or null for an empty id.
Ref<RandomMapPreGenSet> RandomMapGenerationManager::ChoosePreGenSet(const RandomMapConfig& map, bool isNewGame,
                                                                    int randomSeed) {
  const List<std::string>* names = randomMapPreGenData->Find(map.id);
  if (!names) return nullptr;
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  if (isNewGame && stage->mapPreGenId().empty() && !names->empty()) {
    // The remainder keeps the index inside the list: with 3 names, a draw of 14 gives index 2. The
    // choice goes into the stage data, from where the line below reads it back.
    stage->SetMapPreGenId((*names)[LayoutRandom(randomSeed).NextInt() % names->count()]);
  }
  return LoadPreGenSet(stage->mapPreGenId());
}

void RandomMapGenerationManager::StartGenerate(Ref<StageConfig> sConfig, Ref<RandomMapConfig> rMapConfig,
                                               Ref<RandomMapPreGenSet> set, int randomResDeco) {
  StartGenerate(true, sConfig, rMapConfig, set, randomResDeco);
}

void RandomMapGenerationManager::StartGenerate(bool isNewGame, Ref<StageConfig> sConfig,
                                               Ref<RandomMapConfig> rMapConfig, Ref<RandomMapPreGenSet> set,
                                               int randomResDeco) {
  // These fields must be set before the call at the end, because ConfigureBuilder reads them
  // there.
  usePreGeneratedData = true;
  preGeneratedData = set;
  // Zero or a negative value switches the separate seed off. The old number then stays in
  // resDecoRandomSeed, but the flag tells the builder not to use it.
  useResDecoRandomSeed = randomResDeco > 0;
  if (useResDecoRandomSeed) resDecoRandomSeed = randomResDeco;
  StartGenerate(isNewGame, set->randomSeed, sConfig, rMapConfig);
}

// The overloads all end here. The host must exist before the builder can be configured, and the
// config must be complete before Build.
void RandomMapGenerationManager::StartGenerate(bool isNewGame, int randomSeed, Ref<StageConfig> sConfig,
                                               Ref<RandomMapConfig> rMapConfig) {
  FindMapLocations();
  Log::Info("StartGenerate");
  stageConfig = sConfig;
  randomMapConfig = rMapConfig;
  PrepareHost();
  ConfigureBuilder();
  // Leaves before the scene provider, the map type and the seed are written, so those keep their
  // earlier values.
  if (skipGenerate) return;

  sceneProvider->filterEntity = !isNewGame;
  sceneProvider->setupEntity = EditMode::IsPlaying();
  ConfigureForMapType();
  // ScanPathFinding names its cache file by this signed value, so it must be set before the build
  // ends. The config gets the same bits unsigned: -1 becomes 4294967295.
  mapRandomSeed = randomSeed;
  config->Seed = static_cast<uint32_t>(randomSeed);
  dungeon->Build();
}

void RandomMapGenerationManager::PrepareHost() {
  // A host that exists is used again. The post-build handler is added only next to the
  // instantiation, so repeated runs do not subscribe it twice.
  if (dungeon) return RefreshModelAndConfig();
  const std::string& path = randomMapConfig->mapBuilderTemplatePath;
  Log::Info(path);
  // SetDungeon also fills eventListener, which the next line needs.
  SetDungeon(Instantiate(AssetBundleManager::Instance()->LoadTemplate(path))->GetComponent<SurvivalDungeon>());
  eventListener->onPostDungeonBuild.Add(this, &RandomMapGenerationManager::EventListener_OnPostDungeonBuild);
}

// The host must carry a scene provider, since the parents are written to it at once. Set the
// parent fields before this call; later changes to them are not passed on.
void RandomMapGenerationManager::SetDungeon(Handle<SurvivalDungeon> host) {
  dungeon = host;
  RefreshModelAndConfig();
  eventListener = host->GetComponent<SurvivalDungeonEventListener>();
  sceneProvider = host->GetComponent<SurvivalPooledDungeonSceneProvider>();
  pathFindingBlockSpawnRecorder = host->GetComponent<PathFindingBlockSpawnRecorder>();
  sceneProvider->itemParent = dungeonItemParent;
  sceneProvider->facilityObjectParent = facilityObjectParent;
  sceneProvider->creatureObjectParent = creatureObjectParent;
  sceneProvider->resourcesObjectParent = resourcesObjectParent;
}

void RandomMapGenerationManager::RefreshModelAndConfig() {
  model = dungeon->ActiveModel().As<SurvivalDungeonModel>();
  config = dungeon->Config().As<SurvivalDungeonConfig>();
}

// Writes all four values on each run, so nothing from a stored set carries over into a seeded one.
void RandomMapGenerationManager::ConfigureBuilder() {
  SurvivalDungeonBuilder& builder = *dungeon->DungeonBuilder();
  builder.usePreGeneratedCells = usePreGeneratedData;
  // Both flags are needed: a seeded run resets usePreGeneratedData but not useResDecoRandomSeed.
  builder.useResDecoRandomSeed = usePreGeneratedData && useResDecoRandomSeed;
  builder.resDecoRandomSeed = resDecoRandomSeed;
  builder.PreGeneratedCells = usePreGeneratedData ? preGeneratedData->dungeonCells : LayoutCells();
}

void RandomMapGenerationManager::ConfigureForMapType() {
  config->countMaxRoomDepth = randomMapConfig->mapType == RandomMapType::Survival;
  if (config->countMaxRoomDepth) {
    const auto& zones = randomMapConfig->mapSetting;
    // A row without zones leaves the current survivalZoneData in use.
    if (zones && !zones->empty()) survivalZoneData = *zones;
    // Depths count from 0, so 4 zones allow depths 0 to 3.
    config->maxRoomDepth = survivalZoneData.count() - 1;
    return;
  }
  config->maxRoomDepth = -1;
  if (!stageConfig) return;
  mapLocationIdList = FindMapLocationIds(*stageConfig->stageSettings).ToList();
  // One cell more than there are locations, because placing starts at cell 1. Five locations ask
  // for 6 cells.
  config->NumCells = mapLocationIdList.count() + 1;
}

void RandomMapGenerationManager::EventListener_OnPostDungeonBuild(LayoutHost& host, LayoutModel& builtModel) {
  // A host that SetDungeon has replaced may still hold this handler, so builds of other hosts are
  // ignored.
  if (&host != dungeon.get()) return;
  if (randomMapConfig->mapType == RandomMapType::Defense) {
    // Cell 0 gets no location. The rest take ids in cell order, and cells that are not rooms use
    // none up: with ids 7 and 9 and cell 2 not a room, cell 1 gets 7 and cell 3 gets 9.
    for (int i = 1; i < builtModel.cells.count(); ++i) {
      if (builtModel.cells[i]->IsRoom()) SetNextMapLocationPosition(*builtModel.cells[i]);
    }
  }
  const bool hasStoredGraph = usePreGeneratedData && preGeneratedData->cachedPath;
  // The first test guards the dereference in the second. A stored graph that does not load falls
  // back to the cache file or a scan.
  if (!hasStoredGraph || !Pathfinder::Active()->Load(*preGeneratedData->cachedPath)) ScanPathFinding();
}

void RandomMapGenerationManager::ScanPathFinding() {
  Pathfinder& pathfinder = *Pathfinder::Active();
  // Must come before the scan, and replaces bounds that a listener may have set during the build.
  pathfinder.forcedBounds = GetPathFindingBounds();
  const std::string path = GetMapPathFileFullPath(randomMapConfig->id, mapRandomSeed);
  if (!LoadCachedGraph(pathfinder, path)) {
    pathfinder.Scan();
    Log::Info("Save Path Graphs :{}", path);
    try {
      FileIO::SaveDataToFile(path, pathfinder.Serialize());
    } catch (const FileError& error) {
      // A failed write is only logged, since the scanned graph is already in the pathfinder.
      Log::Error("Could not write {}: {}", path, error.what());
    }
  }
  // The blockers have to stand until the scan has seen them, so they go last. They go after a
  // cache hit too.
  ClearAllBlock();
}

void RandomMapGenerationManager::ClearAllBlock() { pathFindingBlockSpawnRecorder->DestoryAllBlock(); }

void RandomMapGenerationManager::LoadPreGenSettings() {
  const std::string path = std::string(PreGenSettingsPath) + "PreGenSettings";
  Log::Info(path);
  const std::string text = LoadText(path);
  // Filled before the text is checked, so a missing asset leaves an empty map. ChoosePreGenSet can
  // then dereference it, and StartGenerate does not try to load it again.
  randomMapPreGenData.emplace();
  if (text.empty()) return;
  Log::Info(text);
  PopulateFromJson(text, *randomMapPreGenData);
}

Ref<RandomMapPreGenSet> RandomMapGenerationManager::LoadPreGenSet(const std::string& fileName) {
  // An empty name means that no set was chosen. Null, here or for a missing asset, makes
  // StartGenerate build from the seed.
  if (fileName.empty()) return nullptr;
  Log::Info("LoadPreGenSet:{}{}", PreGenSettingsPath, fileName);
  const std::string text = LoadText(PreGenSettingsPath + fileName);
  return text.empty() ? nullptr : FromJson<Ref<RandomMapPreGenSet>>(text);
}

Ref<RandomMapPreGenSet> RandomMapGenerationManager::GetCurrentSetData() const {
  const Handle<Pathfinder> pathfinder = Pathfinder::Active();
  const Bytes graph = pathfinder ? pathfinder->Serialize() : Bytes();
  // The tests run in order and the first that fails names the fault. Each null test stands before
  // the read that depends on it.
  const char* fault = !randomMapConfig || randomMapConfig->id.empty() ? "RandomMapPreGenSet: randomMapConfig error"
                      : !model || model->cells.empty()                ? "RandomMapPreGenSet: model error"
                      : graph.empty()                                 ? "RandomMapPreGenSet: Pathfinder error"
                                                                      : nullptr;
  if (fault) {
    Log::Error(fault);
    return nullptr;
  }
  const Ref<RandomMapPreGenSet> set = MakeRef<RandomMapPreGenSet>();
  set->mapId = randomMapConfig->id;
  set->dungeonCells = model->cells;
  set->randomSeed = mapRandomSeed;
  set->cachedPath = graph;
  return set;
}

void RandomMapGenerationManager::FindMapLocations() {
  allPresetMapLocations.clear();
  if (!mapLocationParent) return;
  for (const Handle<MapLocation>& location : mapLocationParent->GetComponentsInChildren<MapLocation>()) {
    // The first location with an id wins; later ones with the same id are left out.
    allPresetMapLocations.TryAdd(location->id(), location);
  }
}

void RandomMapGenerationManager::AddMapLocation(MapLocation& mapLocation) {
  // Only an id that is new to the table is queued for placing.
  if (allPresetMapLocations.TryAdd(mapLocation.id(), &mapLocation)) mapLocationIdList.Add(mapLocation.id());
}

// A set, so that triggers sharing a location ask for one room: locations 3, 5 and 3 give two ids.
Set<int> RandomMapGenerationManager::FindMapLocationIds(const StageSettings& stageSettings) {
  Set<int> ids;
  for (const Ref<TriggerConfig>& trigger : stageSettings.triggers) {
    for (const TriggerActionConfig& action : trigger->actions) {
      if (const auto spawn = action.GetParameters<SpawnActionParams>()) ids.Add(spawn->location);
    }
  }
  return ids;
}

void RandomMapGenerationManager::SetNextMapLocationPosition(const LayoutCell& cell) {
  if (mapLocationIdList.empty()) return;
  const int id = mapLocationIdList.front();
  Log::Info("{}", id);
  SetMapLocationPosition(id, cell.bounds);
  // The id is used up even if no location was found for it, so the next room goes on with the next
  // id.
  mapLocationIdList.RemoveAt(0);
}

// Fills the table and the config on demand. Without a config it needs a dungeon to read one from.
void RandomMapGenerationManager::SetMapLocationPosition(int depth_id, const CellRect& bounds) {
  if (allPresetMapLocations.empty()) FindMapLocations();
  const Handle<MapLocation> location = allPresetMapLocations.Get(depth_id);
  if (!location) return;
  if (!config) RefreshModelAndConfig();
  location->object()->SetPosition(bounds.WorldCenter(config->GridCellSize));
}

// The pointer goes into survivalZoneData, so do not keep it across a StartGenerate, which may
// replace that list.
const SurvivalZoneData* RandomMapGenerationManager::GetZoneData(int depth) const {
  return survivalZoneData.HasIndex(depth) ? &survivalZoneData[depth] : nullptr;
}

List<MarkerPointData> RandomMapGenerationManager::GetEntityMarkers(int level, LayoutRandom& random) const {
  const SurvivalZoneData* zone = GetZoneData(level);
  if (!zone) return {};
  List<MarkerPointData> settings;
  for (const EntityZoneValue& entity : zone->entities) {
    // Skipped without a draw, so such an entry does not shift the random stream.
    if (entity.Max < 1) continue;
    // Both ends are included: Min 2 and Max 5 draw from 4 values and give 2 to 5. A Max below Min
    // counts as equal to it, so Min 5 and Max 3 give 5.
    const int count = entity.Min + random.NextIndex(std::max(entity.Max - entity.Min, 0) + 1);
    settings.Add({entity.Key, count, entity.GroupSize});
  }
  return settings;
}

std::string RandomMapGenerationManager::GetBaseLevelName() const {
  return randomMapConfig && !randomMapConfig->baseName.empty() ? randomMapConfig->baseName : defaultBaseName;
}

// Covers the cells without a margin, at height 1: 20 by 10 cells of 4 units give 80 by 40. Model
// and config must be set.
Bounds RandomMapGenerationManager::GetPathFindingBounds() const {
  const CellRect extent = model->Extent(false);
  return {extent.WorldCenter(config->GridCellSize), (ToVec3(extent.size) * config->GridCellSize).WithY(1)};
}

Bounds RandomMapGenerationManager::GetMapBounds() const { return model->MapBounds(); }

std::string RandomMapGenerationManager::GetRandomMapId(const StageConfig& stage) {
  const auto params = stage.GetParameters<StageConfig::RandomMapParams>();
  return params && !params->randomMapConfigId.empty() ? params->randomMapConfigId : stage.id;
}

// Creates the folder as well, even when the caller only looks for a file. Hashing the id and seed
// gives a name of 32 hex digits, whatever characters the id holds.
std::string RandomMapGenerationManager::GetMapPathFileFullPath(const std::string& mapId, int seed) {
  const std::string folder = Runtime::Current().options().dataFolder + mapPathSaveFolder;
  FileIO::CreateMissingFolder(folder);
  return folder + CreateMD5(mapId + std::to_string(seed)) + ".bytes";
}

void RandomMapGenerationManager::RemoveMapPathDataFile(const std::string& mapId, int seed) {
  const std::string path = GetMapPathFileFullPath(mapId, seed);
  // No cached file is no error. Once it is gone, the next ScanPathFinding for this row and seed
  // has to scan.
  if (FileIO::Exists(path)) FileIO::DeleteFile(path);
}

}  // namespace tide
