#pragma once

#include "game/core/singleton.h"

namespace tide {

class StageConfig;
class SurvivalPooledDungeonSceneProvider;

/// Generates the island of a random stage from a seed.
class RandomMapGenerationManager : public Singleton<RandomMapGenerationManager> {
  REFLECTED(RandomMapGenerationManager, Singleton<RandomMapGenerationManager>)

 public:
  Bounds GetMapBounds() const;
  static constexpr const char* mapPathSaveFolder = "/MapPathData/";

  void StartGenerate(Ref<StageConfig> stageConfig, bool isNewGame, int randomSeed);

  /// The random-map row that the stage names, or else the stage's own id.
  static std::string GetRandomMapId(const StageConfig& stage);
  static std::string CreateMD5(const std::string& text) { return ToUpper(Md5Hex(text)); }
  /// Of the cached navigation mesh of a random-map row and a seed.
  static std::string GetMapPathFileFullPath(const std::string& mapId, int seed);
  static void RemoveMapPathDataFile(const std::string& mapId, int seed);

  Handle<SurvivalPooledDungeonSceneProvider> sceneProvider;
};

}  // namespace tide
