#pragma once

#include "game/core/singleton.h"

namespace tide {

class Unit;

/// Keeps the roster of the stage's heroes and turns the player's choices into their commands.
class CharacterControlManager : public Singleton<CharacterControlManager> {
  REFLECTED(CharacterControlManager, Singleton<CharacterControlManager>)

 public:
  /// Every hero of the stage, alive or dead.
  List<Handle<Unit>> survivalCharacters;
  List<Handle<Unit>> aliveSurvivalCharacters;
};

}  // namespace tide
