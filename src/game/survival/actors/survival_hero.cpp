/*
 * Links a hero to its saved character, turns the character's stats into combat multipliers and
 * leaves a corpse behind when the hero disappears. The multipliers are read from the profile in
 * the actor data, so without a character none are applied.
 */
#include "game/survival/actors/survival_hero.h"

#include "game/core/global_var.h"
#include "game/data/game_formula.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/world/entity/entity.h"
#include "game/world/records/component_records.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/stats/entity_stat_modifier_collection.h"

namespace tide {

REFLECT(SurvivalHero) {}

void SurvivalHero::InitializeActorData() {
  // Existing actor data is kept, so the fragment below is granted only when the data is first
  // made.
  if (!actorData) {
    const Ref<SurvivalActorProfile> profile = MakeRef<SurvivalActorProfile>();
    profile->characterId = entity()->entityConfigId();
    if (!profile->characterData() && entity()->IsPlayerTeam()) {
      PlayerSaveManager::Instance()->AddCharacterFragment(profile->characterId, 1);
    }
    actorData = NewActorData(profile);
  }
  // If the fragment did not bring the character, or the hero is not on the player's team, a dummy
  // fills in, so that OnEntityCreated has stats to read.
  if (actorProfile()) actorProfile()->UseDummyUnlessOwned();
}

void SurvivalHero::OnEntityCreated() {
  Super::OnEntityCreated();
  const Ref<CharacterSaveData> character = actorProfile() ? actorProfile()->characterData() : nullptr;
  if (!character) return;
  EntityStatModifierCollection& stats = *entity()->statModifiers;
  stats.damageMultipliers.AddBuff(MultiplierSet::CharStats, GameFormula::GetCharCombatDamageModifier(*character));
  // Set before AddBuff, so that it is already in force when the health bonus is added.
  stats.hpMultipliers.affectCurrentHp = entity()->newEntity();
  stats.hpMultipliers.AddBuff(MultiplierSet::CharStats, GameFormula::GetCharCombatHpModifier(*character));
}

void SurvivalHero::OnEntityDisappearing() {
  Super::OnEntityDisappearing();
  const EntityBasicData& basic = *entity()->entityData;
  // GeneratePlayerCorpse fills in corpseId, so a hero that already has a corpse does not leave a
  // second one.
  if (basic.willGenerateCorpse && basic.corpseId.empty()) GeneratePlayerCorpse();
}

void SurvivalHero::GeneratePlayerCorpse() {
  Entity& hero = *entity();
  hero.ExtractComponentData();
  const Ref<EntityData> record = EntityData::NewObjectData(GlobalVar::SpecialConfigIds::PlayerCorpse);
  hero.entityData->corpseId = record->id();

  const Ref<EntityBasicData> basic = record->Add<EntityBasicData>();
  basic->team = GlobalVar::Team::PlayerTeam;
  basic->appearEffect = EntityAppearEffect::None;

  const Ref<TransformData> transform = record->Add<TransformData>();
  transform->position = hero.object()->position();
  transform->rotation = hero.object()->eulerAngles();
  transform->scale = hero.object()->localScale();

  const Ref<PlayerCorpseData> corpse = record->Add<PlayerCorpseData>();
  corpse->unitPath = hero.objectData->templatePath();
  corpse->actorData = actorData;
  // Comes last because the factory works from the record, which by now holds the team, the hero's
  // transform and its actor data.
  EntityFactory::Default()->CreateEntity(record, true);
}

}  // namespace tide
