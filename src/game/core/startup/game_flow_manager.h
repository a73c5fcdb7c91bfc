#pragma once

#include "game/core/singleton.h"

namespace tide {

/// The application's outermost states.
class GameFlowManager : public Singleton<GameFlowManager> {
  REFLECTED(GameFlowManager, Singleton<GameFlowManager>)

 public:
  MEMBER_ENUM(GameState, GameStart, Title, Main, Setting, GameOver);
  MEMBER_ENUM(GameStateEvent, Start, Back);

  GameState state() const { return state_; }
  /// An event that the state does not take is ignored.
  void Fire(GameStateEvent event);

 protected:
  void OnFirstFrame() override { Fire(GameStateEvent::Start); }

 private:
  void OnGameStateChanged(GameState previous, GameStateEvent event, GameState current);

  GameState state_ = GameState::GameStart;
};

}  // namespace tide
