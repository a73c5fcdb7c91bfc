#include "game/debug/stage/spawn_test.h"

#include "game/core/geometry/collider_extensions.h"
#include "game/core/global_var.h"
#include "game/debug/menu/inspector_button_helper.h"
#include "game/stage/player_start_location.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_factory.h"

namespace tide {
namespace {

constexpr const char* kIndicator = "maplocation_indicator";
constexpr float kHalfArea = 10;
constexpr int kMaxLayers = 100;

Handle<Entity> PlaceIndicator(Vec3 position, bool allowStacking) {
  const Handle<SceneObject> object = EntityFactory::Default()->CreateEntityWithConfig(
      kIndicator, GlobalVar::Team::PlayerTeam, position, allowStacking);
  return object ? object->GetComponent<Entity>() : nullptr;
}

/// Read when a button is pressed, never sooner, and never made: a generated island places its start marker only when
/// the stage's restore builds it, after this tool's first frame, and a marker asked for before then would be made
/// empty at the origin and keep the island's own from registering. A stage without a marker spawns round the origin.
Vec3 StartPosition() {
  if (!PlayerStartLocation::Exists()) return Vec3{};
  return PlayerStartLocation::Instance()->object()->position();
}

}  // namespace

REFLECT(SpawnTest) {}

void SpawnTest::OnFirstFrame() {
  AddInspectorButton(this, {this, [this] { StartRoutine(TestSpawnPosition(StartPosition())); }}, "TestSpawnPosition");
  AddInspectorButton(this, {this, [this] { StartRoutine(TestSpawnPositionStacking(StartPosition())); }},
                     "TestSpawnPositionStacking");
}

Routine SpawnTest::TestSpawnPosition(Vec3 start) {
  float step = 0.1f;
  if (const Handle<Entity> probe = PlaceIndicator({}, true)) {
    step += GetRadius(probe->entityCollider());
    probe->KillIt();
  }
  Vec3 position = start;
  int layer = 0;
  do {
    const int shortLeg = 2 * layer + 1;
    const std::array<std::pair<Vec3, int>, 4> legs{{{Vec3(1, 0, 0), shortLeg},
                                                    {Vec3(0, 0, -1), shortLeg},
                                                    {Vec3(-1, 0, 0), shortLeg + 1},
                                                    {Vec3(0, 0, 1), shortLeg + 1}}};
    for (const auto& [direction, steps] : legs) {
      for (int i = 0; i < steps; ++i) {
        position += direction * step;
        PlaceIndicator(position, true);
        co_await WaitSeconds(0.5);
      }
    }
    ++layer;
  } while (std::abs(position.x - start.x) < kHalfArea && std::abs(position.z - start.z) < kHalfArea &&
           layer < kMaxLayers);
}

Routine SpawnTest::TestSpawnPositionStacking(Vec3 start) {
  for (int i = 0; i < 50; ++i) {
    PlaceIndicator(start, false);
    co_await WaitSeconds(0.5);
  }
}

}  // namespace tide
