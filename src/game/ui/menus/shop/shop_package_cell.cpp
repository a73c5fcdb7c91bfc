/*
 * Builds the cells of a package list and fills each from its package's row. SetupCells matches the
 * number of cells to the rows, initializes each one and only then places it, because the section
 * depends on the type and rotation that Initialize stores in the cell. Cells are reused between
 * rows, so Initialize has to undo what another kind of package left behind. Clicks leave the
 * container as the package itself through OnClickPackage.
 */
#include "game/ui/menus/shop/shop_package_cell.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/shop/shop_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

namespace {

/// The section of a package that does not rotate, by what it sells; -1 for none.
int SectionOf(CurrencyType type) {
  // The numbers index packageTypeContainerTransforms, so the cases and that list must keep the
  // same order. A type without a section, such as CharacterPoint, gives -1 and its cell stays in
  // the list itself.
  switch (type) {
    case CurrencyType::Coin: return 0;
    case CurrencyType::Gem: return 1;
    case CurrencyType::Stamina: return 2;
    case CurrencyType::Gacha: return 3;
    case CurrencyType::Powerup: return 4;
    case CurrencyType::CharacterExp: return 5;
    default: return -1;
  }
}

void Switch(const Handle<GraphicSwitch>& graphicSwitch, int option) {
  if (graphicSwitch) graphicSwitch->Switch(option);
}

}  // namespace

REFLECT(ShopPackageCellContainer) {
  FIELD(packageTypeContainerTransforms);
  FIELD(groupPackage);
}

bool ShopPackageCellContainer::IsSoldOut(int index) const {
  const Ref<ShopPackageConfig> row = GetShopPackageConfig(index);
  // An index outside the list counts as not sold out.
  return row && !ShopManager::Instance()->CheckPurchaseLimit(*row);
}

void ShopPackageCellContainer::SetupCells() {
  const int count = GetNumberOfCell();
  if (cells_.count() < count && !cellTemplate) {
    Log::Error("The cell template of {} is missing", name());
    return;
  }
  // New cells wake in the list itself, whatever it showed before.
  ContainerTransform()->SetActive(true);
  while (cells_.count() < count) cells_.Add(Instantiate(cellTemplate->object(), ContainerTransform()));
  // Surplus cells leave cells_ before they are destroyed, so the loop below does not meet them:
  // going from 8 cells to 5 rows removes the last three.
  while (cells_.count() > count) {
    const Handle<SceneObject> surplus = cells_.back();
    cells_.pop_back();
    surplus->SetActive(false);
    Destroy(surplus);
  }
  // The sections start hidden, and the loop below shows again just those that receive a cell, so
  // one left without packages stays hidden.
  for (const Handle<SceneObject>& section : packageTypeContainerTransforms) {
    if (section) section->SetActive(false);
  }
  int ownCells = 0;
  for (int index = 0; index < cells_.count(); ++index) {
    // This must come first: the packageType and rotation read below are set by the cell's
    // Initialize.
    InitializeCell(index);
    const Handle<SceneObject> cellObject = cells_[index];
    const Handle<ShopPackageCell> cell = cellObject->GetComponent<ShopPackageCell>();
    const Handle<SceneObject> section = groupPackage && cell && !cell->rotation
                                            ? packageTypeContainerTransforms.ElementAtSafe(SectionOf(cell->packageType))
                                            : nullptr;
    // A pooled cell that an earlier row put in a section comes back to the list itself.
    const Handle<SceneObject> parent = section ? section : ContainerTransform();
    if (cellObject->parent() != parent) cellObject->SetParent(parent, false);
    if (section) section->SetActive(true);
    if (!section) ++ownCells;
  }
  // Where the sections hold the rest, the list's own part shows only while something stays in it.
  if (groupPackage) ContainerTransform()->SetActive(ownCells > 0);
}

void ShopPackageCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  // Listeners get the package and not its index, which could stand for another package after a
  // reload.
  if (const Ref<ShopPackageConfig> row = GetShopPackageConfig(cellIndex)) OnClickPackage.SafeInvoke(row);
}

REFLECT(ShopPackageCell) {
  FIELD(iconImages);
  FIELD(contentText);
  FIELD(textSizeSwitch);
  FIELD(contentTextColorSwitch);
  FIELD(priceText);
  FIELD(bgSwitch);
  FIELD(bgColorSwitch);
  FIELD(currencyImage);
  FIELD(contentTypeIconSwitch);
  FIELD(currencyContent);
  FIELD(soldoutGO);
}

void ShopPackageCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const Ref<ShopPackageConfig> row = container.As<ShopPackageCellContainer>()->GetShopPackageConfig(index);
  if (!row) return;
  object()->SetName(row->id);
  SetIcons(row->packageIcon);
  // SetupCells reads these two to pick the cell's section. An interval of 0 or -1 counts as not
  // rotating.
  packageType = row->type;
  rotation = row->rotateInterval > 0;
  // Undoes what a Gacha package may have left on a reused cell: a hidden text and the other
  // colour.
  if (contentText) contentText->object()->SetActive(true);
  Switch(contentTextColorSwitch, 0);

  UIResourceManager& pictures = *UIResourceManager::Instance();
  // A cost type of None is paid for by watching a video, so a text key stands in for the number.
  if (priceText)
    priceText->SetText(row->costType == CurrencyType::None ? "ad_daily_price_text" : Format("{0}", row->cost));
  if (currencyImage) {
    // A free package has no currency to show.
    const Ref<Sprite> currency = pictures.GetCurrencyIcon(row->costType);
    currencyImage->SetSprite(currency);
    currencyImage->SetEnabled(static_cast<bool>(currency));
  }
  // DisableCurrencyContent may have hidden the row during an earlier use.
  if (currencyContent) currencyContent->SetActive(true);

  switch (row->type) {
    case CurrencyType::CharacterPoint: {
      if (contentTypeIconSwitch) contentTypeIconSwitch->object()->SetActive(true);
      Switch(contentTypeIconSwitch, 2);
      Switch(contentTextColorSwitch, 1);
      const auto parameters = row->GetParameters<ShopPackageConfig::CharacterPointPackageParams>();
      // Leaves the switch and not the method, so the sold-out state at the end is still set.
      if (!parameters || parameters->charid.empty()) break;
      const Ref<CharacterConfig> character = GameConfigManager::Instance()->characterConfig[parameters->charid];
      if (!character) break;
      // These replace what SetIcons put in the first two images: the character's picture, then its
      // rarity. With a single image just the picture is shown.
      for (int i = 0; i < 2 && i < iconImages.count(); ++i) {
        iconImages[i]->SetSprite(i == 0 ? pictures.GetPlayerIcon(character->playerIcon)
                                        : pictures.GetCharacterRarityIcon(character->rarity));
        iconImages[i]->SetEnabled(true);
      }
      if (contentText) contentText->SetText(std::to_string(parameters->quantity));
      Switch(textSizeSwitch, 0);
      Switch(bgSwitch, static_cast<int>(character->rarity));
      Switch(bgColorSwitch, static_cast<int>(character->rarity));
      break;
    }
    case CurrencyType::Powerup:
      // Its contents are in its name; a reused cell must not keep another package's amount.
      if (contentText) contentText->SetText("");
      break;
    case CurrencyType::Gacha: {
      const auto parameters = row->GetParameters<ShopPackageConfig::SplittablePointPackageParams>();
      // With parameters whose quantityMax is not 0 the background follows the rarity; otherwise
      // the row's own packageBG is used.
      const int background =
          parameters && parameters->quantityMax != 0 ? static_cast<int>(parameters->rarity) : row->packageBG;
      Switch(bgSwitch, background);
      Switch(bgColorSwitch, background);
      if (contentTypeIconSwitch) contentTypeIconSwitch->object()->SetActive(false);
      Switch(contentTextColorSwitch, 1);
      if (contentText) {
        contentText->SetText(row->id);
        contentText->object()->SetActive(false);
      }
      Switch(textSizeSwitch, 1);
      break;
    }
    default: {
      Switch(bgColorSwitch, 0);
      Switch(bgSwitch, 0);
      const auto parameters = row->GetParameters<ShopPackageConfig::CurrencyPackageParams>();
      // The bonus is shown as part of the sum: 500 with a bonus of 50 reads 550.
      if (contentText && parameters) contentText->SetText(std::to_string(parameters->amount + parameters->bonus));
      Switch(textSizeSwitch, 0);
      if (contentTypeIconSwitch) contentTypeIconSwitch->object()->SetActive(false);
      break;
    }
  }

  // The sold-out mark and the buttons follow the same purchase limit, so a package shown as sold
  // out cannot be clicked.
  const bool soldOut = !ShopManager::Instance()->CheckPurchaseLimit(*row);
  if (soldoutGO) soldoutGO->SetActive(soldOut);
  SetButtonsEnable(!soldOut);
}

void ShopPackageCell::Reset() {
  // Clears just the icons; texts and switches are left to the next Initialize.
  for (const Handle<Image>& icon : iconImages) {
    if (icon) icon->SetEnabled(false);
  }
}

void ShopPackageCell::SetIcons(const std::string& packageIcon) {
  const List<std::string> ids = Split(packageIcon, ",");
  // Stops at the shorter of the two: three ids on two images drop the third, and one id leaves the
  // second image as it was.
  for (int i = 0; i < ids.count() && i < iconImages.count(); ++i) {
    const Ref<Sprite> sprite = UIResourceManager::Instance()->GetShopItemIcon(ids[i]);
    iconImages[i]->SetSprite(sprite);
    iconImages[i]->SetEnabled(static_cast<bool>(sprite));
  }
}

void ShopPackageCell::DisableCurrencyContent() {
  if (currencyContent) currencyContent->SetActive(false);
}

}  // namespace tide
