#pragma once

#include "engine/engine.h"

namespace tide {

class CharacterSaveData;

/// Which of the player's characters an actor is.
class SurvivalActorProfile : public Record {
  REFLECTED(SurvivalActorProfile, Record)

 public:
  static Ref<SurvivalActorProfile> NewProfile(const CharacterSaveData& character);

  /// None while the player does not own the character.
  Ref<CharacterSaveData> characterData() const;

  /// From now on `characterData` is an unsaved character at its first level, if the player does not own it.
  void UseDummyUnlessOwned();

  std::string characterId;

 private:
  mutable Ref<CharacterSaveData> characterData_;
};

}  // namespace tide
