#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TIDECAMP_ASAN 1
#endif
#endif

#include "endure/endurance.h"
#include "engine/base/census.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/characters/character_config.h"
#include "game/data/stages/stage_config.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "support/profile_test.h"

namespace tide {
namespace {

/// Heap in use, in bytes.
int64_t HeapInUse() {
#ifdef TIDECAMP_ASAN
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

struct Level {
  int objects = 0;
  int listeners = 0;
  int64_t heap = 0;
};

/// Goes back and forth between the hub and Gull Cove as the menus do, through the loading screen.
class TripsTest : public ProfileTest {
 protected:
  static constexpr const char* kStage = "Stage003";

  void Arrive() {
    ASSERT_TRUE(AdvanceUntil(&SceneLoadingManager::sceneLoaded, 60));
    // Lets the scene settle: bubbles, tweens and the first autosave.
    Advance(6);
  }

  void EnterHub() {
    const auto args = MakeRef<EnterStageArgs>();
    args->stageId = StageStateManager::kRecruitIslandStageId;
    ASSERT_TRUE(profile().EnterStage(args, false, false));
    Arrive();
  }

  void EnterStage() {
    const Ref<StageConfig> stage = tables().stageConfig.GetDict().Get(kStage);
    ASSERT_TRUE(profile().EnterStage(*stage, false, false));
    Arrive();
  }

  void LeaveStage() {
    StageStateManager::Instance()->GoToRecruitIslandStage(false);
    Arrive();
  }

  static Level Measure() { return {Census::LiveObjects(), Census::LiveListeners(), HeapInUse()}; }
};

TEST_F(TripsTest, ObjectsListenersAndMemoryLevelOffOverTripsBetweenTheHubAndAStage) {
  // The fixture keeps every line of the log, which would grow with the trips; here only errors are kept.
  List<std::string> errors;
  Log::SetObserver([&errors](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error && errors.count() < 20) errors.Add(std::string(text));
    return false;
  });
  TutorialManager::Instance()->DebugEndTutorial();
  for (const Ref<CharacterConfig>& character : tables().defaultAvailableCharacters()) {
    profile().SelectCharacter(character->id);
  }
  EnterHub();
  const int trips = std::max(Endurance::Get().trips, 4);
  List<Level> levels;
  for (int trip = 0; trip < trips && !HasFailure(); ++trip) {
    EnterStage();
    LeaveStage();
    levels.Add(Measure());
    fmt::print("trip {}: {} objects, {} listeners, {} KiB of heap\n", trip + 1, levels.back().objects,
               levels.back().listeners, levels.back().heap / 1024);
  }
  ASSERT_EQ(levels.count(), trips);

  // The first trips fill caches and pools, and some content is first shown later on. Over the last trips, nothing
  // may keep growing.
  const int window = std::max(3, trips / 5);
  const Level before = levels[trips - 1 - window];
  const Level last = levels.back();
  EXPECT_LE(last.objects - before.objects, 0) << "objects that outlive their trip";
  EXPECT_LE(last.listeners - before.listeners, 0) << "listeners that outlive their trip";
  EXPECT_LE(last.heap - before.heap, window * 16 * 1024) << "bytes that outlive their trip";
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace tide
