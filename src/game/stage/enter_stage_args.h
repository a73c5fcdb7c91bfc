#pragma once

#include "engine/engine.h"

namespace tide {

class StageConfig;

/// The numbers of a stage's save points.
namespace SavePoint {
/// Only in an entry request: drop the running save and start a new game.
inline constexpr int kFresh = -1;
/// Written by the autosave, on pause and quit, and on leaving for the hub.
inline constexpr int kRunning = 0;
/// Never written; deleted together with the running save.
inline constexpr int kReserved = 1;
/// Written and read by the check-point item.
inline constexpr int kCheckPoint = 2;
}  // namespace SavePoint

/// A request to enter a stage. It travels to the stage's scene as scene data, and is saved with the stage.
class EnterStageArgs : public Record {
  REFLECTED(EnterStageArgs, Record)

 public:
  static constexpr const char* kSceneDataKey = "enterStageArgs";

  /// The request that the scene data hold, or none.
  static Ref<EnterStageArgs> FromSceneData(const Map<std::string, AnyValue>& sceneData);
  Ref<StageConfig> stage() const;

  std::string stageId;
  int savePoint = SavePoint::kRunning;
  /// None for a stage without a squad, such as the hub.
  std::optional<List<std::string>> selectedCharacters;
  int randomSeed = 0;
  float rewardMultiplier = 1;
};

}  // namespace tide
