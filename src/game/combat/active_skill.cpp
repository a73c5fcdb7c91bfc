/*
 * Gives a unit the weapon that its character's awakening names, and keeps the cooldown for using
 * it. `OnEntityCreated` fills `data`, adds the weapon and subscribes to the clock, whose ticks run
 * the cooldown down. `StartCastSkill` sets the cooldown to full and makes the weapon active;
 * `FinishCastSkill` goes back to the default one. Without a skill the weapon stays empty, and both
 * cast methods return at once.
 */
#include "game/combat/active_skill.h"

#include "game/combat/attacker_component.h"
#include "game/data/characters/awaken_effect_config.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(ActiveSkillData) {
  FIELD(activeSkillConfigId);
  FIELD(remainingCooldown);
}

Ref<ActiveSkillConfig> ActiveSkillData::config() const {
  return GameConfigManager::Instance()->activeSkillGameConfig[activeSkillConfigId];
}

REFLECT(ActiveSkill) {}

void ActiveSkill::OnEntityCreated() {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  if (stage && stage->type == StageType::RecruitIsland) return;
  // An entity that is not new keeps the data it already has, and with it the cooldown still to
  // run.
  if (entity()->newEntity() || !data) data = MakeRef<ActiveSkillData>();

  const Ref<SurvivalActorProfile> profile = unit()->survivalActor->actorProfile();
  const Ref<CharacterSaveData> character = profile ? profile->characterData() : nullptr;
  const Ref<AwakenEffectConfig> awakening = character ? character->awakenConfig() : nullptr;
  // Any missing link, from profile to skill id, ends the setup here: `data` exists by now, but
  // there is no weapon and no subscription.
  if (!awakening || awakening->activeSkillId.empty()) return;

  // Must come before `config()`, which looks the skill up by this id. It is written at every
  // creation, so the awakening's current skill replaces a stored one.
  data->activeSkillConfigId = awakening->activeSkillId;
  const Ref<ActiveSkillConfig> skill = data->config();
  cooldown = GameFormula::GetActiveSkillCooldown(skill->cooldown, character->level);
  activeSkillWeapon = unit()->AddWeapon(skill->weapon(), true, false);
  activeSkillWeapon->isSkill = true;
  SurvivalTimeManager::Instance()->GameTimeTicked.AddOnce(this, &ActiveSkill::OnGameTimeTicked);
}

void ActiveSkill::OnEntityDisappearing() {
  SurvivalTimeManager::Instance()->GameTimeTicked.RemoveAll(this);
  // Empties the field before the weapon is destroyed, so that later cast calls find none.
  unit()->DestroyWeapon(std::exchange(activeSkillWeapon, nullptr));
}

void ActiveSkill::OnGameTimeTicked(const SurvivalTimeEventArgs& tick) {
  // Stops at zero: with 0.3 left, a tick of 0.5 gives 0. Further ticks then announce nothing,
  // since the setter ignores an equal value.
  SetRemainingCooldown(std::max(0.0f, remainingCooldown() - tick.deltaRealTime));
}

void ActiveSkill::SetRemainingCooldown(float seconds) {
  if (!data || seconds == data->remainingCooldown) return;
  // Announced before the write, so a listener still reads the old value from `remainingCooldown()`
  // and gets the new one as an argument.
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(this, "remainingCooldown",
                                                                      data->remainingCooldown, seconds);
  data->remainingCooldown = seconds;
}

void ActiveSkill::StartCastSkill() {
  if (!activeSkillWeapon) return;
  SetRemainingCooldown(cooldown);
  unit()->SetActiveWeapon(activeSkillWeapon);
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  profile->SetDailyCharacterSkillUsed(profile->DailyCharacterSkillUsed() + 1);
}

void ActiveSkill::FinishCastSkill() {
  // If another weapon has become active during the cast, it is left in place.
  if (!activeSkillWeapon || unit()->activeWeapon() != activeSkillWeapon) return;
  unit()->SetDefaultWeaponAsActive();
  unit()->survivalActor->EquipPreviousWeapon(false);
}

}  // namespace tide
