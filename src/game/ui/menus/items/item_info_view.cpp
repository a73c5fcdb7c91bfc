#include "game/ui/menus/items/item_info_view.h"

#include "engine/ui/graphics/image.h"
#include "game/data/game_formula.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/units/control/character_control_manager.h"

namespace tide {

REFLECT(ItemInfoView) {
  FIELD(itemNameText);
  FIELD(itemIconImg);
  FIELD(descText);
  FIELD(productionTimeText);
}

void ItemInfoView::SetEmpty() {
  itemNameText->SetText("");
  if (descText) descText->SetText("");
  itemIconImg->SetEnabled(false);
}

void ItemInfoView::SetItemConfig(const ProductionConfig& recipe) {
  UIResourceManager& icons = *UIResourceManager::Instance();
  const List<Handle<Unit>>& squad = CharacterControlManager::Instance()->survivalCharacters;
  float modifier = 1;
  if (const auto* crafting = dynamic_cast<const CraftingConfig*>(&recipe)) {
    const Ref<SurvivalItemConfig> result = crafting->ResultItem();
    if (!result) return SetEmpty();
    itemNameText->SetText(result->displayName());
    if (descText) descText->SetText(result->desc());
    itemIconImg->SetSprite(icons.GetImage(result->itemIcon));
    modifier = GameFormula::GetTeamCraftingTimeModifier(squad);
  } else if (const auto* cooking = dynamic_cast<const CookingConfig*>(&recipe)) {
    itemNameText->SetText(cooking->displayName());
    if (descText) descText->SetText(cooking->desc());
    itemIconImg->SetSprite(icons.GetRecipeIcon(cooking->icon));
    modifier = GameFormula::GetTeamCookingTimeModifier(squad);
  } else {
    return SetEmpty();
  }
  itemIconImg->SetEnabled(itemIconImg->sprite() != nullptr);
  if (productionTimeText) productionTimeText->SetText(Format("{0:0}s", recipe.time_cost * modifier));
}

}  // namespace tide
