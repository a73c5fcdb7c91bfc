/*
 * Lists the stacks of an item storage as cells and keeps them in step with it. A storage event
 * drops the changed stack's transfer mark, filters the storage's list again and reloads the cells,
 * which ask the container by index for their stack and state. filteredItemData_ is the list behind
 * those indexes, so an index holds only until the next filtering. Transfer marks are kept by
 * stack, apart from the list, and so outlast a change of filter or order. Listeners on the storage
 * are dropped while the container is disabled, and a cell listens to its own stack for durability
 * or quantity.
 */
#include "game/ui/stage/inventory/inventory_cell_container.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/extensions.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/routine_helpers.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/lists/filters.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/game_element_info_panel.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// Used for both the icon's flight and the delay before the cell shows its own icon, so that one
// ends as the other begins.
constexpr float kFlyInTime = 0.5f;
// An index into a cell's bgSprites.
constexpr int kEmptyBackground = 2;

bool IsExactly(SurvivalItemType type, SurvivalItemType kind) { return type == kind; }

/// An empty weapon type, "all", or one of the wanted types. A type that names none is a fault of the table.
bool PassesWeaponTypes(const SurvivalItemConfig& item, const Set<WeaponType>& wanted) {
  // Once a weapon filter is set, whatever cannot be equipped drops out of the list.
  if (!IsATypeOf(item.itemType, SurvivalItemType::Equipable)) return false;
  const Ref<WeaponConfig> weapon = item.weapon();
  if (!weapon || weapon->weaponType.empty() || ToLower(weapon->weaponType) == "all") return true;
  // The table's spelling is raised to upper case before parsing, so "bow" and "Bow" would name the
  // same type.
  return wanted.Contains(ParseTo<WeaponType>(ToUpper(weapon->weaponType)));
}

bool PassesAttackTypes(const SurvivalItemConfig& item, const Set<AttackType>& wanted) {
  if (!IsATypeOf(item.itemType, SurvivalItemType::Equipable)) return false;
  const Ref<WeaponConfig> weapon = item.weapon();
  // An item that states no attack type passes whichever types are wanted.
  if (!weapon || weapon->attackType.empty()) return true;
  return wanted.Contains(ParseTo<AttackType>(weapon->attackType));
}

Handle<GameElementInfoPanel> ElementInfoPanel() {
  return UIPanelManager::Exists() ? UIPanelManager::Instance()->GetPanel<GameElementInfoPanel>() : nullptr;
}

/// The stacks whose rows pass every filter of `filter` that is set, in the order of `list`.
void ApplyFilters(List<Ref<SurvivalItemData>>& list, const FilterData& filter) {
  using ItemTest = SurvivalItemConfigFilterUtils::ItemTest;
  // Every test narrows the same list, so a stack must pass all the filters that are set. A mask of
  // 0 means that its filter is not set.
  const auto keep = [&](const ItemTest& test) { SurvivalItemConfigFilterUtils::FilterSurvivalItemData(list, test); };
  if (filter.itemTypes != 0) {
    const Set<SurvivalItemType> types = filter.GetItemTypeHash();
    keep([&](const SurvivalItemConfig& item) { return types.Contains(item.itemType); });
  }
  if (filter.rarities != 0) {
    // Rarity 1 is bit 0, so rarity 3 tests bit 2. The clamp lets rarity 0 share bit 0 instead of
    // asking for bit -1.
    keep([&](const SurvivalItemConfig& item) { return GetBool(filter.rarities, std::max(0, item.rarity - 1)); });
  }
  if (filter.weaponTypes != 0) {
    const Set<WeaponType> types = filter.GetWeaponTypeHash();
    keep([&](const SurvivalItemConfig& item) { return PassesWeaponTypes(item, types); });
  }
  if (filter.attackTypes != 0) {
    const Set<AttackType> types = filter.GetAttackTypeHash();
    keep([&](const SurvivalItemConfig& item) { return PassesAttackTypes(item, types); });
  }
}

}  // namespace

REFLECT(InventoryCellContainer) {
  FIELD(filterMode);
  METHOD(CloseButtonClick);
  METHOD(Hide);
}

// Attaching.

void InventoryCellContainer::SetStorage(Handle<SurvivalItemStorage> value) {
  if (value == storage_) return;
  // Attach reads storage_, so the old storage has to be detached before the field changes.
  if (storage_) Attach(false);
  storage_ = value;
  if (storage_) Attach(true);
}

// Adds or removes the listeners on storage_, which must not be null. An actor's inventory brings
// two more sources, its cooldown and its hero's weapon.
void InventoryCellContainer::Attach(bool listen) {
  const Handle<SurvivalItemStorage> target = storage_;
  const Handle<SurvivalActorInventory> inventory = target.As<SurvivalActorInventory>();
  const Handle<Unit> root = inventory ? inventory->unit() : nullptr;
  const Handle<SurvivalActorBehaviour> actor = root ? root->survivalActor : nullptr;
  if (!listen) {
    target->StorageItemChanged.RemoveAll(this);
    if (inventory) inventory->CooldownStarted.RemoveAll(this);
    if (actor) actor->WeaponEquipped.RemoveAll(this);
    return;
  }
  target->StorageItemChanged.Add(this, &Self::OnStorageItemChanged);
  if (inventory) inventory->CooldownStarted.Add(this, [this] { ReloadCell(); });
  // Equipping alters the state of cells but not which stacks are listed, so a reload is enough and
  // no filtering is needed.
  if (actor) actor->WeaponEquipped.Add(this, [this] { ReloadCell(); });
}

void InventoryCellContainer::SetStorage(Handle<SurvivalItemStorage> targetStorage,
                                        const std::optional<Items>& itemTransfer) {
  // Has to be read before the next call overwrites storage_.
  const bool changed = targetStorage != storage_;
  SetStorage(targetStorage);
  if (!targetStorage) {
    filteredItemData_.reset();
    return;
  }
  // The same storage, with no marks given and none to clear, leaves nothing to redraw.
  if (!itemTransfer && !changed && itemPandingForTransfer_.empty()) return;
  // Marks are replaced, not merged: a call without `itemTransfer` clears them.
  itemPandingForTransfer_.clear();
  if (itemTransfer) {
    for (const Ref<SurvivalItemData>& item : *itemTransfer) itemPandingForTransfer_.Add(item);
  }
  FilterItemData(filterData);
}

void InventoryCellContainer::SetStorageOwner(Handle<Unit> owner) {
  if (actor_) actor_->UnitRoutineChanged.RemoveAll(this);
  actor_ = owner;
  if (actor_) actor_->UnitRoutineChanged.Add(this, &Self::OnOwnerRoutineChanged);
  // Set for a null owner too. Outside the camp such a list shows materials as Disabled and other
  // stacks as Enabled.
  actorStorage = true;
}

void InventoryCellContainer::OnStorageItemChanged(const StorageItemChangedEventArgs& args) {
  // A stack that changed loses its mark; an event without an item only filters again.
  if (args.item) itemPandingForTransfer_.Remove(args.item);
  FilterItemData(filterData);
}

void InventoryCellContainer::OnEnable() {
  Super::OnEnable();
  // A list that comes back with its storage listens to it again and looks at it afresh.
  if (!storage_) return;
  // SetStorage may already have attached while the list was disabled, so the listeners are removed
  // first to avoid having them twice.
  Attach(false);
  Attach(true);
  // Asked before SetStorage, which clears the marks and, if there were any, filters on its own.
  // The call below covers the other case, so the list is filtered once either way.
  const bool pending = HasItemForTransfer();
  SetStorage(storage_, std::nullopt);
  if (!pending) FilterItemData(filterData);
}

void InventoryCellContainer::OnDisable() {
  if (storage_) Attach(false);
  Super::OnDisable();
}

void InventoryCellContainer::OnTeardown() {
  if (storage_) Attach(false);
  // OnDisable leaves this listener in place, since a disabled list still has its owner; here it
  // has to go.
  if (actor_) actor_->UnitRoutineChanged.RemoveAll(this);
  Super::OnTeardown();
}

// The listed stacks.

const InventoryCellContainer::Items* InventoryCellContainer::ItemData() {
  if (!storage_) return nullptr;
  // The list is built on first use, so the pointer returned is null only when there is no storage.
  if (!filteredItemData_) FilterItemData(filterData);
  return &*filteredItemData_;
}

void InventoryCellContainer::FilterItemData(const FilterData& data) {
  filterData = data;
  if (!storage_) return;
  // The result is stored before the reload because cells read it through ItemData, which would
  // start another filtering if it were still unset.
  filteredItemData_ = ApplyFilter(storage_->GetItemData(), data);
  ReloadCell();
}

InventoryCellContainer::Items InventoryCellContainer::ApplyFilter(const Items& list, const FilterData& filter) {
  // With nothing to filter and the default order, the storage's own order is kept.
  if (filter.IsDefault() && filter.sorting == SortingEnum::defaultOrder) return list;
  Items filtered = list;
  ApplyFilters(filtered, filter);
  filtered.Sort(SurvivalItemDataComparer{filter.sorting, filter.ascending});
  return filtered;
}

int InventoryCellContainer::GetItemCount() {
  const Items* items = ItemData();
  return items ? items->count() : 0;
}

// The index counts in the filtered list, not in the storage, and must be below GetItemCount.
Ref<SurvivalItemData> InventoryCellContainer::GetItemData(int cellIndex) {
  const Items* items = ItemData();
  if (!items) throw Error(fmt::format("{} shows no storage", name()));
  return (*items)[cellIndex];
}

SurvivalItemType InventoryCellContainer::GetItemType(int index) { return GetItemData(index)->itemConfig()->itemType; }

float InventoryCellContainer::GetItemQuantity(int index) { return static_cast<float>(GetItemData(index)->quantity); }

bool InventoryCellContainer::IsNewItem(int index) { return IsNewItem(GetItemData(index)->id); }

bool InventoryCellContainer::IsNewItem(const std::string& itemId) const {
  return storage_ && storage_->IsNewItem(itemId);
}

void InventoryCellContainer::RemoveNewItemMarker() {
  if (const Items* items = ItemData()) {
    for (const Ref<SurvivalItemData>& item : *items) storage_->RemoveNewItem(item->id);
  }
}

// Whether the owner is bringing its load to the camp. Following counts only when the one followed
// is the main camp.
bool InventoryCellContainer::OwnerCarriesHome() const {
  if (!actor_) return false;
  switch (actor_->CurrentRoutine()) {
    case Unit::RoutineType::BringBackResource:
    case Unit::RoutineType::ExchangeResource: return true;
    case Unit::RoutineType::Follow: {
      const Handle<Entity> target = actor_->currentTargetEntity();
      return target && target->IsMainCamp();
    }
    default: return false;
  }
}

// The first matching case wins: transfer marks, then the camp's own rules, then materials, then
// what the hero holds or could hold. Moving a case changes which state a stack gets when several
// fit.
InventoryItemIconState InventoryCellContainer::GetItemState(int index) {
  using enum InventoryItemIconState;
  const Ref<SurvivalItemData> item = GetItemData(index);
  const SurvivalItemType type = item->itemConfig()->itemType;
  const bool carriesHome = OwnerCarriesHome();
  // In an actor's bag a mark shows only while the owner is on the way home; in other lists it
  // shows at once.
  if (IsPending(item) && (!actorStorage || carriesHome)) return ToBeTransfer;
  if (storage_.Is<SurvivalMainCamp>()) {
    // In the camp only stacks whose type is exactly Weapon are checked against ReferenceActor.
    // Without a reference actor everything left is Enabled.
    if (!ReferenceActor || !IsExactly(type, SurvivalItemType::Weapon)) return Enabled;
    const Handle<SurvivalActorBehaviour> hero = ReferenceActor->survivalActor;
    const auto weapon = item.As<SurvivalWeaponData>();
    return hero && hero->CanEquipWeapon(weapon, false) ? Enabled : Disabled;
  }
  // The whole load of materials goes along on the way home, so these need no mark of their own to
  // show as ToBeTransfer.
  if (IsATypeOf(type, SurvivalItemType::Material)) return actorStorage && carriesHome ? ToBeTransfer : Disabled;
  if (!actorStorage || !actor_) return Enabled;
  const Handle<SurvivalActorBehaviour> hero = actor_->survivalActor;
  if (!hero) return Enabled;
  // Compared by id, so a different object for the same stack still counts as equipped.
  if (const Ref<SurvivalWeaponData> equipped = hero->equippedWeapon(); equipped && equipped->id == item->id) {
    return Equipped;
  }
  if (!IsExactly(type, SurvivalItemType::Weapon)) return Enabled;
  return hero->CanEquipWeapon(item.As<SurvivalWeaponData>(), true) ? Enabled : Disabled;
}

// Marks.

void InventoryCellContainer::FlipPendingTransfer(int cellIndex) {
  const Ref<SurvivalItemData> item = GetItemData(cellIndex);
  // Remove tells whether the stack was marked, so a second call on the same stack undoes the
  // first. Only the cell concerned is set up again.
  if (!itemPandingForTransfer_.Remove(item)) itemPandingForTransfer_.Add(item);
  if (cells_.HasIndex(cellIndex)) InitializeCell(cellIndex);
}

InventoryCellContainer::Items InventoryCellContainer::GetItemPandingForTransfer(bool addAutoItems) const {
  Items items;
  if (addAutoItems && storage_) items.AddRange(storage_->GetAutoPutInCampItems());
  items.AddRange(itemPandingForTransfer_.ToList());
  return items;
}

// Only notes the request; the next ReloadCell that finds a cell for the item plays it.
void InventoryCellContainer::PlayTransferAnimationOnReload(Vec3 position, Ref<SurvivalItemData> targetItem) {
  playTransferPosition_ = position;
  playTransferTargetItem_ = std::move(targetItem);
}

// Gives -1 while no list has been built, and unlike ItemData does not build one.
int InventoryCellContainer::IndexOfItem(const std::string& id) const {
  if (!filteredItemData_) return -1;
  return filteredItemData_->FindIndex([&](const Ref<SurvivalItemData>& item) { return item->id == id; });
}

Handle<InventoryCell> InventoryCellContainer::FindCell(const Ref<SurvivalItemData>& item) const {
  return item ? GetCell<InventoryCell>(IndexOfItem(item->id)) : nullptr;
}

void InventoryCellContainer::Show(Action<> action) {
  hideAction = std::move(action);
  object()->SetActive(true);
}

void InventoryCellContainer::DeleteStoreItem(int cellIndex) {
  // The stack itself is passed on, as its index here may differ from its place in the storage.
  if (storage_) storage_->RemoveItem(GetItemData(cellIndex));
}

// Cells.

int InventoryCellContainer::GetNumberOfCell() {
  const int perRow = CellPerRow();
  const int minimum = perRow * MinRows();
  if (!storage_) return minimum;
  const int count = GetItemCount();
  // Rounds up to full rows: 12 stacks at 5 per row give (12 + 4) / 5 * 5 = 15 cells. The check for
  // 0 avoids a division by zero.
  const int rounded = perRow == 0 ? count : (count + perRow - 1) / perRow * perRow;
  return std::max(minimum, rounded);
}

void InventoryCellContainer::ReloadCell() {
  Super::ReloadCell();
  if (!playTransferTargetItem_) return;
  const Handle<InventoryCell> cell = FindCell(playTransferTargetItem_);
  // If the item has no cell yet, the request stays and is tried again at the next reload.
  if (!cell) return;
  // Cleared before playing, so later reloads do not repeat the flight.
  playTransferTargetItem_ = nullptr;
  cell->SetDelayShow(kFlyInTime);
  if (const Handle<GameElementInfoPanel> panel = ElementInfoPanel()) {
    panel->PlayTransferAnimation(playTransferPosition_, cell->object()->position(), cell->GetIcon(), 1, kFlyInTime);
  }
}

REFLECT(InventoryCell) {
  FIELD(iconImage);
  FIELD(quantityText);
  FIELD(nameText);
  FIELD(bgImage);
  FIELD(transferIconImage);
  FIELD(equippedImage);
  FIELD(bgSprites);
  FIELD(newItemImage);
  FIELD(infoText);
  FIELD(dim);
  FIELD(iconGrayscaleEffect);
  FIELD(cooldown);
  FIELD(delayShowSwitch);
}

void InventoryCell::OnWake() {
  Super::OnWake();
  updateCooldown_ = MakeRef<RoutineWrapper>(this, [this] { return UpdateCooldown(); });
}

void InventoryCell::OnTeardown() {
  // Taking the stack away also removes the property listeners on it.
  SetItem(nullptr);
  sequenceDelay_.Kill();
  Super::OnTeardown();
}

void InventoryCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  invCellContainer = container.As<InventoryCellContainer>();
  if (!invCellContainer) throw Error(fmt::format("{} is in no inventory list", name()));
  // A cell past the last stack is left as it is; PopupInventoryCell empties it after this call.
  if (index >= invCellContainer->GetItemCount()) return;
  buttons[0]->SetInteractable(true);
  SetItem(invCellContainer->GetItemData(index));
  object()->SetName(item_->itemConfigId);
  if (newItemImage) newItemImage->object()->SetActive(invCellContainer->IsNewItem(index));
  SetItemState(invCellContainer->GetItemState(index));
  const Ref<SurvivalItemConfig>& row = item_->itemConfig();
  // The cooldown belongs to an actor's inventory, so a consumable in the camp's list runs no
  // routine.
  if (invCellContainer->storage().Is<SurvivalActorInventory>() && row &&
      IsExactly(row->itemType, SurvivalItemType::Consumable)) {
    updateCooldown_->StartRoutine();
  }
}

// Names the member whose change redraws the cell. Weapons and food wear down, while other stacks
// are counted.
std::string InventoryCell::WatchedMember() const {
  return item_.Is<SurvivalWeaponData>() || item_.Is<SurvivalFoodData>() ? "durability" : "quantity";
}

void InventoryCell::SetItem(Ref<SurvivalItemData> value) {
  // The same stack needs no new listeners, only a fresh look at its values.
  if (value == item_) {
    UpdateIcon();
    return;
  }
  const Handle<PropertyChangingNotifier> notifier =
      PropertyChangingNotifier::Exists() ? PropertyChangingNotifier::Instance() : nullptr;
  const PropertyListener<float> durability(this, [this] { OnItemChanged(); });
  const PropertyListener<int> quantity(this, [this] { OnItemChanged(); });
  if (item_ && notifier) {
    // Both members are dropped, so the removal need not know which one was watched.
    notifier->UnlistenToProperty<float>(item_.get(), "durability", durability);
    notifier->UnlistenToProperty<int>(item_.get(), "quantity", quantity);
  }
  item_ = std::move(value);
  if (item_ && notifier) {
    // WatchedMember looks at item_, so it has to be asked after the new stack is in place.
    if (WatchedMember() == "durability") {
      notifier->ListenToProperty<float>(item_.get(), "durability", durability);
    } else {
      notifier->ListenToProperty<int>(item_.get(), "quantity", quantity);
    }
  }
  UpdateIcon();
}

void InventoryCell::UpdateIcon() {
  if (!item_ || !item_->itemConfig()) return;
  const SurvivalItemConfig& row = *item_->itemConfig();
  UIResourceManager& icons = *UIResourceManager::Instance();
  const bool material = IsExactly(row.itemType, SurvivalItemType::Material);
  iconImage->SetSprite(material ? icons.GetResourceIcon(row.itemIcon) : icons.GetIcon(row.itemIcon));
  if (IsATypeOf(row.itemType, SurvivalItemType::Equipable)) {
    const Ref<WeaponConfig> weapon = row.weapon();
    const auto stack = item_.As<SurvivalWeaponData>();
    // A weapon with 30 of 120 durability left gives 0.25, shown as 25 percent. A missing row, a
    // stack of another class or a table value of 0 gives 0 and avoids the division.
    const float share = weapon && stack && weapon->durability != 0 ? stack->durability() / weapon->durability : 0;
    quantityText->SetText(Format("{0:P0}", share));
  } else if (material) {
    const Handle<SurvivalItemStorage> storage = invCellContainer ? invCellContainer->storage() : nullptr;
    // Materials show the amount against what one slot holds, as in 20/50. Without a storage the
    // limit reads 0.
    quantityText->SetText(fmt::format("{}/{}", item_->quantity, storage ? storage->GetSlotMaxQuantity(row) : 0));
  } else {
    quantityText->SetText(std::to_string(item_->quantity));
  }
  nameText->SetText(row.displayName());
  iconImage->object()->SetActive(iconImage->sprite() != nullptr);
  if (newItemImage && invCellContainer) newItemImage->object()->SetActive(invCellContainer->IsNewItem(item_->id));
  std::string info;
  if (const auto consumable = item_.As<SurvivalConsumableData>();
      consumable && row.functionalType() == SurvivalConsumableFunctionalType::SavePoint) {
    // A save point not yet used offers to save; after its first use it offers to load.
    info = consumable->usedCount != 0 ? "item_info_load" : "item_info_save";
  }
  if (infoText) infoText->SetText(info);
}

Ref<Sprite> InventoryCell::GetIcon() const { return iconImage->sprite(); }

// Each badge is set from the one state given, so whatever the previous state switched on goes off
// again.
void InventoryCell::SetItemState(InventoryItemIconState state) {
  using enum InventoryItemIconState;
  if (equippedImage) equippedImage->object()->SetActive(state == Equipped);
  if (transferIconImage) transferIconImage->object()->SetActive(state == ToBeTransfer);
  if (dim) dim->SetActive(state == Disabled);
  if (iconGrayscaleEffect) iconGrayscaleEffect->SetEnabled(state == Disabled);
}

void InventoryCell::SetEmptyCell() {
  object()->SetName(kEmptyCellName);
  iconImage->object()->SetActive(false);
  for (const Handle<Text>& text : {quantityText, nameText, infoText}) {
    if (text) text->SetText("");
  }
  if (bgImage && bgSprites.HasIndex(kEmptyBackground)) bgImage->SetSprite(bgSprites[kEmptyBackground]);
  for (const Handle<Image>& badge : {equippedImage, transferIconImage, newItemImage}) {
    if (badge) badge->object()->SetActive(false);
  }
  // Stops listening to the old stack. UpdateIcon returns at once without an item, so the texts and
  // icon cleared above stay cleared.
  SetItem(nullptr);
  for (const Handle<Button>& button : buttons) button->SetInteractable(false);
  if (dim) dim->SetActive(false);
  if (iconGrayscaleEffect) iconGrayscaleEffect->SetEnabled(false);
  SetCooldownFillImage(0);
  if (updateCooldown_) updateCooldown_->StopRoutine();
}

void InventoryCell::SetCooldownFillImage(float fill) {
  if (cooldown) cooldown->SetFillAmount(fill);
}

Routine InventoryCell::UpdateCooldown() {
  const Handle<SurvivalActorInventory> inventory =
      invCellContainer ? invCellContainer->storage().As<SurvivalActorInventory>() : nullptr;
  // Checked anew each frame because the timer can end, or be taken away, between two of them.
  while (inventory && inventory->cooldownTimer && inventory->cooldownTimer->Active()) {
    const Timer& timer = *inventory->cooldownTimer;
    // The share still to wait: 4 seconds into an interval of 10 gives 0.6. An interval of 0 counts
    // as nothing left.
    SetCooldownFillImage(timer.Interval > 0 ? (timer.Interval - timer.ElapsedTime) / timer.Interval : 0);
    co_await NextFrame();
  }
}

void InventoryCell::SetDelayShow(float delay) {
  // An earlier delay still running would switch the icon on too soon for the new one.
  sequenceDelay_.Kill();
  if (delayShowSwitch) delayShowSwitch->Switch(0);
  const Handle<SceneObject> icon = iconImage->object();
  // With a delay of 0.5 the icon appears after half a second, grows by a fifth in 0.1 seconds and
  // shrinks back in another 0.1.
  sequenceDelay_ = Tweens::Sequence()
                       .AppendInterval(delay)
                       .AppendCallback({this,
                                        [this] {
                                          if (delayShowSwitch) delayShowSwitch->Switch(1);
                                        }})
                       .Append(Tweens::Scale(icon, icon->localScale() * 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo))
                       .SetUnscaled();
}

REFLECT(PopupInventoryCell) {}

void PopupInventoryCell::Initialize(Handle<UICellContainer> container, int index) {
  InventoryCell::Initialize(container, index);
  const Handle<Button> equip = buttons.ElementAtSafe(1);
  if (index >= invCellContainer->GetItemCount()) {
    SetEmptyCell();
    if (equip) equip->object()->SetActive(false);
    return;
  }
  // The base class has already set this stack, so the call only refreshes the icon and texts.
  SetItem(invCellContainer->GetItemData(index));
  const InventoryItemIconState state = invCellContainer->GetItemState(index);
  SetItemState(state);
  buttons[0]->SetInteractable(true);
  if (!equip) return;
  // The equip button is offered only for something that can be equipped and is not in hand
  // already.
  bool canEquip = IsATypeOf(item()->itemConfig()->itemType, SurvivalItemType::Equipable) &&
                  state != InventoryItemIconState::Equipped;
  // In an actor's bag the hero must also be able to take the weapon; in other lists the item's
  // type and state decide alone.
  if (canEquip && invCellContainer->actorStorage) {
    const Handle<Unit> root = invCellContainer->storage()->unit();
    const Handle<SurvivalActorBehaviour> hero = root ? root->survivalActor : nullptr;
    const auto weapon = item().As<SurvivalWeaponData>();
    canEquip = hero && weapon && hero->CanEquipWeapon(weapon, true);
  }
  equip->SetInteractable(canEquip);
  equip->object()->SetActive(canEquip);
}

REFLECT(InventoryTabOptionCell) {
  FIELD(addItemTweenColors);
  FIELD(newItemMarkImage);
}

void InventoryTabOptionCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  playingAnimation_ = false;
}

void InventoryTabOptionCell::Reset() {
  Super::Reset();
  Tweens::Kill(this);
  if (iconImage) Tweens::Kill(iconImage->object());
}

void InventoryTabOptionCell::MarkHasNewItem(bool hasNew) {
  // Repeated calls with the same value return here, so they do not restart the fade.
  if (hasNew == markedHasNewItem_) return;
  markedHasNewItem_ = hasNew;
  if (!newItemMarkImage) return;
  // Ends a fade still running the other way, so that two tweens do not pull at the same colour.
  Tweens::Kill(newItemMarkImage->object());
  Tweens::Tint(newItemMarkImage, hasNew ? Color::white : Color::clear, 0.2f);
}

void InventoryTabOptionCell::PlayAddItemAnimation() {
  // The sequence reads three colours by index, so a shorter list plays nothing.
  if (!iconImage || addItemTweenColors.count() < 3) return;
  playingAnimation_ = true;
  Tweens::Kill(iconImage->object());
  // Takes half a second in all: 0.1 to the first colour, a hold of 0.1, 0.2 to the second and 0.1
  // to the third. playingAnimation_ drops only at its end, or earlier when the cell is initialized
  // again.
  Tweens::Sequence()
      .Append(Tweens::Tint(iconImage, addItemTweenColors[0], 0.1f))
      .AppendInterval(0.1f)
      .Append(Tweens::Tint(iconImage, addItemTweenColors[1], 0.2f))
      .Append(Tweens::Tint(iconImage, addItemTweenColors[2], 0.1f))
      .AppendCallback({this, [this] { playingAnimation_ = false; }});
}

REFLECT(InventoryTabOptionCellContainer) {}

}  // namespace tide
