/*
 * Draws the card of one shop package: price, title, background, countdown and contents. A
 * container cell gets its row by index in Initialize and passes it to SetShopPackageConfig, which
 * can also be called directly with a row. That method finds the next change in the player's save,
 * stores it in nextRefreshTime, and then hands the contents on through SetConfigContent to
 * SetItems. The CountDown routine goes on reading nextRefreshTime, so a new row, Reset and
 * teardown stop it. FeaturedPackageCellContainer turns a click on a cell into an event that
 * carries the row.
 */
#include "game/ui/menus/shop/featured_package_cell.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "game/core/extensions.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

namespace {

using Counts = Map<std::string, int>;

/// What a bundle, a draw or a power-up package holds, by id.
Ref<Counts> CountsOf(const ShopPackageConfig& package) { return package.GetParameters<Counts>(); }

double Now() { return DeviceTimeManager::Instance()->deviceTimeUnsync(); }

/// Whole seconds of a countdown fall on whole seconds of the clock.
double FractionOf(double seconds) {
  // A time that has already passed, or is not finite, means no wait before the first tick.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  // With 12.25 seconds left the result is 0.25, so the first tick falls when exactly 12 seconds
  // remain.
  return seconds - std::floor(seconds);
}

/// When the package leaves the shelf: a featured offer when its own rotation runs out, a daily deal with the day's set
/// (a day after it was rolled in). None for a package that is in neither rotation now.
std::optional<double> NextChangeOf(const ShopPackageConfig& package) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // The featured rotation is asked first, so a package found there never reaches the daily deals.
  // A package stored at 1000 with an interval of 600 leaves at 1600.
  if (profile.FeaturedRotatePackagesLastUpdateTime().Contains(package.id)) {
    return profile.FeaturedRotatePackagesLastUpdateTime().Get(package.id) + package.rotateInterval;
  }
  const std::optional<PlayerSaveManager::Packages> deals = profile.LoadDailyPackages();
  const bool dealOfTheDay =
      deals && deals->Any([&](const Ref<ShopPackageConfig>& deal) { return deal && deal->id == package.id; });
  // A stored time alone is not enough: the package must also be in the loaded set, or an entry
  // left from an earlier day would start a countdown.
  if (!dealOfTheDay || !profile.DailyPackagesLastUpdateTime().Contains(package.id)) return std::nullopt;
  return profile.DailyPackagesLastUpdateTime().Get(package.id) + GameTimerManager::kDay;
}

}  // namespace

REFLECT(FeaturedPackageCell) {
  FIELD(titleText);
  FIELD(itemsContainer);
  FIELD(group2Go);
  FIELD(largeQtyText);
  FIELD(priceText);
  FIELD(currencyImage);
  FIELD(bgSwitch);
  FIELD(bgIconSwitch);
  FIELD(refreshTimerGO);
  FIELD(refreshTimerText);
}

void FeaturedPackageCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  // The container has to be a FeaturedPackageCellContainer, because the result of the cast is used
  // at once. An index without a row leads to a null config, which SetShopPackageConfig ignores.
  SetShopPackageConfig(container.As<FeaturedPackageCellContainer>()->GetShopPackageConfig(index));
}

void FeaturedPackageCell::Reset() {
  if (largeQtyText) largeQtyText->object()->SetActive(false);
  if (itemsContainer) itemsContainer->ResetCell();
  StopAllRoutines();
}

void FeaturedPackageCell::OnTeardown() {
  StopAllRoutines();
  Super::OnTeardown();
}

void FeaturedPackageCell::SetShopPackageConfig(Ref<ShopPackageConfig> config) {
  // This comes before the null test, so the countdown of the previous row ends even when there is
  // no new row to show.
  StopAllRoutines();
  if (!config) return;
  if (priceText) priceText->SetText(Format("{0}", config->cost));
  if (currencyImage) {
    const Ref<Sprite> currency = UIResourceManager::Instance()->GetCurrencyIcon(config->costType);
    currencyImage->SetSprite(currency);
    currencyImage->SetEnabled(static_cast<bool>(currency));
  }
  if (titleText) titleText->SetText(config->displayName());
  // The interval gates both rotations: a daily deal whose interval is zero shows no timer either.
  const std::optional<double> nextChange = config->rotateInterval > 0 ? NextChangeOf(*config) : std::nullopt;
  if (nextChange && refreshTimerGO && refreshTimerText) {
    refreshTimerGO->SetActive(true);
    // Must be set before ShowTimeLeft, which works out timeLeftToRefresh from it; CountDown in
    // turn takes its first wait from that result.
    nextRefreshTime = *nextChange;
    ShowTimeLeft();
    if (object()->activeInHierarchy()) StartRoutine(CountDown());
  } else if (refreshTimerGO) {
    refreshTimerGO->SetActive(false);
  }
  SwitchBG(config->packageBG);

  // A bundle with exactly one entry shows what that entry holds, while price, title and background
  // stay the bundle's own. If the entry's id is not in the package table, the lookup falls back to
  // the bundle.
  Ref<ShopPackageConfig> shown = config;
  if (config->bundle) {
    const Ref<Counts> entries = CountsOf(*config);
    if (entries && entries->count() == 1) {
      shown = GameConfigManager::Instance()->shopPackageConfig.GetDict().Get(entries->Keys()[0], config);
    }
  }
  SetConfigContent(shown);
}

void FeaturedPackageCell::ShowTimeLeft() {
  timeLeftToRefresh = nextRefreshTime - Now();
  // The text stops at zero, while timeLeftToRefresh itself may go negative.
  refreshTimerText->SetText(StringFormat::TimeFormatHourMinSec(std::max(0.0, timeLeftToRefresh)));
}

Routine FeaturedPackageCell::CountDown() {
  co_await WaitRealSeconds(FractionOf(timeLeftToRefresh));
  // The loop has no end of its own and runs until StopAllRoutines. Each tick reads the clock again
  // instead of subtracting one, so late wake-ups do not add up to a wrong time.
  while (true) {
    ShowTimeLeft();
    co_await WaitRealSeconds(1);
  }
}

void FeaturedPackageCell::SwitchBG(int packageBG) {
  // The tens pick the icon background and the units the card background: 23 gives options 2 and 3,
  // and 7 gives options 0 and 7.
  if (bgIconSwitch) bgIconSwitch->Switch(packageBG / 10);
  if (bgSwitch) bgSwitch->Switch(packageBG % 10);
}

void FeaturedPackageCell::SetConfigContent(const Ref<ShopPackageConfig>& config) {
  SetItems(ShopPackageConfig::GrantsOf(config));
}

void FeaturedPackageCell::SetItems(const List<ShopPackageConfig::Grant>& grants) {
  if (grants.empty() || !itemsContainer) return;
  const int n = grants.count();
  // One item gets 370 by 320, two get 370 by 162 each, and three or more get 195 by 162 each.
  const Vec2 size(n > 2 ? 195 : 370, n == 1 ? 320 : 162);
  // A grid lays its cells out at one size, which then follows the count as the cells' own preferred size does.
  if (const auto grid = itemsContainer->ContainerTransform()->GetComponent<GridLayoutGroup>()) grid->SetCellSize(size);
  // The count has to be in place before ReloadCell, and the cells are fetched after it, since the
  // reload is what applies the new count.
  itemsContainer->numberOfCell = n;
  itemsContainer->ReloadCell();
  for (int i = 0; i < n; ++i) {
    const Handle<IconArrayCell> cell = itemsContainer->GetCell<IconArrayCell>(i);
    if (!cell) continue;
    if (const Handle<LayoutElement> layout = cell->GetComponent<LayoutElement>()) {
      layout->SetPreferredHeight(size.y);
      layout->SetPreferredWidth(size.x);
    }
    SetItemCell(*cell, grants[i].config, grants[i].amount);
  }
  if (group2Go) group2Go->SetActive(n > 1);
}

void FeaturedPackageCell::SetItemCell(IconArrayCell& cell, const Ref<StaticGameConfig>& config, int qty) {
  UIResourceManager& pictures = *UIResourceManager::Instance();
  const List<std::string> texts{std::to_string(qty)};
  // The kind of config decides the pictures and options; a config of any other kind leaves the
  // cell as it is.
  if (const Ref<ShopPackageConfig> package = config.As<ShopPackageConfig>()) {
    cell.Set(GetIcons(package->packageIcon), texts, {package->packageBG, -1});
  } else if (const Ref<PowerupConfig> powerup = config.As<PowerupConfig>()) {
    cell.Set({pictures.GetPowerupIcon(*powerup)}, texts, {powerup->rarity()});
  } else if (const Ref<CharacterConfig> character = config.As<CharacterConfig>()) {
    cell.Set({pictures.GetIcon(character->fragmentIcon()), pictures.GetIcon("aw_icon_" + character->id)}, texts,
             {static_cast<int>(character->rarity), qty == 1 ? -1 : 4});
  }
}

List<Ref<Sprite>> FeaturedPackageCell::GetIcons(const std::string& packageIcon) {
  List<Ref<Sprite>> icons;
  // The field may name several pictures separated by commas: "a,b" gives two sprites, in that
  // order.
  for (const std::string& id : Split(packageIcon, ",")) icons.Add(UIResourceManager::Instance()->GetShopItemIcon(id));
  return icons;
}

REFLECT(FeaturedPackageCellContainer) {}

void FeaturedPackageCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  if (const Ref<ShopPackageConfig> row = GetShopPackageConfig(cellIndex)) OnClickPackage.SafeInvoke(row);
}

}  // namespace tide
