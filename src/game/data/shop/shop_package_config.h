#pragma once

#include "game/data/characters/character_rarity.h"
#include "game/data/tables/static_game_config.h"
#include "game/persistence/currency.h"

namespace tide {

class ShopPackageConfig;

ENUM(ShopPackageType, Coin, Gem, Stamina, Gacha, CharacterPoint, Powerup, Bundle);

/// Something that the shop sells or a reward grants. The parameters of a bundle, a draw or a power-up package map
/// ids to counts: `GetParameters<Map<std::string, int>>()`.
class ShopPackageConfig : public StaticGameConfig {
  REFLECTED(ShopPackageConfig, StaticGameConfig)

 public:
  struct CurrencyPackageParams : RowParams {
    REFLECTED_STRUCT(CurrencyPackageParams, RowParams)
    int amount = 0;
    int bonus = 0;

    static bool IsApplicable(const ShopPackageConfig& package);
  };
  struct CharacterPointPackageParams : RowParams {
    REFLECTED_STRUCT(CharacterPointPackageParams, RowParams)
    std::string charid;
    int quantity = 0;
  };
  struct SplittablePointPackageParams : RowParams {
    REFLECTED_STRUCT(SplittablePointPackageParams, RowParams)
    CharacterRarity rarity = CharacterRarity::Normal;
    OutcomeCondition condition = OutcomeCondition::None;
    int quantityMin = 0;
    int quantityMax = 0;
    bool unitPrice = false;
  };
  struct RewardPassPackageParams : RowParams {
    REFLECTED_STRUCT(RewardPassPackageParams, RowParams)
    std::string passId;
  };

  /// One thing that a package grants, as a card shows it: the package itself for a currency or a draw, the character
  /// whose fragments it gives, or a power-up.
  struct Grant {
    Ref<StaticGameConfig> config;
    int amount = 0;
  };
  /// What `count` of the package grant, in order, a bundle's contents in place of the bundle; rows that are not there
  /// are left out.
  static List<Grant> GrantsOf(const Ref<ShopPackageConfig>& package, int count = 1);

  void CheckContent(ContentCheck& check) const override;
  std::string ToString() const override { return "ShopPackageConfig:" + id; }

  bool showBeforeTutorial() const { return tutorial >= 0; }
  bool showAfterTutorial() const { return tutorial <= 0; }
  /// Whether the shop makes packages for single characters out of it.
  bool splittable() const { return parameters && parameters->ToDictionary().Contains("rarity"); }
  /// False once its character has every fragment.
  bool IsPackageValid() const;

  /// For a package split off another in play, the id of that one.
  std::string metadataId;
  bool bundle = false;
  ShopPackageType packageType = ShopPackageType::Coin;
  CurrencyType type = CurrencyType::None;
  CurrencyType costType = CurrencyType::None;
  float cost = 0;
  int purchaseLimit = 0;
  /// Negative for a limit that never refreshes.
  float limitRefreshInterval = -1;
  std::string packageIcon;
  int packageBG = 0;
  bool available = false;
  bool availableInShop = false;
  bool featured = false;
  /// Above 0, offered only before the tutorial is passed. Below 0, only after.
  int tutorial = 0;
  /// A logic expression over purchase records.
  std::string shopRecordLock;
  std::string stageLock;
  /// A logic expression over owned characters.
  std::string characterLock;
  std::string eventLock;
  float rotateInterval = -1;
  float dailyRotateProbability = 0;
  int rotateGroup = 0;
  /// What "draw again" offers in place of this package.
  std::string nextPackage;
};

}  // namespace tide
