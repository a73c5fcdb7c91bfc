/*
 * Reads the gacha ids out of a package's parameters and asks the player's save what those draws
 * can still offer.
 */
#include "game/meta/shop/draw_packages.h"

#include "game/data/game_config_manager.h"
#include "game/data/shop/gacha_config.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

List<std::string> PartIdsOf(const ShopPackageConfig& package) {
  // The ids are the map's keys; a package without such parameters gives an empty list.
  const auto counts = package.GetParameters<Map<std::string, int>>();
  return counts ? counts->Keys() : List<std::string>{};
}

namespace {

bool IsDrawPackage(const ShopPackageConfig& package) { return !package.bundle && package.type == CurrencyType::Gacha; }

}  // namespace

std::optional<std::string> FindExhaustedDraw(const ShopPackageConfig& package) {
  if (!IsDrawPackage(package)) return std::nullopt;
  for (const std::string& id : PartIdsOf(package)) {
    const Ref<GachaConfig> draw = GameConfigManager::Instance()->gachaConfig[id];
    // A draw without a config row counts as exhausted.
    if (!draw || !PlayerSaveManager::Instance()->IsGachaPurchasable(*draw)) return id;
  }
  return std::nullopt;
}

bool IsEmptyDraw(const ShopPackageConfig& package) {
  const auto isValid = [](const Ref<GachaOutcomeSettings>& outcome) {
    return PlayerSaveManager::Instance()->IsGacheOutcomeValid(*outcome);
  };
  // One valid reward in one draw is enough. A draw package with no ids is empty here, while
  // FindExhaustedDraw finds nothing in it.
  return IsDrawPackage(package) && !PartIdsOf(package).Any([&](const std::string& id) {
    const Ref<GachaConfig> draw = GameConfigManager::Instance()->gachaConfig[id];
    return draw && draw->possibleRewards.Any(isValid);
  });
}

}  // namespace tide
