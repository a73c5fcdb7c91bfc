/*
 * Takes the hero's profile from the popup info, finds the saved character behind it and passes
 * three of its stats, scaled, to the bars. Without a profile or a saved character the bars keep
 * what they showed before.
 */
#include "game/ui/stage/entities/actor_stat_popup.h"

#include "game/persistence/character_save_data.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/ui/stage/hud/ui_skill_value_bar.h"

namespace tide {

namespace {

constexpr float kStatScale = 5;
constexpr float kCells = 100;

void ShowStat(Handle<UISkillValueBar> bar, int stat) {
  // A stat of 12 is passed as 60 beside the 100 of kCells, so 20 is where the two meet.
  if (bar) bar->Setup(stat * kStatScale, kCells, 1);
}

}  // namespace

REFLECT(ActorStatPopup) {
  FIELD(gatheringValue);
  FIELD(craftingValue);
  FIELD(combatValue);
}

void ActorStatPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const auto statInfo = info.As<ActorStatPopupInfo>();
  if (statInfo && statInfo->actorProfile) UpdateActorStat(*statInfo->actorProfile);
}

void ActorStatPopup::UpdateActorStat(const SurvivalActorProfile& profile) {
  const Ref<CharacterSaveData> character = profile.characterData();
  if (!character) return;
  ShowStat(gatheringValue, character->cookingStat());
  ShowStat(craftingValue, character->craftingStat());
  ShowStat(combatValue, character->combatStat());
}

}  // namespace tide
