#pragma once

#include "game/data/characters/character_rarity.h"
#include "game/data/tables/static_game_config.h"

namespace tide {

class CharacterRarityConfig;
class EntityConfig;

ENUM(CharacterUnlockType, Default, Gacha, Special);

/// A hero that the player can own. The id is also that of its entity row.
class CharacterConfig : public StaticGameConfig {
  REFLECTED(CharacterConfig, StaticGameConfig)

 public:
  void CheckContent(ContentCheck& check) const override;

  Ref<EntityConfig> entityConfig() const;
  int upkeep() const;
  Ref<CharacterRarityConfig> rarityConfig() const;
  int maxAwakenLevel() const;
  int maxLimitBreakLevel() const;
  std::string fragmentIcon() const { return "aw_icon_" + id; }

  CharacterUnlockType unlockType = CharacterUnlockType::Default;
  /// The types of weapon that it can equip.
  List<std::string> weaponType;
  CharacterRarity rarity = CharacterRarity::Normal;
  /// With "_" and a level, the id of an `AwakenEffectConfig`.
  std::string awakenId;
  int crafting = 0;
  int cooking = 0;
  int combat = 0;
  std::string playerIcon;
  std::string playerBG;
  bool hidden = false;
  std::string eventLock;
  float reviveTime = 0;
  std::string animWeaponId;
};

}  // namespace tide
