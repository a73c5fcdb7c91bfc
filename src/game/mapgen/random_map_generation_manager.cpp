#include "game/mapgen/random_map_generation_manager.h"

#include "game/core/files/file_io.h"
#include "game/data/stages/stage_config.h"
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"

namespace tide {

REFLECT(RandomMapGenerationManager) { FIELD(sceneProvider); }

std::string RandomMapGenerationManager::GetRandomMapId(const StageConfig& stage) {
  const auto params = stage.GetParameters<StageConfig::RandomMapParams>();
  return params && !params->randomMapConfigId.empty() ? params->randomMapConfigId : stage.id;
}

std::string RandomMapGenerationManager::GetMapPathFileFullPath(const std::string& mapId, int seed) {
  const std::string folder = Runtime::Current().options().dataFolder + mapPathSaveFolder;
  FileIO::CreateMissingFolder(folder);
  return folder + CreateMD5(mapId + std::to_string(seed)) + ".bytes";
}

void RandomMapGenerationManager::RemoveMapPathDataFile(const std::string& mapId, int seed) {
  const std::string path = GetMapPathFileFullPath(mapId, seed);
  if (FileIO::Exists(path)) FileIO::DeleteFile(path);
}

}  // namespace tide
