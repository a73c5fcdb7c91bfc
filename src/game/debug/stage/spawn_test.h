#pragma once

#include "engine/engine.h"

namespace tide {

/// Shows where the entity factory puts new entities: indicators laid out in a square spiral around the player's
/// start, or dropped on one point to see how they are spread. Its two actions are inspector buttons only.
class SpawnTest : public Component {
  REFLECTED(SpawnTest, Component)

 public:
  Routine TestSpawnPosition(Vec3 start);
  Routine TestSpawnPositionStacking(Vec3 start);

 protected:
  void OnFirstFrame() override;
};

}  // namespace tide
