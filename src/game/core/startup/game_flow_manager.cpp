/*
 * Moves the application through its states by a table of transitions. The first frame fires
 * `Start`, which leads to `Title`; another `Start` leads on to `Main`.
 */
#include "game/core/startup/game_flow_manager.h"

namespace tide {

REFLECT(GameFlowManager) {}

void GameFlowManager::Fire(GameStateEvent event) {
  struct Transition {
    GameState from;
    GameStateEvent event;
    GameState to;
  };
  static constexpr Transition fsm[] = {
      {GameState::GameStart, GameStateEvent::Start, GameState::Title},
      {GameState::Title, GameStateEvent::Start, GameState::Main},
  };
  for (const Transition& transition : fsm) {
    if (transition.from != state_ || transition.event != event) continue;
    state_ = transition.to;
    // Returning after one match matters: without it a single `Start` would match the second row
    // too and go from `GameStart` through to `Main`.
    return OnGameStateChanged(transition.from, event, state_);
  }
}

void GameFlowManager::OnGameStateChanged(GameState, GameStateEvent, GameState current) {
  if (!IsDefinedEnum(current)) Log::Error("GameUIState not found{}", current);
}

}  // namespace tide
