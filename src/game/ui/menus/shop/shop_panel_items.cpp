/*
 * Fills the shop's item grid for the current page, shows the details of the tapped power-up and
 * carries out its purchase or use. ReloadItem is the hub: it takes the page's list, narrows it
 * with ApplyFilter, redraws the grid and tries to keep selectedPowerupConfig selected.
 * OnItemCellClicked sets that selection and dresses the shared purchase button; OnPurchaseClicked
 * reads it and branches by page and inGameMode. The popups answer later through callbacks, which
 * hold the config and a handle to the panel and reload the grid once the save has changed.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/game_config_manager.h"
#include "game/data/lists/comparers.h"
#include "game/data/lists/filters.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/items/item_info_view.h"
#include "game/ui/menus/shop/in_game_item_popup.h"
#include "game/ui/menus/shop/shop_item_cell.h"
#include "game/ui/menus/shop/shop_panel.h"
#include "game/ui/stage/filter/filter_popup.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

// The shop's item pages: power-ups for sale, and in a stage the use of those the player owns.

namespace tide {

namespace {

using Page = ShopPanel::MenuPageEnum;
using Powerups = List<Ref<PowerupConfig>>;

// The range check comes first because shifting an int by a negative or too large count is
// undefined. With bits 5 (binary 101), indexes 0 and 2 give true and index 1 gives false.
bool BitOf(int bits, int index) { return index >= 0 && index < 31 && (bits >> index & 1) != 0; }

/// The stage's heroes, then its main camp.
List<Handle<Entity>> Receivers() {
  List<Handle<Entity>> targets;
  for (const Handle<Unit>& hero : CharacterControlManager::Instance()->survivalCharacters) {
    // Empty handles are skipped, so positions count the present heroes: with the second of three
    // missing, 0 is the first hero, 1 the third and 2 the camp. The popup's chosen index is looked
    // up in this same list, so both must get one and the same copy.
    if (hero) targets.Add(hero);
  }
  if (const Handle<Entity> camp = EntityManager::Instance()->MainCamp()) targets.Add(camp);
  return targets;
}

/// On the chosen receiver, or without one.
void UseOn(Handle<InGameItemPopup> popup, const List<Handle<Entity>>& targets, const std::string& id) {
  // -1 names no element, so a closed popup ends in the branch without a receiver.
  const int chosen = popup ? popup->SelectedEntityIndex() : -1;
  const Handle<Entity> target = targets.ElementAtSafe(chosen);
  if (target) {
    PlayerSaveManager::Instance()->UsePowerup(*target, id);
  } else {
    PlayerSaveManager::Instance()->UsePowerup(id);
  }
}

}  // namespace

// Works on a copy, one mask after another, so an item must pass each mask that is set. A mask of 0
// skips its step: nothing ticked means no narrowing, not an empty list.
Powerups ShopPanel::ApplyFilter(const Powerups& list, const FilterData& filter) {
  // The page always has a filter: one that narrows nothing still puts the list in its order.
  using SurvivalItemConfigFilterUtils::FilterPowerupItems;
  Powerups kept = list;
  if (filter.rarities != 0) {
    // Rarity counts from 1 and bits from 0: rarity 3 tests bit 2, so mask 4 keeps it. The max puts
    // rarity 0 on bit 0 together with rarity 1.
    FilterPowerupItems(
        kept, [&](const SurvivalItemConfig& item) { return BitOf(filter.rarities, std::max(0, item.rarity - 1)); });
  }
  if (filter.itemTypes != 0) {
    const Set<SurvivalItemType> types = filter.GetItemTypeHash();
    // This compares the power-up's own itemType as a whole value, unlike the weapon steps below,
    // which test flags on the item behind it.
    kept.RemoveAll([&](const Ref<PowerupConfig>& powerup) { return !powerup || !types.Contains(powerup->itemType); });
  }
  if (filter.weaponTypes != 0) {
    const Set<WeaponType> types = filter.GetWeaponTypeHash();
    FilterPowerupItems(kept, [&](const SurvivalItemConfig& item) {
      // Setting a weapon filter drops whatever cannot be equipped. Equipable items without a
      // weapon, or whose weapon has an empty type or "all", stay under each choice.
      if (!HasAnyFlag(item.itemType, SurvivalItemType::Equipable)) return false;
      const Ref<WeaponConfig> weapon = item.weapon();
      if (!weapon || weapon->weaponType.empty() || weapon->weaponType == "all") return true;
      // The config's text is upper-cased to match the enum names; text that names no WeaponType is
      // dropped.
      const std::optional<WeaponType> type = TryParseTo<WeaponType>(ToUpper(weapon->weaponType));
      return type && types.Contains(*type);
    });
  }
  if (filter.attackTypes != 0) {
    const Set<AttackType> types = filter.GetAttackTypeHash();
    FilterPowerupItems(kept, [&](const SurvivalItemConfig& item) {
      if (!HasAnyFlag(item.itemType, SurvivalItemType::Equipable)) return false;
      const Ref<WeaponConfig> weapon = item.weapon();
      // An empty attack type passes; so does one that is no attack type at all, as the filter cannot name it.
      if (!weapon || weapon->attackType.empty()) return true;
      const std::optional<AttackType> type = weapon->ParsedAttackType();
      return type && types.Contains(*type);
    });
  }
  if (filter.costTypes != 0) {
    kept.RemoveAll([&](const Ref<PowerupConfig>& powerup) {
      if (!powerup) return true;
      // Bit 0 stands for coin and bit 1 for gem: mask 2 keeps gem prices and removes coin prices.
      // Even mask 3 removes a power-up that costs some other currency.
      if (powerup->costType == CurrencyType::Coin) return !BitOf(filter.costTypes, 0);
      if (powerup->costType == CurrencyType::Gem) return !BitOf(filter.costTypes, 1);
      return true;
    });
  }
  // Nulls must go even when no mask is set, since the overload for saved entries reads row->id
  // unchecked.
  kept.RemoveAll([](const Ref<PowerupConfig>& powerup) { return !powerup; });
  kept.Sort(PowerupConfigComparer{filter.sorting, filter.ascending});
  return kept;
}

// Saved entries carry an id but not the fields the filter tests, so their configs are looked up,
// filtered, and matched back by id. An entry whose id is not in the table has no row and falls
// out.
List<PowerupSaveData> ShopPanel::ApplyFilter(const List<PowerupSaveData>& list, const FilterData& filter) {
  Powerups rows;
  for (const PowerupSaveData& entry : list) {
    if (const Ref<PowerupConfig> row = GameConfigManager::Instance()->powerupConfig.GetDict().Get(entry.id)) {
      rows.Add(row);
    }
  }
  const Powerups kept = ApplyFilter(rows, filter);
  return list.Where([&](const PowerupSaveData& entry) {
    return kept.Any([&](const Ref<PowerupConfig>& row) { return row->id == entry.id; });
  });
}

// Runs in three steps: hand the page's list to the grid, redraw the cells, then restore the
// selection. The selection comes last because it has to find its item in the new list.
void ShopPanel::ReloadItem() {
  if (!shopItemCellContainer) return;
  ShopManager& shop = *ShopManager::Instance();
  ShopItemCellContainer& grid = *shopItemCellContainer;
  switch (currentPage) {
    case Page::EQUIPABLE:
      if (typeText) typeText->SetText("EQUIPABLE");
      grid.SetAvailableItems(ApplyFilter(shop.GetEquipableItems(), filterData));
      break;
    case Page::MATERIAL:
      if (typeText) typeText->SetText("MATERIAL");
      grid.SetAvailableItems(ApplyFilter(shop.GetMaterialItems(), filterData));
      break;
    case Page::ITEM:
      if (typeText) typeText->SetText("ITEM");
      grid.SetAvailableItems(ApplyFilter(shop.GetPurchasableItems(), filterData));
      break;
    case Page::PURCHASED: {
      if (typeText) typeText->SetText("PURCHASED");
      List<PowerupSaveData> owned;
      for (const auto& [id, entry] : PlayerSaveManager::Instance()->powerupData()) {
        // Entries with a quantity of 0 are not shown as owned.
        if (entry.quantity > 0) owned.Add(entry);
      }
      grid.SetPurchasedItems(ApplyFilter(owned, filterData));
      break;
    }
    // The package pages have no item grid to fill, so the selection and the button are left alone.
    default: return;
  }
  grid.ReloadCell();

  bool selected = false;
  if (selectedPowerupConfig) {
    if (currentPage == Page::PURCHASED) {
      // The purchased grid selects by saved entry rather than by config, so the id is first turned
      // into the entry now listed.
      const std::optional<PowerupSaveData> entry = grid.GetPowerupSaveIndex(selectedPowerupConfig->id);
      selected = entry && grid.SelectItem(*entry);
    } else {
      selected = grid.SelectItem(selectedPowerupConfig);
    }
  }
  if (selected) return;
  // The former item is gone or was never set, so the first cell takes over. Each page kind has its
  // own list, which may be null as well as empty.
  const bool listed = currentPage == Page::PURCHASED ? grid.purchasedItems() && !grid.purchasedItems()->empty()
                                                     : grid.availableItems() && !grid.availableItems()->empty();
  if (listed && grid.Select(0) && grid.FindSelectedPowerup()) return;
  // Nothing can be selected: the details are cleared and the button is hidden, so no purchase can
  // start from an empty page. OnItemCellClicked shows the button again.
  if (itemInfoView) itemInfoView->SetEmpty();
  if (purchaseButton) purchaseButton->object()->SetActive(false);
  if (iconListText) iconListText->SetText("");
  if (iconCellContainer) {
    iconCellContainer->numberOfCell = 0;
    iconCellContainer->ReloadCell();
  }
}

void ShopPanel::OnItemCellClicked(int idx, int /*btnIdx*/) {
  // The field is written before the check, so a cell without a config also clears the selection.
  selectedPowerupConfig = shopItemCellContainer->GetPowerupConfig(idx);
  if (!selectedPowerupConfig) return;
  const PowerupConfig& row = *selectedPowerupConfig;
  if (currentPage == Page::PURCHASED) {
    if (priceText) priceText->object()->SetActive(false);
    if (currencyIconSwitch) currencyIconSwitch->object()->SetActive(false);
    // Using needs a running stage and a row of type Powerup; otherwise the button stays visible
    // but disabled, with the other label.
    const bool usable = inGameMode && row.type == PowerupConfigType::Powerup;
    if (useText) useText->object()->SetActive(usable);
    if (useTextDisable) useTextDisable->object()->SetActive(!usable);
    if (purchaseButton) purchaseButton->SetInteractable(usable);
  } else {
    // Undoes what the purchased page may have left behind, as both kinds of page share one button:
    // disabled state, hidden price and icon, visible use labels.
    if (purchaseButton) purchaseButton->SetInteractable(true);
    if (currencyIconSwitch) {
      currencyIconSwitch->object()->SetActive(true);
      currencyIconSwitch->Switch(row.costType == CurrencyType::Gem ? 1 : 0);
    }
    if (priceText) {
      priceText->object()->SetActive(true);
      priceText->SetText(std::to_string(row.cost));
    }
    for (const Handle<Text>& label : {useText, useTextDisable}) {
      if (label) label->object()->SetActive(false);
    }
  }
  ShowIconList(row);
  if (purchaseButton) purchaseButton->object()->SetActive(true);
}

// Builds two parallel lists, where texts[i] belongs to icons[i]. Research rows show no icons,
// materials show what they contain, and other rows show who can use their first item.
void ShopPanel::ShowIconList(const PowerupConfig& row) {
  UIResourceManager& pictures = *UIResourceManager::Instance();
  GameConfigManager& tables = *GameConfigManager::Instance();
  List<Ref<Sprite>> icons;
  List<std::string> texts;
  if (row.type == PowerupConfigType::Research) {
    if (iconListText) iconListText->SetText("");
    if (itemInfoView) itemInfoView->SetItemConfig(row);
  } else if (row.itemType == SurvivalItemType::Material) {
    AddBundleResources(row, icons, texts);
    if (itemInfoView) itemInfoView->SetItemConfig(row);
    if (iconListText) iconListText->SetText("shop_contains");
  } else if (const Ref<SurvivalItemConfig> item = row.firstItem()) {
    const Ref<WeaponConfig> weapon = HasAnyFlag(item->itemType, SurvivalItemType::Weapon) ? item->weapon() : nullptr;
    // A weapon is matched to characters by its weapon type, other items by the lower-case name of
    // their item type.
    const std::string userType = weapon ? weapon->weaponType : ToLower(GetName(item->itemType));
    for (const std::string& id : ShopManager::Instance()->GetItemUseableCharIds(userType)) {
      // "ALL" is one shared icon with a caption. A character adds an empty text to keep the lists
      // in step, and an id not in the table adds to neither.
      if (id == "ALL") {
        icons.Add(allCharIconSprite);
        texts.Add(LocalizationManager::Instance()->Get("shop_all_characters"));
      } else if (const Ref<CharacterConfig> character = tables.characterConfig.GetDict().Get(id)) {
        icons.Add(pictures.GetPlayerIcon(character->playerIcon));
        texts.Add("");
      }
    }
    if (itemInfoView) itemInfoView->SetItemConfig(*item);
    if (iconListText) iconListText->SetText("shop_useable_by");
  }
  if (!iconCellContainer) return;
  iconCellContainer->iconSprites = icons;
  iconCellContainer->valueTexts = texts;
  // The count must follow the new lists before the reload, or the cells would be drawn for the
  // previous item.
  iconCellContainer->numberOfCell = icons.count();
  iconCellContainer->ReloadCell();
}

void ShopPanel::OnPurchaseClicked() {
  // The config is passed on as its own reference, so a popup still acts on this item if the
  // selection changes while it is open.
  const Ref<PowerupConfig> config = selectedPowerupConfig;
  if (!config) return;
  if (currentPage == Page::PURCHASED) {
    if (inGameMode) UseOwned(config);
  } else if (inGameMode) {
    BuyInStage(config);
  } else {
    BuyInMenu(config);
  }
}

void ShopPanel::UseOwned(Ref<PowerupConfig> config) {
  // Taken once and given to both the popup and the callback, so the chosen index means the same
  // receiver in both.
  const List<Handle<Entity>> targets = Receivers();
  const Handle<ShopPanel> self = this;
  // The popup is known only once it has opened, and the action runs later.
  const Ref<Handle<InGameItemPopup>> opened = MakeRef<Handle<InGameItemPopup>>();
  const Action<> confirmed{nullptr, [self, opened, targets, config] {
                             // The use comes first and does not depend on the panel; if the panel
                             // has gone meanwhile, just the redraw is skipped.
                             UseOn(*opened, targets, config->id);
                             if (*opened) (*opened)->ShowSentMessage();
                             if (!self) return;
                             self->ReloadItem();
                             const std::optional<PowerupSaveData> entry =
                                 self->shopItemCellContainer->GetPowerupSaveIndex(config->id);
                             // If that was the last one, ReloadItem has dropped the entry from the
                             // list, the lookup finds nothing and the first cell is selected
                             // instead.
                             if (entry) {
                               self->shopItemCellContainer->SelectItem(*entry);
                             } else {
                               self->shopItemCellContainer->SelectFirst();
                             }
                             self->SelectTab(Page::PURCHASED);
                           }};
  *opened = InGameItemPopup::ShowUsePurchaseMsg(targets, config, confirmed, {nullptr, [] {}});
}

// Buys one and uses it at once on the chosen receiver, both from the popup's confirmation.
void ShopPanel::BuyInStage(Ref<PowerupConfig> config) {
  const List<Handle<Entity>> targets = Receivers();
  const Handle<ShopPanel> self = this;
  const Ref<Handle<InGameItemPopup>> opened = MakeRef<Handle<InGameItemPopup>>();
  const Action<> confirmed{nullptr, [self, opened, targets, config] {
                             PlayerSaveManager& profile = *PlayerSaveManager::Instance();
                             // Checked on confirmation, against the balance of that moment. When
                             // it falls short, this popup is hidden before the message appears,
                             // and the message's action leads to the featured page.
                             if (!profile.CheckCost(*config)) {
                               PopupManager::Instance()->HidePopup(*opened);
                               PopupManager::Instance()->ShowNotEnoughCurrencyMsg(config->costType,
                                                                                  {nullptr, [self] {
                                                                                     if (self)
                                                                                       self->SelectTab(Page::FEATURED);
                                                                                   }});
                               return;
                             }
                             // A failed purchase must stop here, otherwise the next line would use
                             // a power-up that was not bought.
                             if (!profile.BuyPowerup(config->id, 1, true)) return;
                             UseOn(*opened, targets, config->id);
                             if (*opened) (*opened)->ShowBoughtAndSentMessage();
                             if (self) self->ReloadItem();
                           }};
  *opened = InGameItemPopup::ShowConfirmPurchaseMsg(targets, config, confirmed, {nullptr, [] {}});
}

// Without a stage there is no receiver: the item is added to the save and a message confirms it,
// whether or not the panel still exists.
void ShopPanel::BuyInMenu(Ref<PowerupConfig> config) {
  const Handle<ShopPanel> self = this;
  const Action<> confirmed{
      nullptr, [self, config] {
        PlayerSaveManager& profile = *PlayerSaveManager::Instance();
        if (!profile.CheckCost(*config)) {
          PopupManager::Instance()->ShowNotEnoughCurrencyMsg(config->costType, {nullptr, [self] {
                                                                                  if (self)
                                                                                    self->SelectTab(Page::FEATURED);
                                                                                }});
          return;
        }
        if (!profile.BuyPowerup(config->id, 1, true)) return;
        LocalizationManager& texts = *LocalizationManager::Instance();
        // The item's name is translated first, then placed into the translated sentence.
        PopupManager::Instance()->ShowMessagePopup(
            "msgpopup_bought_powerup_title", texts.Format("msgpopup_bought_powerup", texts.Get(config->displayName())),
            UIResourceManager::Instance()->GetPowerupIcon(*config));
        if (self) self->ReloadItem();
      }};
  PopupManager::Instance()->ShowConfirmPurchaseMsg(config, confirmed);
}

// The page decides which group the popup offers; PURCHASED mixes kinds and so gets None.
void ShopPanel::OnFilterClicked() {
  const Ref<FilterPopupInfo> info = MakeRef<FilterPopupInfo>();
  info->setting = FilterSetting::Shop;
  switch (currentPage) {
    case Page::EQUIPABLE: info->mainFilter = MainFilter::Equipable; break;
    case Page::MATERIAL: info->mainFilter = MainFilter::Material; break;
    case Page::ITEM: info->mainFilter = MainFilter::Item; break;
    default: info->mainFilter = MainFilter::None; break;
  }
  // The popup starts from the filter in force, so reopening it shows the current choices.
  info->defaultData = filterData;
  info->onConfirmed = {this, [this](const FilterData& data) {
                         // Stored before ReloadItem, which reads filterData for each of the four
                         // item pages.
                         filterData = data;
                         if (filterIconSwitch) filterIconSwitch->Switch(data.IsDefault() ? 0 : 1);
                         ReloadItem();
                       }};
  PopupManager::Instance()->ShowPopup<FilterPopup>("FilterPopup", info);
}

}  // namespace tide
