#include "game/stage/on_death_game_over.h"

#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/entity.h"

namespace tide {
namespace {

/// No member of the component, which may be gone before the delay is over.
Routine GameOverRoutine(Vec3 position, float delay) {
  co_await CameraGestureControl::Instance()->FlyToPosition(position, 0);
  co_await WaitSeconds(delay);
  StageStateManager::Instance()->GameOver();
}

}  // namespace

REFLECT(OnDeathGameOver) { FIELD(gameOverDelay); }

void OnDeathGameOver::OnEntityCreated() { entity()->EntityDeath.AddOnce(this, &OnDeathGameOver::OnEntityDeath); }

void OnDeathGameOver::OnEntityDeath() {
  entity()->SetDisappearEffect(EntityDisappearEffect::Fade);
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  if (stage->gameState() != StageData::GameState::Normal) return;
  stage->SetGameState(StageData::GameState::BaseDestroyed);
  CameraGestureControl::Instance()->StartRoutine(GameOverRoutine(position(), gameOverDelay));
}

}  // namespace tide
