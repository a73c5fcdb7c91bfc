/*
 * Runs the crafting screen, where recipes are narrowed by category, by hero and by the full
 * filter. A hero is known by position: squad index i, cell i and flag i of charIndexs mean the
 * same hero, so the toggles have to be built in squad order. Category changes and confirmed filter
 * popups go through HandleFilterConfirmed, which takes the hero flags from the toggles again; a
 * hero toggle only updates those flags and refilters. Selecting a recipe dims the heroes who
 * cannot use its weapon, and CheckRecipe refuses a weapon that nobody in the squad can use.
 */
#include "game/ui/stage/production/crafting_popup.h"

#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "game/core/extensions.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/combat/weapon_type_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/lists/filters.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/ui/framework/controls/toggle_groups.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/building/upgrade_facility_info_view.h"
#include "game/ui/stage/filter/filter_popup.h"
#include "game/ui/stage/production/cooking_popup.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr Color kCannotUseTint{0.5f, 0.5f, 0.5f, 1};

const List<Handle<Unit>>& Squad() { return CharacterControlManager::Instance()->survivalCharacters; }

// Null if the unit is gone or has no survival actor or profile; Uses then answers false and
// BuildHeroToggles skips the hero.
Ref<CharacterConfig> CharacterOf(const Handle<Unit>& unit) {
  const Ref<SurvivalActorProfile> profile = unit && unit->survivalActor ? unit->survivalActor->actorProfile() : nullptr;
  return profile ? GameConfigManager::Instance()->characterConfig[profile->characterId] : nullptr;
}

bool IsWildCard(const std::string& weaponType) {
  const Ref<WeaponTypeConfig> row = GameConfigManager::Instance()->weaponTypeConfig[weaponType];
  return row && row->isWildCard;
}

// A character can list several weapon types, and one match is enough.
bool Uses(const Handle<Unit>& hero, const std::string& weaponType) {
  const Ref<CharacterConfig> character = CharacterOf(hero);
  return character && character->weaponType.Contains(weaponType);
}

// The enum's names are upper case, so "melee" is read as MELEE. Text that names no type gives no
// value instead of an error.
std::optional<WeaponType> ParseWeaponType(const std::string& text) { return TryParseTo<WeaponType>(ToUpper(text)); }

}  // namespace

// The list.

REFLECT(CraftingCellContainer) {}

// Narrows a copy one criterion at a time, so a recipe must pass all active ones, while within a
// criterion one matching flag is enough. A mask of 0 means the criterion is off, not that nothing
// matches. Sorting comes last, on what is left.
CraftingCellContainer::Recipes CraftingCellContainer::ApplyFilter(const Recipes& list, const FilterData& filter) {
  if (filter.IsDefault() && filter.sorting == SortingEnum::defaultOrder) return list;
  Recipes recipes = list;
  const auto keep = [&](const SurvivalItemConfigFilterUtils::ItemTest& test) {
    SurvivalItemConfigFilterUtils::FilterCraftingConfigs(recipes, test);
  };
  if (filter.rarities != 0) {
    // Rarity 3 tests flag 2; rarities 0 and 1 share flag 0, since max keeps the index from going
    // negative.
    keep([&](const SurvivalItemConfig& item) { return GetBool(filter.rarities, std::max(0, item.rarity - 1)); });
  }
  if (filter.charIndexs != 0) {
    keep([&](const SurvivalItemConfig& item) {
      // The hero filter can remove only equipment: other items, equipment without a weapon and
      // wild cards pass whichever heroes are chosen.
      if (!IsATypeOf(item.itemType, SurvivalItemType::Equipable)) return true;
      const Ref<WeaponConfig> weapon = item.weapon();
      if (!weapon || IsWildCard(weapon->weaponType)) return true;
      const List<Handle<Unit>>& squad = Squad();
      for (int i = 0; i < squad.count(); ++i) {
        // With flags 0 and 2 set, the weapon stays if squad member 0 or 2 uses its type.
        if (GetBool(filter.charIndexs, i) && Uses(squad[i], weapon->weaponType)) return true;
      }
      return false;
    });
  }
  if (filter.itemTypes != 0) {
    const Set<SurvivalItemType> types = filter.GetItemTypeHash();
    keep([&](const SurvivalItemConfig& item) { return types.Contains(item.itemType); });
  }
  if (filter.weaponTypes != 0) {
    const Set<WeaponType> types = filter.GetWeaponTypeHash();
    keep([&](const SurvivalItemConfig& item) {
      // Unlike the hero filter, choosing a weapon type drops everything that is not equipment.
      if (!IsATypeOf(item.itemType, SurvivalItemType::Equipable)) return false;
      const Ref<WeaponConfig> weapon = item.weapon();
      if (!weapon || weapon->weaponType.empty() || ToLower(weapon->weaponType) == "all") return true;
      return types.Contains(ParseTo<WeaponType>(ToUpper(weapon->weaponType)));
    });
  }
  // Works like the weapon type filter: other items go, and equipment without an attack type stays.
  if (filter.attackTypes != 0) {
    const Set<AttackType> types = filter.GetAttackTypeHash();
    keep([&](const SurvivalItemConfig& item) {
      if (!IsATypeOf(item.itemType, SurvivalItemType::Equipable)) return false;
      const Ref<WeaponConfig> weapon = item.weapon();
      return !weapon || weapon->attackType.empty() || types.Contains(ParseTo<AttackType>(weapon->attackType));
    });
  }
  if (filter.onlyAvailable) {
    recipes.RemoveAll(
        [](const Ref<ProductionConfig>& recipe) { return !recipe.Is<CraftingConfig>() || !IngredientsHeld(*recipe); });
  }
  List<Ref<CraftingConfig>> crafting =
      recipes.Select([](const Ref<ProductionConfig>& recipe) { return recipe.As<CraftingConfig>(); });
  // The comparer needs CraftingConfig, so the list is cast for sorting and turned back into the
  // base type for the caller.
  crafting.Sort(CraftingConfigComparer{filter.sorting, filter.ascending});
  return crafting.Select([](const Ref<CraftingConfig>& recipe) { return Ref<ProductionConfig>(recipe); });
}

REFLECT(CraftingCell) {
  FIELD(iconImage);
  FIELD(iconColorSwitch);
  FIELD(recipeName);
  FIELD(bgSwitch);
  FIELD(weaponTypeGO);
  FIELD(weaponTypeIcon);
  FIELD(weaponTypeShadow);
}

void CraftingCell::Initialize(Handle<UICellContainer> container, int index) {
  const auto list = container.As<CraftingCellContainer>();
  if (!list) throw Error(fmt::format("{} is in no crafting list", name()));
  Super::Initialize(container, index);
  // The empty background depends on the list's category, and the early returns below rely on the
  // cell having been cleared here.
  SetEmptyCell(list->filterMode);
  const Ref<ProductionConfig> recipe = list->GetRecipeAt(index);
  if (!recipe) return;
  // A provisional name: it stays if the recipe yields no item, with the buttons still off, and is
  // otherwise replaced by the item's name.
  recipeName->SetText(recipe->id);
  const auto crafting = recipe.As<CraftingConfig>();
  const Ref<SurvivalItemConfig> result = crafting ? crafting->ResultItem() : nullptr;
  if (!result) return;
  object()->SetName(recipe->id);
  bgSwitch->Switch(0);
  iconImage->SetSprite(UIResourceManager::Instance()->GetIcon(result->itemIcon));
  iconImage->object()->SetActive(true);
  // A display-only list returns before the ingredient check, so the normal icon color has to be
  // set here.
  iconColorSwitch->Switch(1);
  recipeName->SetText(result->displayName());
  ShowWeaponBadge(*result);
  if (list->displayOnly) return;
  SetButtonsEnable(true);
  iconColorSwitch->Switch(IngredientsHeld(*recipe) ? 1 : 0);
}

void CraftingCell::ShowWeaponBadge(const SurvivalItemConfig& item) {
  weaponTypeGO->SetActive(false);
  if (item.itemType != SurvivalItemType::Weapon) return;
  const Ref<WeaponConfig> weapon = item.weapon();
  const std::optional<WeaponType> type = weapon ? ParseWeaponType(weapon->weaponType) : std::nullopt;
  // These three types have no badge, and neither does a type the enum does not know.
  if (!type || *type == WeaponType::MELEE || *type == WeaponType::COMMON_RANGE || *type == WeaponType::DEFAULT) return;
  weaponTypeGO->SetActive(true);
  weaponTypeIcon->SetColor(UIResourceManager::Instance()->GetWeaponTypeColor(*type));
  // Types differ in color, not in sprite, so the shadow just copies the icon's shape.
  if (weaponTypeShadow) weaponTypeShadow->SetSprite(weaponTypeIcon->sprite());
}

void CraftingCell::Reset() {
  Super::Reset();
  SetEmptyCell(tide::MainFilter::None);
}

void CraftingCell::SetEmptyCell(tide::MainFilter filterMode) {
  object()->SetName(kEmptyCellName);
  iconImage->object()->SetActive(false);
  recipeName->SetText("");
  SetButtonsEnable(false);
  // Options 0 and 1 are the normal and selected backgrounds; 2 to 4 are empty slots, one look per
  // category. Material leaves the background as it was.
  switch (filterMode) {
    case tide::MainFilter::Item: bgSwitch->Switch(4); break;
    case tide::MainFilter::Equipable: bgSwitch->Switch(3); break;
    case tide::MainFilter::None: bgSwitch->Switch(2); break;
    case tide::MainFilter::Material: break;
  }
  weaponTypeGO->SetActive(false);
}

void CraftingCell::OnCellSelected() {
  Super::OnCellSelected();
  bgSwitch->Switch(1);
}

void CraftingCell::OnCellDeselected() {
  Super::OnCellDeselected();
  bgSwitch->Switch(0);
}

REFLECT(CraftingMatCellContainer) {}
REFLECT(CraftingMatCell) {}
REFLECT(CraftingQueueCell) {}

// The queue.

REFLECT(CraftingQueueCellContainer) {}

Ref<SurvivalItemConfig> CraftingQueueCellContainer::GetCraftingItem(int index) const {
  const auto crafting = GetRecipe(index).As<CraftingConfig>();
  return crafting ? crafting->ResultItem() : nullptr;
}

Ref<Sprite> CraftingQueueCellContainer::GetRecipeIcon(int index) {
  const Ref<SurvivalItemConfig> item = GetCraftingItem(index);
  // A recipe that yields no item falls back to the base class's icon.
  return item ? UIResourceManager::Instance()->GetIcon(item->itemIcon) : Super::GetRecipeIcon(index);
}

void CraftingQueueCellContainer::InitializeCell(int index) {
  Super::InitializeCell(index);
  if (effectText) effectText->SetText(SpeedBonusText(GameFormula::GetTeamCraftingTimeModifier(Squad())));
}

// The heroes.

REFLECT(CharFilterCell) {
  FIELD(iconGrayscaleEffect);
  FIELD(weaponTypeIcon);
  FIELD(weaponTypeShadow);
}

// Changes only the look and does not touch the hero's toggle. Both the effect and the image are
// optional.
void CharFilterCell::SetCanUse(bool canUse) {
  if (iconGrayscaleEffect) iconGrayscaleEffect->SetEnabled(!canUse);
  if (iconImage) iconImage->SetColor(canUse ? Color::white : kCannotUseTint);
}

void CharFilterCell::SetWeaponType(const std::string& weaponType) {
  const std::optional<WeaponType> type = ParseWeaponType(weaponType);
  if (!type) return;
  if (weaponTypeShadow) weaponTypeShadow->SetSprite(weaponTypeIcon->sprite());
  weaponTypeIcon->SetColor(UIResourceManager::Instance()->GetWeaponTypeColor(*type));
}

// The popup.

REFLECT(CraftingPopup) {
  FIELD(toggleGroupListener);
  FIELD(charFilterCellContainer);
  FIELD(charFilterGroupListener);
}

void CraftingPopup::AddListener() {
  toggleGroupListener->onToggleOn.Add(this, &Self::ChangenIventoryFilter);
  charFilterGroupListener->onToggleOn.Add(this, &Self::CharFilterGroupListener_OnToggleOn);
  // Switching off shares the handler for switching on, because it reads all toggles again and
  // ignores the index.
  charFilterGroupListener->onToggleOff.Add(this, &Self::CharFilterGroupListener_OnToggleOn);
  Super::AddListener();
}

void CraftingPopup::RemoveListener() {
  toggleGroupListener->onToggleOn.RemoveAll(this);
  charFilterGroupListener->onToggleOn.RemoveAll(this);
  charFilterGroupListener->onToggleOff.RemoveAll(this);
  Super::RemoveListener();
}

void CraftingPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  if (OnlyUpgradeQueued() || onlyUpgradeView) {
    if (OnlyUpgradeQueued() && facilityInfoView) facilityInfoView->SetButtonInteractable(false);
    return;
  }
  toggleGroupListener->SetToggleOn(0);
  BuildHeroToggles();
  // Must follow BuildHeroToggles, which collects anew the toggles that this value is read from.
  filterData.charIndexs = charFilterGroupListener->GetToggleValue();
  productionCellContainer->FilterItemData(filterData);
}

void CraftingPopup::BuildHeroToggles() {
  const List<Handle<Unit>>& squad = Squad();
  charFilterCellContainer->numberOfCell = squad.count();
  charFilterCellContainer->ReloadCell();
  UIResourceManager& icons = *UIResourceManager::Instance();
  for (int i = 0; i < squad.count(); ++i) {
    const Handle<CharFilterCell> cell = HeroCell(i);
    const Ref<CharacterConfig> character = CharacterOf(squad[i]);
    // A hero without a character is skipped but still takes up an index, so the heroes after it
    // keep their cell and flag.
    if (!cell || !character) continue;
    cell->Set(icons.GetPlayerIcon(character->playerIcon));
    // The badge shows the first listed type even if the hero uses more.
    cell->SetWeaponType(character->weaponType.ElementAtSafe(0));
    cell->SetCanUse(true);
  }
  // Reloading may have changed the cells, so the group's toggles are collected afresh before
  // anyone reads their value.
  charFilterGroupListener->toggles.clear();
  charFilterGroupListener->FindToggles();
}

Handle<CharFilterCell> CraftingPopup::HeroCell(int index) const {
  return charFilterCellContainer->GetCell<CharFilterCell>(index);
}

void CraftingPopup::ChangenIventoryFilter(int idx) {
  // Starts from a fresh filter, so changing the category drops the rarity, type and sorting
  // choices made in the filter popup; only the hero flags survive, through HandleFilterConfirmed.
  FilterData data;
  switch (idx) {
    case 2:
      // filterMode is set before the filter is applied, because cells read it for their empty
      // background.
      productionCellContainer->filterMode = tide::MainFilter::Item;
      data.itemTypes = SetTrue(SetTrue(0, static_cast<int>(ItemTypeFilterEnum::Deployable)),
                               static_cast<int>(ItemTypeFilterEnum::Consumable));
      break;
    case 1:
      productionCellContainer->filterMode = tide::MainFilter::Equipable;
      data.itemTypes = SetTrue(0, static_cast<int>(ItemTypeFilterEnum::Equipable));
      break;
    case 0: productionCellContainer->filterMode = tide::MainFilter::None; break;
    default: break;
  }
  HandleFilterConfirmed(data);
}

void CraftingPopup::HandleFilterButtonOnClick() {
  const auto info = MakeRef<FilterPopupInfo>();
  info->setting = FilterSetting::Crafting;
  info->mainFilter = productionCellContainer->filterMode;
  info->defaultData = filterData;
  info->onConfirmed = {this, &Self::HandleFilterConfirmed};
  PopupManager::Instance()->ShowPopup<FilterPopup>("FilterPopup", info);
}

void CraftingPopup::HandleFilterConfirmed(const FilterData& data) {
  filterData = data;
  // Whatever data holds for the heroes is replaced by the toggles' current state.
  filterData.charIndexs = charFilterGroupListener->GetToggleValue();
  productionCellContainer->FilterItemData(filterData);
  if (filterIconSwitch) filterIconSwitch->Switch(filterData.IsDefault() ? 0 : 1);
  Super::HandleFilterConfirmed(filterData);
}

void CraftingPopup::CharFilterGroupListener_OnToggleOn(int) {
  filterData.charIndexs = charFilterGroupListener->GetToggleValue();
  productionCellContainer->FilterItemData(filterData);
}

void CraftingPopup::CellButtonClicked(int cellIndex, int buttonIndex) {
  Super::CellButtonClicked(cellIndex, buttonIndex);
  if (!RecipeSelected) return;
  const auto crafting = RecipeSelected.As<CraftingConfig>();
  const Ref<SurvivalItemConfig> result = crafting ? crafting->ResultItem() : nullptr;
  const Ref<WeaponConfig> weapon = result && result->itemType == SurvivalItemType::Weapon ? result->weapon() : nullptr;
  const List<Handle<Unit>>& squad = Squad();
  for (int i = 0; i < squad.count(); ++i) {
    const Handle<CharFilterCell> cell = HeroCell(i);
    if (!cell) continue;
    // Reset first, so that heroes dimmed for the last recipe brighten again when the new one makes
    // no weapon or a wild card.
    cell->SetCanUse(true);
    if (weapon && !IsWildCard(weapon->weaponType)) cell->SetCanUse(Uses(squad[i], weapon->weaponType));
  }
}

// Tells whether the recipe may be made. Recipes that make no weapon, or a wild card, pass with any
// squad. The hero toggles play no part: one user anywhere in the squad is enough, while an empty
// squad fails and gets the message.
bool CraftingPopup::CheckRecipe(const Ref<ProductionConfig>& recipe) {
  if (!recipe) return false;
  const auto crafting = recipe.As<CraftingConfig>();
  const Ref<SurvivalItemConfig> result = crafting ? crafting->ResultItem() : nullptr;
  if (!result || result->itemType != SurvivalItemType::Weapon) return true;
  const Ref<WeaponConfig> weapon = result->weapon();
  if (!weapon || IsWildCard(weapon->weaponType)) return true;
  if (Squad().Any([&](const Handle<Unit>& hero) { return Uses(hero, weapon->weaponType); })) return true;
  PopupManager::Instance()->ShowMessagePopup("", "msg_craft_fail_unusable", nullptr, {}, nullptr, true);
  return false;
}

}  // namespace tide
