/*
 * Ties an actor to a saved character by its id and looks the save record up on first use. Once a
 * record or a dummy is held, the profile keeps it.
 */
#include "game/survival/actors/survival_actor_profile.h"

#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(SurvivalActorProfile) { FIELD(characterId); }

Ref<SurvivalActorProfile> SurvivalActorProfile::NewProfile(const CharacterSaveData& character) {
  const Ref<SurvivalActorProfile> profile = MakeRef<SurvivalActorProfile>();
  profile->characterId = character.id;
  return profile;
}

Ref<CharacterSaveData> SurvivalActorProfile::characterData() const {
  // A miss is not kept: the next call asks the save manager again, so a character gained in
  // between is found.
  if (!characterData_) characterData_ = PlayerSaveManager::Instance()->characterData().Get(characterId);
  return characterData_;
}

void SurvivalActorProfile::UseDummyUnlessOwned() {
  if (!characterData()) characterData_ = PlayerSaveManager::Instance()->CreateDummyCharacterSaveData(characterId);
}

}  // namespace tide
