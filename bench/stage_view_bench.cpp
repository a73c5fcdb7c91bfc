#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "engine/render/display.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "support/stage_run.h"

namespace tide {
namespace {

/// A run that draws, standing in a stage.
class DrawnStageRun : public GameRun, public StageDriver {
 public:
  DrawnStageRun() : StageDriver(static_cast<TestRun&>(*this)) {
    options.screenshots = true;
    Restart();
  }
};

/// Gull Cove as a player first sees it, squad and interface included, at 1280x720 and read back each frame. One
/// sample for each pixel is what a window drawn by the processor gets.
void StageView(benchmark::State& state) {
  DrawnStageRun run;
  const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
  args->stageId = "Stage003";
  args->selectedCharacters.emplace();
  for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
    args->selectedCharacters->Add(character->id);
  run.EnterStage(args);
  if (!run.AdvanceUntil([] { return !StageDriver::EntitiesOfRow("woodcutter").empty(); }))
    throw Error("The squad did not land");
  run.Advance(3);
  Quality::SetAntiAliasing(1);
  TimeDrawnFrames(state, run);
}
BENCHMARK(StageView)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
