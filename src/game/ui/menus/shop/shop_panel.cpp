#include "game/ui/menus/shop/shop_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/layout/scroll_snapping.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

REFLECT(ShopPanel) {
  FIELD(optionCellContainer);
  FIELD(featruedShopItemContent);
  FIELD(typeText);
  FIELD(typeIconSwitch);
  FIELD(shopItemCellCanvas);
  FIELD(iconListText);
  FIELD(iconCellContainer);
  FIELD(purchaseButton);
  FIELD(priceText);
  FIELD(currencyIconSwitch);
  FIELD(useText);
  FIELD(useTextDisable);
  FIELD(filterButton);
  FIELD(filterIconSwitch);
  FIELD(allCharIconSprite);
  FIELD(shopPackageOptions);
  FIELD(dailyRefreshButton);
  FIELD(dailyRefreshTimerText);
  FIELD(newDaily);
  FIELD(idleShopItemContent);
  FIELD(idlePackageOptions);
  FIELD(idleRefreshButton);
  FIELD(idleRefreshTimerText);
  FIELD(eventShopItemContent);
  FIELD(eventPackageOptions);
  FIELD(eventRefreshButton);
  FIELD(eventRefreshTimerText);
  FIELD(eventEndTimerText);
  FIELD(inGameMode);
  FIELD(currentEventId);
}

bool ShopPanel::MarkNewDailyItem() const { return newDaily && newDaily->enabled(); }

void ShopPanel::SetMarkNewDailyItem(bool marked) {
  if (newDaily) newDaily->SetEnabled(marked);
}

void ShopPanel::ShowContent() { Super::ShowContent(); }

void ShopPanel::AddListener() { Super::AddListener(); }

void ShopPanel::RemoveListener() { Super::RemoveListener(); }

void ShopPanel::ProcessUILink(const std::string& subLink) {
  const List<std::string> parts = Split(subLink, "/");
  if (parts.count() < 2) return;
  const std::string& page = parts[0];
  const std::string& section = parts[1];
  Log::Info("target:{} subLink:{}", page, section);
  static const Map<std::string, MenuPageEnum> kPages = {
      {"Featured", MenuPageEnum::FEATURED},  {"Weapon", MenuPageEnum::EQUIPABLE}, {"Material", MenuPageEnum::MATERIAL},
      {"Item", MenuPageEnum::ITEM},          {"Idle", MenuPageEnum::IDLE},        {"Event", MenuPageEnum::EVENT},
      {"Purchased", MenuPageEnum::PURCHASED}};
  static const Map<std::string, int> kSections = {{"Featured", 0},  {"Daily", 1}, {"Draw", 2}, {"Stamina", 3},
                                                  {"Resources", 3}, {"Gem", 4},   {"Coin", 5}};
  if (const MenuPageEnum* tab = kPages.Find(page)) SelectTab(*tab);
  if (const int* index = kSections.Find(section); index && shopPackageOptions) shopPackageOptions->SnapToOption(*index);
}

void ShopPanel::SelectTab(MenuPageEnum page) {
  if (optionCellContainer) optionCellContainer->Select(static_cast<int>(page));
}

}  // namespace tide
