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

  // The first trips fill caches and pools. From the middle on, nothing may keep growing.
  const Level middle = levels[trips / 2 - 1];
  const Level last = levels.back();
  const int laterTrips = trips - trips / 2;
  EXPECT_LE(last.objects - middle.objects, laterTrips) << "objects that outlive their trip";
  EXPECT_LE(last.listeners - middle.listeners, laterTrips) << "listeners that outlive their trip";
  EXPECT_LE(last.heap - middle.heap, laterTrips * 64 * 1024) << "bytes that outlive their trip";
}

}  // namespace
}  // namespace tide
