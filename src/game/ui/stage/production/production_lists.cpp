/*
 * Fills the recipe, material and queue lists of a production screen, and drives the queue widget
 * on the stage. A container first works out its rows, as filtered recipes, ingredient keys or
 * groups of equal queue entries; its cells then ask it by index for what to show. Stock and queue
 * are only read here, from the storage and facility that a container is given, and events from
 * those two trigger the redraws. A subscription has to be removed from the same object it was made
 * on, so the old object is released before its handle is replaced.
 */
#include "game/ui/stage/production/production_lists.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/entity_events.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {

// Rounds the count up to whole rows and then to at least minRows. With 4 per row and 3 rows, 7
// recipes need 8 cells but get 12, while 13 recipes get 16. A perRow of 0 means no padding and
// must return early, as the division below would fail.
int CellsFor(int count, int perRow, int minRows) {
  if (perRow == 0) return count;
  return std::max((count + perRow - 1) / perRow * perRow, perRow * minRows);
}

}  // namespace

// Asks the main camp's stock, whatever storage a popup is working with. Without a camp the answer
// is false.
bool IngredientsHeld(const ProductionConfig& recipe) {
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  return camp && camp->IsIngredientsEnough(recipe);
}

REFLECT(ProductionFacilityCellContainer) {
  FIELD(filterMode);
  FIELD(group);
  FIELD(craftingCellContainer);
  FIELD(cookingCellContainer);
  FIELD(buildingCellContainer);
  FIELD(displayOnly);
}

// The filter is applied to all available recipes, not to those on display, so a new filter
// replaces the last one instead of narrowing it further. The selection is read before it is
// cleared and restored after the reload; a recipe that was filtered out gives way to the first
// cell. With no available recipes nothing changes.
void ProductionFacilityCellContainer::FilterItemData(const FilterData& data) {
  if (availableRecipes().empty()) return;
  const Ref<ProductionConfig> selected = FindSelectedRecipe();
  ClearSelection();
  displayingRecipes = ApplyFilter(availableRecipes(), data);
  ReloadCell();
  if (selected) SelectRecipe(selected);
}

// The base list shows everything; a derived list overrides this to narrow or reorder it.
ProductionFacilityCellContainer::Recipes ProductionFacilityCellContainer::ApplyFilter(const Recipes& list,
                                                                                      const FilterData&) {
  return list;
}

int ProductionFacilityCellContainer::FindRecipeIndex(const Ref<ProductionConfig>& recipe) const {
  return displayingRecipes.IndexOf(recipe);
}

void ProductionFacilityCellContainer::ClearSelection() {
  DeselectLast();
  lastSelectedCellIndex_ = -1;
}

// True means that the wanted recipe itself was selected. If it is not on display, cell 0 is
// selected and the result is still false, so false does not mean that nothing is selected. With no
// cells, no recipe or an empty display, the old selection is cleared and none is made.
bool ProductionFacilityCellContainer::SelectRecipe(const Ref<ProductionConfig>& recipe) {
  ClearSelection();
  if (cells_.empty() || !recipe || displayingRecipes.empty()) return false;
  const int index = FindRecipeIndex(recipe);
  if (index < 0) {
    Select(0);
    return false;
  }
  return Select(index);
}

int ProductionFacilityCellContainer::GetNumberOfCell() {
  return CellsFor(displayingRecipes.count(), CellPerRow(), MinRows());
}

// In group mode a cell is moved under the parent for its recipe's type after the base has set it
// up. Its index in cells_ stays the same, so lookups by index still hold. Padding cells have no
// recipe and stay where they are.
void ProductionFacilityCellContainer::InitializeCell(int index) {
  Super::InitializeCell(index);
  const Ref<ProductionConfig> recipe = GetRecipeAt(index);
  if (!group || !recipe) return;
  Handle<SceneObject> parent;
  if (recipe.Is<CraftingConfig>()) parent = craftingCellContainer;
  if (recipe.Is<CookingConfig>()) parent = cookingCellContainer;
  if (parent) cells_[index]->SetParent(parent);
}

REFLECT(ProductionFacilityCell) { FIELD(iconImage); }

// The cell is made blank and its buttons disabled first, so both early returns leave an empty
// cell: one for padding past the last recipe, one for a recipe that is neither crafting nor
// cooking.
void ProductionFacilityCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  object()->SetName(kEmptyCellName);
  iconImage->object()->SetActive(false);
  SetButtonsEnable(false);
  const auto list = container.As<ProductionFacilityCellContainer>();
  const Ref<ProductionConfig> recipe = list->GetRecipeAt(index);
  if (!recipe) return;
  UIResourceManager& icons = *UIResourceManager::Instance();
  if (const auto crafting = recipe.As<CraftingConfig>()) {
    const Ref<SurvivalItemConfig> result = crafting->ResultItem();
    iconImage->SetSprite(result ? icons.GetIcon(result->itemIcon) : nullptr);
  } else if (const auto cooking = recipe.As<CookingConfig>()) {
    iconImage->SetSprite(icons.GetRecipeIcon(cooking->icon));
  } else {
    return;
  }
  object()->SetName(recipe->id);
  iconImage->object()->SetActive(true);
  // A display-only list shows the icon but leaves the buttons disabled.
  if (!list->displayOnly) SetButtonsEnable(true);
}

// Materials.

REFLECT(ProductionFacilityMatCellContainer) {}

// Removing before adding keeps at most one subscription, however often this is called with true.
void ProductionFacilityMatCellContainer::Listen(bool listen) {
  if (!targetStorage) return;
  targetStorage->StorageItemChanged.RemoveAll(this);
  if (listen) targetStorage->StorageItemChanged.Add(this, &Self::OnStorageItemChanged);
}

void ProductionFacilityMatCellContainer::SetRecipe(Handle<SurvivalItemStorage> storage, Ref<ProductionConfig> value) {
  // This must come before targetStorage is replaced, or the old storage would go on calling this
  // list.
  Listen(false);
  targetStorage = storage;
  Listen(true);
  recipe = std::move(value);
  if (!targetStorage || !recipe || recipe->ingredients.empty()) return;
  ingredientKeys = recipe->ingredients.Keys();
  SetupCells();
}

void ProductionFacilityMatCellContainer::OnStorageItemChanged() {
  if (!recipe) return;
  ingredientKeys = recipe->ingredients.Keys();
  SetupCells();
}

// A disabled list stops following the stock; the next SetRecipe subscribes again.
void ProductionFacilityMatCellContainer::OnDisable() {
  Listen(false);
  Super::OnDisable();
}

Ref<SurvivalItemConfig> ProductionFacilityMatCellContainer::GetIngredient(int index) const {
  return GameConfigManager::Instance()->itemConfig[ingredientKeys[index]];
}

// An ingredient with no item config gets no icon.
Ref<Sprite> ProductionFacilityMatCellContainer::GetIngredientIcon(int index) const {
  const Ref<SurvivalItemConfig> item = GetIngredient(index);
  return item ? UIResourceManager::Instance()->GetResourceIcon(item->itemIcon) : nullptr;
}

// Fractions of an item are cut off, so 4.9 held shows as 4. Without a storage the stock counts as
// 0.
int ProductionFacilityMatCellContainer::GetCurrnetMatQty(int index) const {
  return targetStorage ? ToInt(std::trunc(targetStorage->GetItemQuantity(ingredientKeys[index]))) : 0;
}

int ProductionFacilityMatCellContainer::GetReqMatQty(int index) const {
  return ToInt(std::trunc(recipe->ingredients.At(ingredientKeys[index])));
}

// Only a shortage turns the held amount red: 3 of 5 is marked, 5 of 5 is plain. Both numbers are
// the truncated ones.
std::string ProductionFacilityMatCellContainer::GetQtyText(int index) const {
  const int held = GetCurrnetMatQty(index);
  const int required = GetReqMatQty(index);
  return held < required ? fmt::format("<color=#ff0000ff>{}</color>/{}", held, required)
                         : fmt::format("{}/{}", held, required);
}

REFLECT(RecipeMaterialCell) {
  FIELD(iconImage);
  FIELD(reqMatQtyText);
  FIELD(itemName);
}

void RecipeMaterialCell::Initialize(Handle<UICellContainer> container, int index) {
  const auto list = container.As<ProductionFacilityMatCellContainer>();
  iconImage->SetSprite(list->GetIngredientIcon(index));
  reqMatQtyText->SetText(list->GetQtyText(index));
  if (itemName) {
    const Ref<SurvivalItemConfig> item = list->GetIngredient(index);
    itemName->SetText(item ? item->displayName() : "");
  }
}

// The queue.

REFLECT(ProductionFacilityQueueCellContainer) { FIELD(effectText); }

// Only neighbouring entries with the same id are merged, so the groups keep the queue's order: A,
// A, B, A becomes A, B, A with quantities 2, 1, 1. A new group starts at 0 and is counted up by
// the same entry that opened it. The groups must be ready before the base sets up the cells, which
// read them by index.
void ProductionFacilityQueueCellContainer::SetupCells() {
  productionConfigs.clear();
  productionQueueQtys.clear();
  if (facility) {
    for (const Ref<ProductionConfig>& entry : facility->productionQueue()) {
      if (productionConfigs.empty() || productionConfigs.back()->id != entry->id) {
        productionConfigs.Add(entry);
        productionQueueQtys.Add(0);
      }
      ++productionQueueQtys.back();
    }
  }
  Super::SetupCells();
}

// The number of cells is the queue's capacity, not its length, so free places show as empty cells.
int ProductionFacilityQueueCellContainer::GetNumberOfCell() {
  return facility ? facility->queueMaxCount()
                  : GameConfigManager::Instance()->generalConfig()->defaultProductionFacilityQueueSize;
}

Ref<ProductionConfig> ProductionFacilityQueueCellContainer::GetRecipe(int index) const {
  return facility ? productionConfigs.ElementAtSafe(index) : nullptr;
}

// Gives -1 when there is no facility or the cell lies past the last group.
int ProductionFacilityQueueCellContainer::GetQTY(int index) const {
  return facility && productionQueueQtys.HasIndex(index) ? productionQueueQtys[index] : -1;
}

float ProductionFacilityQueueCellContainer::GetProgess() const { return facility ? facility->progress() : 0; }

// Adds up the quantities through this group and steps back one to reach its last entry. With
// quantities 2, 1, 1, cell 0 gives 1, cell 1 gives 2 and cell 2 gives 3.
int ProductionFacilityQueueCellContainer::FindLastRecipeIndex(int index) const {
  if (!productionQueueQtys.HasIndex(index)) return -1;
  int runs = 0;
  for (int group = 0; group <= index; ++group) runs += productionQueueQtys[group];
  return runs - 1;
}

REFLECT(ProductionFacilityQueueCell) {
  FIELD(iconImage);
  FIELD(iconBackImage);
  FIELD(progressImage);
  FIELD(bgImage);
  FIELD(qtyText);
}

void ProductionFacilityQueueCell::Initialize(Handle<UICellContainer> container, int index) {
  queueCellContainer = container.As<ProductionFacilityQueueCellContainer>();
  if (!queueCellContainer) throw Error(fmt::format("{} is in no queue list", name()));
  const Ref<ProductionConfig> recipe = queueCellContainer->GetRecipe(index);
  const Handle<SurvivalProductionFacility> facility = queueCellContainer->facility;
  // The recipe is tested first because GetRecipe gives none without a facility, which makes the
  // facility usable in the next test. That test catches a queue that has shrunk since it was
  // grouped. A queued upgrade is drawn as an empty cell.
  if (!recipe || index >= facility->productionQueue().count() || recipe.Is<FacilityUpgradeConfig>()) {
    SetEmptyLook();
  } else {
    object()->SetName(recipe->id);
    const Ref<Sprite> icon = queueCellContainer->GetRecipeIcon(index);
    for (const Handle<Image>& image : {iconImage, iconBackImage}) {
      if (!image) continue;
      image->SetSprite(icon);
      image->object()->SetActive(icon != nullptr);
    }
    // A cell can be initialized again, so the earlier subscription is dropped before a new one is
    // made.
    StopFollowing();
    // Only the first cell follows the facility's progress; the others show a fill of 0.
    progressing = index == 0;
    if (progressing) {
      // Remembered apart from the container's facility, which may be replaced before StopFollowing
      // has to unsubscribe from this one.
      followed_ = facility;
      facility->OnProgressChanged.Add(this, &Self::OnProgressChanged);
    }
    // Drawn at once, since the event brings only later changes.
    if (progressImage) progressImage->SetFillAmount(progressing ? facility->progress() : 0);
    if (qtyText) qtyText->SetText(std::to_string(queueCellContainer->GetQTY(index)));
  }
  Super::Initialize(container, index);
}

void ProductionFacilityQueueCell::SetEmptyLook() {
  StopFollowing();
  object()->SetName(kEmptyCellName);
  for (const Handle<Image>& image : {iconImage, iconBackImage}) {
    if (!image) continue;
    image->SetSprite(nullptr);
    image->object()->SetActive(false);
  }
  if (progressImage) progressImage->SetFillAmount(0);
  if (qtyText) qtyText->SetText("");
}

void ProductionFacilityQueueCell::StopFollowing() {
  if (followed_) followed_->OnProgressChanged.RemoveAll(this);
  followed_ = nullptr;
  progressing = false;
}

void ProductionFacilityQueueCell::OnProgressChanged(float progress) {
  if (progressImage) progressImage->SetFillAmount(progress);
}

// The stage widget.

REFLECT(ProductionFacilityQueueView) {
  FIELD(queueCellContainer);
  FIELD(productionFacilityType);
  FIELD(button);
  FIELD(workingSwitch);
  METHOD(OnButtonClick);
}

void ProductionFacilityQueueView::OnWake() {
  EntityManager& entities = *EntityManager::Instance();
  entities.EntityCreated.Add(this, [this](const EntityEventArgs& args) { OnEntityCreated(args.entity); });
  entities.EntityDisappearing.Add(this, [this](const EntityEventArgs& args) { OnEntityDisappearing(args.entity); });
  const Handle<Entity> first = entities.GetAllEntities().Find(
      [this](const Handle<Entity>& entity) { return entity && entity->HasProperty(productionFacilityType); });
  // SetFacility reloads by itself. Without a facility the reload is still needed, to show the
  // default number of empty cells.
  if (first) {
    SetFacility(first);
  } else {
    Reload();
  }
  if (button) button->onClick.Add(this, &Self::OnButtonClick);
}

void ProductionFacilityQueueView::OnTeardown() {
  Unbind();
  // The manager may be gone before this widget at teardown, so it is checked before Instance is
  // called.
  if (EntityManager::Exists()) {
    EntityManager::Instance()->EntityCreated.RemoveAll(this);
    EntityManager::Instance()->EntityDisappearing.RemoveAll(this);
  }
}

// The old facility is unbound while the field still holds it. An entity without the production
// component leaves the widget unbound and its list empty.
void ProductionFacilityQueueView::SetFacility(Handle<Entity> entity) {
  Unbind();
  facility = entity ? entity->object()->GetComponentInChildren<SurvivalProductionFacility>() : nullptr;
  queueCellContainer->facility = facility;
  if (facility) {
    for (Event<>* event : {&facility->OnQueueChanged, &facility->OnResetProgress, &facility->OnProgressEnd}) {
      event->Add(this, &Self::Reload);
    }
  }
  Reload();
}

void ProductionFacilityQueueView::Unbind() {
  if (!facility) return;
  // This list must match the one in SetFacility; an event added only there would keep calling this
  // widget after it is unbound.
  for (Event<>* event : {&facility->OnQueueChanged, &facility->OnResetProgress, &facility->OnProgressEnd}) {
    event->RemoveAll(this);
  }
}

void ProductionFacilityQueueView::Reload() {
  queueCellContainer->ReloadCell();
  // Any queued entry counts as work, so an upgrade turns the switch to 1 although its cell looks
  // empty.
  if (workingSwitch) workingSwitch->Switch(facility && !facility->productionQueue().empty() ? 1 : 0);
}

// A new facility of the right type takes over the widget, even if another is already bound.
void ProductionFacilityQueueView::OnEntityCreated(Handle<Entity> entity) {
  if (entity && entity->HasProperty(productionFacilityType)) SetFacility(entity);
}

void ProductionFacilityQueueView::OnEntityDisappearing(Handle<Entity> entity) {
  // The departure of some other entity must not clear the bound facility.
  if (facility && facility->entity() != entity) return;
  Unbind();
  facility = nullptr;
  queueCellContainer->facility = nullptr;
  Reload();
}

void ProductionFacilityQueueView::OnButtonClick() {
  const EntityManager& entities = *EntityManager::Instance();
  // The target comes from the entity manager and not from the bound facility. For a type other
  // than crafting or cooking it stays empty and the click does nothing.
  Handle<Entity> target;
  if (productionFacilityType == EntityPropertyFlag::CraftingFacility) target = entities.CraftingFacility();
  if (productionFacilityType == EntityPropertyFlag::CookingFacility) target = entities.CookingFacility();
  if (target) InGameMenuControl::Instance()->ShowFacilityPopup(target, false, false);
}

}  // namespace tide
