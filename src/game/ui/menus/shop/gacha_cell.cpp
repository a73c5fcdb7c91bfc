/*
 * Fills the cells of draw packages and reports taps on them. Each cell fetches its row from the
 * container by its own index, and a tap looks up the same row and sends it through OnClickGacha.
 */
#include "game/ui/menus/shop/gacha_cell.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/shop/shop_package_config.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

REFLECT(GachaCellContainer) {}

void GachaCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  // An index without a row raises no event, so listeners never receive a null package.
  if (const Ref<ShopPackageConfig> row = GetShopPackageConfig(cellIndex)) OnClickGacha.SafeInvoke(row);
}

REFLECT(GachaCell) {
  FIELD(iconImage);
  FIELD(nameText);
  FIELD(priceText);
  FIELD(bgSwitch);
  FIELD(buttonBgSwitch);
  FIELD(currencySwitch);
}

void GachaCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const Ref<ShopPackageConfig> row = container.As<GachaCellContainer>()->GetShopPackageConfig(index);
  // Without a row the cell keeps whatever it showed before.
  if (!row) return;
  if (iconImage) {
    const Ref<Sprite> icon = UIResourceManager::Instance()->GetShopItemIcon(row->packageIcon);
    iconImage->SetSprite(icon);
    // The image is switched off when no sprite is found for the icon, and on again for the next
    // row that has one.
    iconImage->SetEnabled(static_cast<bool>(icon));
  }
  // One packageBG value drives both switches, so their options have to be laid out in the same
  // order.
  for (const Handle<SpriteSwitch>& look : {bgSwitch, buttonBgSwitch}) {
    if (look) look->Switch(row->packageBG);
  }
  if (nameText) nameText->SetText(row->displayName());
  if (priceText) priceText->SetText(Format("{0}", row->cost));
  if (currencySwitch) {
    currencySwitch->object()->SetActive(true);
    if (row->costType == CurrencyType::Gem) currencySwitch->Switch(1);
    if (row->costType == CurrencyType::Coin) currencySwitch->Switch(0);
  }
  object()->SetName(row->id);
}

}  // namespace tide
