#include "game/data/characters/character_config.h"

#include "game/data/characters/character_rarity_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(CharacterConfig) {
  FIELD(unlockType);
  FIELD(weaponType).RefersTo("WeaponTypeConfig");
  FIELD(rarity);
  FIELD(awakenId);
  FIELD(crafting);
  FIELD(cooking);
  FIELD(combat);
  FIELD(playerIcon).RefersTo("icon");
  FIELD(playerBG);
  FIELD(hidden);
  FIELD(eventLock).RefersTo("EventConfig");
  FIELD(reviveTime);
  FIELD(animWeaponId).RefersTo("WeaponConfig");
}

void CharacterConfig::CheckContent(ContentCheck& check) const {
  check.Require("EntityConfig", id);
  check.Require("CharacterRarityConfig", GetName(rarity));
}

Ref<EntityConfig> CharacterConfig::entityConfig() const { return GameConfigManager::Instance()->entityConfig[id]; }

int CharacterConfig::upkeep() const { return entityConfig()->upkeep; }

Ref<CharacterRarityConfig> CharacterConfig::rarityConfig() const {
  return GameConfigManager::Instance()->characterRarityConfig[GetName(rarity)];
}

int CharacterConfig::maxAwakenLevel() const { return rarityConfig()->awakenFragment().count(); }
int CharacterConfig::maxLimitBreakLevel() const { return rarityConfig()->limitBreakToken().count(); }

}  // namespace tide
