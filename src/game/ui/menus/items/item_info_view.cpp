/*
 * Fills one detail box from a powerup, a survival item or a production recipe. The SetItemConfig
 * overloads set name and picture, then choose through ShowDescription between the description and
 * the row of attributes. Rows are built as lists of optional entries and handed to Fill, which
 * passes them to the cell container and reloads it. A crafting recipe is forwarded to the overload
 * for items, with the item it makes. The info button later flips between description and row
 * without filling anything again.
 */
#include "game/ui/menus/items/item_info_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/ui/framework/attributes/game_element_info.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/units/control/character_control_manager.h"

namespace tide {
namespace {

using WeaponIndex = UIResourceManager::WeaponAttributeIndex;
using UnitIndex = UIResourceManager::UnitAttributeIndex;

// What one cell shows. Fill takes these as optionals, so that a missing attribute still holds its
// place in the row.
struct AttributeEntry {
  Ref<Sprite> icon;
  std::string value;
  std::string title;
};

// A weapon whose attack type does not parse gets the general ATK icon instead.
Ref<Sprite> AttackIcon(const WeaponConfig& weapon) {
  const std::optional<AttackType> type = weapon.ParsedAttackType();
  return type ? UIResourceManager::Instance()->GetAttackTypeIcon(*type)
              : UIResourceManager::Instance()->GetUnitAttributeIcon(UnitIndex::ATK);
}

// Builds the title key for GameElementInfo: the name HP gives "ATTRIBUTE_HP".
std::string Title(std::string_view name) { return "ATTRIBUTE_" + ToUpper(name); }

/// A whole percentage, red when it is a loss.
std::string Percentage(float share) {
  // A share of 0.25 gives "25%", and -0.1 gives "-10%" inside the red colour tags.
  const int percent = RoundToInt(share * 100);
  const std::string text = fmt::format("{}%", percent);
  return share < 0 ? "<color=red>" + text + "</color>" : text;
}

/// Fills the container with one cell per entry; an entry without an icon hides its cell.
void Fill(IconCellContainer& container, const List<std::optional<AttributeEntry>>& entries) {
  // The count and both lists have to be in place before ReloadCell, and all three must agree in
  // length, as one index runs through them.
  container.numberOfCell = entries.count();
  // A missing entry becomes a null sprite here and an empty text below, which keeps the entries
  // after it at their own index.
  container.iconSprites = entries.Select([](const auto& e) { return e ? e->icon : nullptr; });
  container.valueTexts = entries.Select([](const auto& e) { return e ? e->value : std::string(); });
  container.ReloadCell();
  for (int i = 0; i < entries.count(); ++i) {
    // Cells are fetched after the reload, because hiding and titles belong to the cells that now
    // show these entries.
    const Handle<IconCell> cell = container.GetCell<IconCell>(i);
    if (!cell) continue;
    if (!entries[i]) {
      cell->Hide();
      continue;
    }
    cell->AddOrGetComponent<GameElementInfo>()->titleKey = entries[i]->title;
  }
}

float TeamModifier(const ProductionConfig& recipe) {
  // Without the control manager there is no team to ask, and a factor of 1 leaves the recipe's
  // time as it is.
  if (!CharacterControlManager::Exists()) return 1;
  const List<Handle<Unit>>& team = CharacterControlManager::Instance()->survivalCharacters;
  // The kind of recipe decides which of the team's modifiers applies; a recipe of neither kind
  // keeps the factor 1.
  if (dynamic_cast<const CraftingConfig*>(&recipe)) return GameFormula::GetTeamCraftingTimeModifier(team);
  if (dynamic_cast<const CookingConfig*>(&recipe)) return GameFormula::GetTeamCookingTimeModifier(team);
  return 1;
}

}  // namespace

REFLECT(ItemInfoView) {
  FIELD(itemNameText);
  FIELD(itemIconImg);
  FIELD(descText);
  FIELD(descScrollRect);
  FIELD(attributeCellContainer);
  FIELD(productionTimeText);
  FIELD(origProdTimeText);
  FIELD(arrowImage);
  FIELD(infoButton);
}

void ItemInfoView::OnWake() {
  if (infoButton) infoButton->onClick.Add(this, &ItemInfoView::HandleOnClickInfoAction);
}

void ItemInfoView::OnTeardown() {
  if (infoButton) infoButton->onClick.Remove(this, &ItemInfoView::HandleOnClickInfoAction);
}

void ItemInfoView::SetEmpty() {
  itemNameText->SetText("");
  descText->SetText("");
  itemIconImg->SetEnabled(false);
  // Views may lack the info button, so it is tested; the other handles used here are dereferenced
  // directly and must be assigned.
  if (infoButton) infoButton->object()->SetActive(false);
  attributeCellContainer->object()->SetActive(false);
  descScrollRect->object()->SetActive(false);
}

void ItemInfoView::SetPicture(const Ref<Sprite>& sprite) {
  itemIconImg->SetSprite(sprite);
  // SetEmpty disables the image, so a new picture has to enable it again.
  itemIconImg->SetEnabled(true);
}

// Leaves exactly one of the two areas active, whereas SetEmpty turns both off.
void ItemInfoView::ShowDescription(bool description) {
  descScrollRect->object()->SetActive(description);
  attributeCellContainer->object()->SetActive(!description);
}

void ItemInfoView::SetItemConfig(const PowerupConfig& powerup) {
  itemNameText->SetText(powerup.displayName());
  SetPicture(UIResourceManager::Instance()->GetImage(powerup.itemIcon));
  ShowDescription(true);
  descText->SetText(powerup.desc());
  // A powerup has a description but no attribute row, so there is nothing to switch to.
  if (infoButton) infoButton->object()->SetActive(false);
}

void ItemInfoView::SetItemConfig(const SurvivalItemConfig& item) {
  itemNameText->SetText(item.displayName());
  descText->SetText(item.desc());
  SetPicture(UIResourceManager::Instance()->GetImage(item.itemIcon));
  GameConfigManager& tables = *GameConfigManager::Instance();
  // Stays false when no config row is found for the item, which then falls back to its
  // description.
  bool attributes = false;
  // This test comes before displayInfo: an equipable item without a weapon row shows its
  // description and is not tried as an entity or facility.
  if (HasAnyFlag(item.itemType, SurvivalItemType::Equipable)) {
    if (const Ref<WeaponConfig> weapon = tables.weaponConfig[item.metadataId]) {
      SetEquipableValues(*attributeCellContainer, *weapon);
      attributes = true;
    }
  } else if (item.displayInfo == "Entity") {
    if (const Ref<EntityConfig> entity = tables.entityConfig[item.metadataId]) {
      SetEntityValues(*attributeCellContainer, *entity);
      attributes = true;
    }
  } else if (item.displayInfo == "Facility") {
    // A facility is looked for among the entities first and in the facility table only if it is
    // not there.
    const Ref<EntityConfig> entity = tables.entityConfig.GetDict().Get(item.metadataId);
    const Ref<EntityConfig> facility = entity ? entity : tables.facilityConfig[item.metadataId];
    if (facility) {
      Fill(*attributeCellContainer,
           {AttributeEntry{UIResourceManager::Instance()->GetUnitAttributeIcon(UnitIndex::HP),
                           LocalizationManager::LocalizeNumber(facility->hp), Title(GetName(UnitIndex::HP))}});
      attributes = true;
    }
  }
  ShowDescription(!attributes);
  // The button appears only together with attributes, which are shown first and leave the
  // description one click away.
  if (infoButton) infoButton->object()->SetActive(attributes);
}

void ItemInfoView::SetItemConfig(const ProductionConfig& recipe) {
  // This handle decides for the whole time display: without it the arrow and the original time are
  // not touched either.
  if (productionTimeText) {
    const float baseTime = recipe.time_cost;
    // A base time of 60 with a modifier of 0.5 shows "30s" beside the original "60s", with the
    // arrow between them switched on.
    const float time = baseTime * TeamModifier(recipe);
    // An exact comparison is enough, since multiplying by 1 returns the same float.
    const bool changed = time != baseTime;
    if (arrowImage) arrowImage->object()->SetActive(changed);
    if (origProdTimeText) {
      origProdTimeText->object()->SetActive(changed);
      origProdTimeText->SetText(Format("{0:0}s", baseTime));
    }
    productionTimeText->SetText(Format("{0:0}s", time));
  }
  // A cooking recipe is shown as itself, with its own icon and its food value as the single
  // attribute.
  if (const auto* cooking = dynamic_cast<const CookingConfig*>(&recipe)) {
    itemNameText->SetText(cooking->id);
    SetPicture(UIResourceManager::Instance()->GetRecipeIcon(cooking->icon));
    using ItemType = UIResourceManager::ItemTypeIndex;
    Fill(*attributeCellContainer,
         {AttributeEntry{UIResourceManager::Instance()->GetItemTypeIcon(ItemType::Food),
                         LocalizationManager::LocalizeNumber(cooking->foodValue), Title(GetName(ItemType::Food))}});
    ShowDescription(false);
  } else if (const auto* crafting = dynamic_cast<const CraftingConfig*>(&recipe)) {
    // A crafting recipe is shown as the item it makes; the overload for items sets name, picture,
    // attributes and button.
    if (const Ref<SurvivalItemConfig> result = crafting->ResultItem()) SetItemConfig(*result);
  } else {
    attributeCellContainer->object()->SetActive(false);
  }
}

void ItemInfoView::SetEquipableValues(IconCellContainer& container, const WeaponConfig& weapon) {
  const UIResourceManager& icons = *UIResourceManager::Instance();
  const auto entry = [&](WeaponIndex index, std::string value) -> std::optional<AttributeEntry> {
    return AttributeEntry{icons.GetWeaponAttributeIcon(index), std::move(value), Title(GetName(index))};
  };
  const std::optional<AttackType> type = weapon.ParsedAttackType();
  // Both multipliers are turned into a gain or loss around 1: a damage multiplier of 0.75 is a
  // defence of 25%, and a speed multiplier of 0.5 is a red -50%.
  const float defence = 1 - weapon.damageMultiplier;
  const float speed = weapon.speedMultiplier - 1;
  // The row has six fixed places. A neutral defence or speed is passed as an empty entry, so Fill
  // hides that cell and the others keep theirs.
  Fill(container,
       {AttributeEntry{AttackIcon(weapon), Format("{0:0}", weapon.damage),
                       type ? "ATTRIBUTE_ATTACKTYPE_" + ToUpper(GetName(*type)) : Title(GetName(WeaponIndex::Damage))},
        entry(WeaponIndex::CD, LocalizationManager::LocalizeNumber(weapon.cooldownInterval, "0.0") + "s"),
        entry(WeaponIndex::Range, Format("{0:0}", weapon.range)),
        entry(WeaponIndex::Durability, Format("{0:0}", weapon.durability)),
        defence == 0 ? std::nullopt : entry(WeaponIndex::DEF, Percentage(defence)),
        speed == 0 ? std::nullopt : entry(WeaponIndex::Speed, Percentage(speed))});
}

void ItemInfoView::SetEntityValues(IconCellContainer& container, const EntityConfig& entity) {
  const UIResourceManager& icons = *UIResourceManager::Instance();
  const AttributeEntry hp{icons.GetUnitAttributeIcon(UnitIndex::HP), LocalizationManager::LocalizeNumber(entity.hp),
                          Title(GetName(UnitIndex::HP))};
  // A weapon is shown only for an entity with exactly one weapon id. With none, several, or an id
  // without a row, health stands alone.
  const Ref<WeaponConfig> weapon =
      entity.weaponIds.count() == 1 ? GameConfigManager::Instance()->weaponConfig[entity.weaponIds[0]] : nullptr;
  if (weapon) {
    const std::optional<AttackType> type = weapon->ParsedAttackType();
    Fill(container, {hp,
                     AttributeEntry{AttackIcon(*weapon), LocalizationManager::LocalizeNumber(weapon->damage),
                                    Title(type ? GetName(*type) : GetName(UnitIndex::ATK))},
                     AttributeEntry{icons.GetUnitAttributeIcon(UnitIndex::RANGE), Format("{0:0}", weapon->range),
                                    Title(GetName(UnitIndex::RANGE))}});
  } else {
    Fill(container, {hp});
  }
  // Needed when this method is called directly; through SetItemConfig the button is set to the
  // same state again afterwards.
  if (infoButton) infoButton->object()->SetActive(true);
}

// The state is read from the scroll view itself, so no separate flag can disagree with what is on
// screen.
void ItemInfoView::HandleOnClickInfoAction() { ShowDescription(!descScrollRect->object()->activeSelf()); }

}  // namespace tide
