/*
 * Returns true without advancing the timer while any of the stage's three pauses holds; otherwise
 * the base timer decides.
 */
#include "game/survival/clock/game_timer.h"

#include "game/stage/stage_data_manager.h"

namespace tide {

REFLECT(GameTimer) {}

bool GameTimer::Update(float deltaTime) {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  return stage->GameTimePaused() || stage->GamePaused() || stage->RuntimeGamePaused() || Super::Update(deltaTime);
}

}  // namespace tide
