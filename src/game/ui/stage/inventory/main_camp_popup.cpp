/*
 * Runs the main camp screen, with the camp's list beside the inventory of one selected hero, and
 * the smaller popup of the camp car. Taps mark stacks in the two cell containers, and
 * SendCommandButtonOnClick turns the marks into an exchange command for the hero shown; the flying
 * icons are decoration. Tabs and the filter popup both end in HandleFilterConfirmed, which filters
 * the camp list. currentUnit decides whose commands and attributes are used, so a change of hero
 * goes through SetCharacterStorage. The car popup works on the facility found under its entity and
 * queues recipes there.
 */
#include "game/ui/stage/inventory/main_camp_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/special_production_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/meta/hub/draw_animation_stage.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/facilities/survival_transformation_facility.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/menus/characters/char_attribute.h"
#include "game/ui/stage/building/upgrade_facility_info_view.h"
#include "game/ui/stage/filter/filter_popup.h"
#include "game/ui/stage/game_element_info_panel.h"
#include "game/ui/stage/inventory/held_item_swap.h"
#include "game/ui/stage/inventory/inventory_cell_container.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr float kFlyTime = 0.5f;
// Must stay the index of the entry without type bits in kTabs and come after the group tabs, since
// leaving it clears the marks of the tabs below it.
constexpr int kAllTab = 3;
constexpr int kEquipButton = 1;

struct Tab {
  const char* label;
  MainFilter filter;
  int itemTypes;
};

constexpr int Bits(std::initializer_list<ItemTypeFilterEnum> types) {
  // One bit per type, at the position of its enum value: types with the values 1 and 2 would give
  // 2 | 4 = 6.
  int bits = 0;
  for (const ItemTypeFilterEnum type : types) bits |= 1 << static_cast<int>(type);
  return bits;
}

// The order is shared: the index is the tab's cell, the option of currentGroupSwitch and the
// number that ArrivalTab and GetTabFor return. Moving an entry means changing those as well.
constexpr Tab kTabs[] = {
    {"tab_equipable", MainFilter::Equipable, Bits({ItemTypeFilterEnum::Equipable})},
    {"tab_items", MainFilter::Item, Bits({ItemTypeFilterEnum::Deployable, ItemTypeFilterEnum::Consumable})},
    {"tab_material", MainFilter::Material, Bits({ItemTypeFilterEnum::Material})},
    {"tab_all", MainFilter::None, 0},
};

Handle<GameElementInfoPanel> ElementInfoPanel() {
  return UIPanelManager::Exists() ? UIPanelManager::Instance()->GetPanel<GameElementInfoPanel>() : nullptr;
}

void Fly(Vec3 from, Vec3 to, Ref<Sprite> icon) {
  if (const Handle<GameElementInfoPanel> panel = ElementInfoPanel()) {
    panel->PlayTransferAnimation(from, to, std::move(icon), 1, kFlyTime);
  }
}

Handle<SurvivalActorInventory> InventoryOf(const Handle<Unit>& unit) {
  return unit && unit->survivalActor ? unit->survivalActor->inventory : nullptr;
}

/// The tab that an arrival of that type flashes: food counts with the items there.
int ArrivalTab(SurvivalItemType type) {
  if (IsATypeOf(type, SurvivalItemType::Equipable)) return 0;
  if (type == SurvivalItemType::Food || type == SurvivalItemType::Deployable || type == SurvivalItemType::Consumable) {
    return 1;
  }
  return type == SurvivalItemType::Material ? 2 : -1;
}

}  // namespace

REFLECT(MainCampPopup) {
  FIELD(charImage);
  FIELD(charInfoGO);
  FIELD(charNameText);
  FIELD(charAttValues);
  FIELD(currentGroupText);
  FIELD(currentGroupSwitch);
  FIELD(tabCellContainer);
  FIELD(filterBtn);
  FIELD(filterIconSwitch);
  FIELD(playerCharInventoryCellContainer);
  FIELD(nextBtn);
  FIELD(previousBtn);
  METHOD(NextSelectedUnit);
  METHOD(PreviousSelectedUnit);
}

// Wiring.

void MainCampPopup::AddListener() {
  nextBtn->onClick.Add(this, &Self::NextSelectedUnit);
  previousBtn->onClick.Add(this, &Self::PreviousSelectedUnit);
  filterBtn->onClick.Add(this, &Self::HandleFilterButtonOnClick);
  tabCellContainer->CellButtonClicked.Add(this, &Self::TabCellContainer_CellButtonClicked);
  inventory->CellButtonClicked.Add(this, &Self::MainCampCellContainer_CellButtonClicked);
  inventory->CellButtonHeld.Add(this, &Self::MainCampCellContainer_CellButtonHeld);
  playerCharInventoryCellContainer->CellButtonClicked.Add(this,
                                                          &Self::PlayerCharInventoryCellContainer_CellButtonClicked);
  Super::AddListener();
}

void MainCampPopup::RemoveListener() {
  for (const Handle<Button>& button : {nextBtn, previousBtn, filterBtn}) button->onClick.RemoveAll(this);
  tabCellContainer->CellButtonClicked.RemoveAll(this);
  // The base forwards taps from this same list under the same owner, so RemoveAll would take its
  // handlers off too. These are named one by one instead.
  inventory->CellButtonClicked.Remove(this, &Self::MainCampCellContainer_CellButtonClicked);
  inventory->CellButtonHeld.Remove(this, &Self::MainCampCellContainer_CellButtonHeld);
  playerCharInventoryCellContainer->CellButtonClicked.RemoveAll(this);
  ReleaseAttributes();
  Super::RemoveListener();
}

void MainCampPopup::ReleaseAttributes() {
  if (currentUnit && charAttValues) charAttValues->ReleaseEventListener(*currentUnit);
}

// Showing.

void MainCampPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<MainCampPopupInfo> camp = info.As<MainCampPopupInfo>();
  if (!camp) return;
  SetStorage(camp->mainCamp, std::nullopt);
  // Forgets the tab of an earlier showing, so that the first choice is not taken as leaving it.
  selectedOptionIdx = -1;
  tabCellContainer->numberOfCell = std::size(kTabs);
  tabCellContainer->ReloadCell();
  const Handle<Unit> first = camp->selectedSurvivalUnits.ElementAtSafe(camp->selected);
  if (first && InventoryOf(first)) {
    currentUnitIndex = camp->selected;
    survivalUnits = camp->selectedSurvivalUnits;
    ShowPaging();
    charInfoGO->SetActive(true);
    SetCharacterStorage(first, InventoryOf(first));
  } else {
    // No hero is alive, or the index lies outside the list.
    ReleaseAttributes();
    // Cleared after the release, which still reads it. Without a hero the tap handlers of both
    // lists return early and send nothing.
    currentUnit = nullptr;
    currentUnitIndex = -1;
    survivalUnits.clear();
    charInfoGO->SetActive(false);
  }
  tabCellContainer->Select(0);
}

void MainCampPopup::ShowPaging() {
  const bool several = survivalUnits.count() > 1;
  nextBtn->object()->SetActive(several);
  previousBtn->object()->SetActive(several);
}

void MainCampPopup::SetCharacterStorage(Handle<Unit> unit, Handle<SurvivalItemStorage> value) {
  // Must run while currentUnit is still the former hero, whose attribute listener it takes off.
  // The unit passed in must not be null.
  ReleaseAttributes();
  currentUnit = unit;
  if (charAttValues) {
    charAttValues->RetainEventListener(*unit);
    charAttValues->SetChatAttribute(*unit);
  }
  if (DrawAnimationStage::Exists()) {
    const Ref<EntityConfig> row = unit->entityConfig();
    const Ref<SurvivalActorProfile> profile = unit->survivalActor ? unit->survivalActor->actorProfile() : nullptr;
    const Ref<CharacterConfig> character =
        profile ? GameConfigManager::Instance()->characterConfig[profile->characterId] : nullptr;
    // A hero without a profile, a character row or a weapon id is still loaded from the entity
    // row, just with no weapon looked up.
    const Ref<WeaponConfig> weapon = character && !character->animWeaponId.empty()
                                         ? GameConfigManager::Instance()->weaponConfig[character->animWeaponId]
                                         : nullptr;
    if (row) DrawAnimationStage::Instance()->LoadModelCharForInfo(row->templatePath, weapon ? weapon->weaponModel : "");
  }
  if (charNameText && unit->entityConfig()) charNameText->SetText(unit->entityConfig()->displayName());
  characterStorage = value;
  playerCharInventoryCellContainer->SetStorageOwner(unit);
  // The empty list clears the marks of an earlier showing; no value would keep them if the storage
  // were the same.
  playerCharInventoryCellContainer->SetStorage(value, Items{});
  // Set before the reload, because the camp's weapons are judged for this hero.
  inventory->ReferenceActor = unit;
  inventory->ReloadCell();
}

void MainCampPopup::Show() {
  // The flag keeps the listener single when Show is called again while the popup is open.
  if (!following_) {
    CharacterControlManager::Instance()->SurvivalCharacterDeselected.Add(this, &Self::HandleOnCharacterDeselected);
    following_ = true;
  }
  Log::Info("Show main camp popup");
  Super::Show();
}

void MainCampPopup::Hide() {
  Log::Info("Hide main camp popup");
  // The exchange resets the flag even when the manager no longer exists, so a later Show listens
  // again.
  if (std::exchange(following_, false) && CharacterControlManager::Exists()) {
    CharacterControlManager::Instance()->SurvivalCharacterDeselected.RemoveAll(this);
  }
  playerCharInventoryCellContainer->SetStorage(nullptr, std::nullopt);
  Super::Hide();
  if (DrawAnimationStage::Exists()) DrawAnimationStage::Instance()->Unload();
}

bool MainCampPopup::HandleBackButtonClose() {
  PopupManager::Instance()->HidePopup(this);
  return true;
}

void MainCampPopup::HandleOnCharacterDeselected(const CharacterSelectionEventArgs& args) {
  survivalUnits = CharacterControlManager::Instance()->selectedSurvivalCharacters;
  ShowPaging();
  // Another hero left: the one shown stays, but their place may have shifted. With A, B and C
  // selected and C shown, losing A moves the index from 2 to 1.
  if (args.character != currentUnit) {
    currentUnitIndex = survivalUnits.IndexOf(currentUnit);
    return;
  }
  if (survivalUnits.empty()) {
    ReleaseAttributes();
    PopupManager::Instance()->HidePopup(this);
    return;
  }
  ShowHero(0);
}

void MainCampPopup::ShowHero(int index) {
  const Handle<Unit> hero = survivalUnits.ElementAtSafe(index);
  // Without a hero or an inventory at that index the present hero stays, index included.
  if (!hero || !InventoryOf(hero)) return;
  currentUnitIndex = index;
  SetCharacterStorage(hero, InventoryOf(hero));
}

void MainCampPopup::NextSelectedUnit() {
  if (survivalUnits.empty()) return;
  // Wraps at the end: with 3 heroes, index 2 leads to (2 + 1) % 3 = 0.
  ShowHero((currentUnitIndex + 1) % survivalUnits.count());
}

void MainCampPopup::PreviousSelectedUnit() {
  if (survivalUnits.empty()) return;
  // The count is added first because % keeps the sign in C++: from index 0 with 3 heroes, (0 + 3 -
  // 1) % 3 = 2, while -1 % 3 would be -1.
  ShowHero((currentUnitIndex + survivalUnits.count() - 1) % survivalUnits.count());
}

// Moving stacks.

void MainCampPopup::PlayerCharInventoryCellContainer_CellButtonClicked(int cellIndex, int buttonIndex) {
  if (!currentUnit || !currentUnit->survivalActor) return;
  InventoryCellContainer& heroList = *playerCharInventoryCellContainer;
  const Ref<SurvivalItemData> item = heroList.GetItemData(cellIndex);
  if (buttonIndex == kEquipButton) {
    const Ref<SurvivalWeaponData> equipped = currentUnit->survivalActor->equippedWeapon();
    const auto weapon = item.As<SurvivalWeaponData>();
    // Compared by id, so the weapon already equipped is not equipped again.
    if (weapon && (!equipped || equipped->id != weapon->id)) {
      const Handle<SurvivalActorBehaviour> hero = currentUnit->survivalActor;
      // The continuation holds the hero and the weapon itself, as the popup may show another hero
      // by the time the answer comes.
      EquipAfterAsking(*hero, weapon, {hero, [hero, weapon] { hero->EquipWeapon(weapon, true, false); }});
    }
    return;
  }
  const Handle<UICell> tapped = heroList.GetCell(cellIndex);
  // Read before the mark and the command, either of which may change what the list shows.
  const Vec3 from = tapped ? tapped->object()->position() : Vec3{};
  heroList.FlipPendingTransfer(cellIndex);
  const int tab = GetTabFor(item);
  // On the tab in view the icon flies to the stack's own cell, which is there only after the camp
  // list reloads. The flight is therefore left for that reload and must be registered before the
  // command is sent. For another tab it flies to the tab's button at once.
  if (tab == selectedOptionIdx) {
    inventory->PlayTransferAnimationOnReload(from, item);
  } else if (const Handle<UICell> tabCell = tabCellContainer->GetCell(tab)) {
    const Handle<InventoryCell> source = heroList.GetCell<InventoryCell>(cellIndex);
    Fly(from, tabCell->object()->position(), source ? source->GetIcon() : nullptr);
  }
  SendCommandButtonOnClick(true);
}

int MainCampPopup::GetTabFor(const Ref<SurvivalItemData>& item) const {
  if (selectedOptionIdx == kAllTab) return kAllTab;
  const SurvivalItemType type = item->itemConfig()->itemType;
  if (IsATypeOf(type, SurvivalItemType::Equipable)) return 0;
  if (type == SurvivalItemType::Deployable || type == SurvivalItemType::Consumable) return 1;
  return type == SurvivalItemType::Material ? 2 : -1;
}

void MainCampPopup::MainCampCellContainer_CellButtonClicked(int cellIndex, int) {
  const Ref<SurvivalItemData> item = inventory->GetItemData(cellIndex);
  // Materials stay in the camp: a tap on one marks and sends nothing.
  if (!currentUnit || IsATypeOf(item->itemConfig()->itemType, SurvivalItemType::Material)) return;
  const Handle<SurvivalActorInventory> heroInventory = characterStorage.As<SurvivalActorInventory>();
  if (!heroInventory || heroInventory->IsInventoryFull(item->itemConfigId, 1)) return;
  // A hero takes up what arrives from the camp at once: when that puts aside what they hold, they are asked first.
  const auto equipment = item.As<SurvivalWeaponData>();
  if (!equipment || !GameFormula::generalConfig().autoEquipWeapon || !currentUnit->survivalActor) {
    return GiveToHero(cellIndex);
  }
  EquipAfterAsking(*currentUnit->survivalActor, equipment, {this, [this, cellIndex, item] {
                                                              // The list may have changed while the question
                                                              // stood, so the index is matched with the stack that
                                                              // was tapped before it is used.
                                                              if (inventory->GetItemData(cellIndex) == item)
                                                                GiveToHero(cellIndex);
                                                            }});
}

void MainCampPopup::GiveToHero(int cellIndex) {
  const Handle<InventoryCell> source = inventory->GetCell<InventoryCell>(cellIndex);
  const Ref<Sprite> icon = source ? source->GetIcon() : nullptr;
  inventory->FlipPendingTransfer(cellIndex);
  const Handle<InventoryCell> slot = playerCharInventoryCellContainer->GetEmptyCell();
  if (source && slot) {
    // The slot is the first cell after the hero's stacks, index 4 when there are 4. Its content
    // stays hidden for as long as the flight lasts, so the stack appears as the icon lands. If
    // either cell is missing, the command still goes out.
    slot->SetDelayShow(kFlyTime);
    Fly(source->object()->position(), slot->object()->position(), icon);
  }
  SendCommandButtonOnClick(true);
}

void MainCampPopup::SendCommandButtonOnClick(bool checkList) {
  // A second tap takes a mark off and can leave both lists empty; with checkList nothing is then
  // sent. Materials that go to the camp by themselves are no reason to send, they just join a
  // marked stack.
  if (checkList && !inventory->HasItemForTransfer() && !playerCharInventoryCellContainer->HasItemForTransfer()) return;
  if (!currentUnit || !currentUnit->commandReceiver) return;
  // Camp marks go to the hero and hero marks to the camp. Passing true adds the hero's materials
  // that go to the camp by themselves.
  currentUnit->commandReceiver->IssueMainCampInstantExchangeCommand(
      inventory->GetItemPandingForTransfer(false), playerCharInventoryCellContainer->GetItemPandingForTransfer(true));
}

void MainCampPopup::Inventory_StorageItemQuantityChanged(SurvivalItemStorage& sender,
                                                         const StorageItemQuantityChangedEventArgs& args) {
  Super::Inventory_StorageItemQuantityChanged(sender, args);
  if (args.quantityChanged <= 0 || !args.item) return;
  if (const auto tab = tabCellContainer->GetCell<InventoryTabOptionCell>(ArrivalTab(args.item->itemType))) {
    tab->PlayAddItemAnimation();
    tab->MarkHasNewItem(true);
  }
}

// Tabs and the filter.

void MainCampPopup::TabCellContainer_CellButtonClicked(int cellIndex, int) {
  inventory->RemoveNewItemMarker();
  // Leaving a tab counts as having seen it. The tab of all items covers the three groups together,
  // so leaving it clears their marks; ArrivalTab does not return it, so arrivals give it no mark
  // of its own.
  if (selectedOptionIdx == kAllTab) {
    for (int tab = 0; tab < kAllTab; ++tab) {
      if (const auto cell = tabCellContainer->GetCell<InventoryTabOptionCell>(tab)) cell->MarkHasNewItem(false);
    }
  } else if (const auto left = tabCellContainer->GetCell<InventoryTabOptionCell>(selectedOptionIdx)) {
    left->MarkHasNewItem(false);
  }
  selectedOptionIdx = cellIndex;
  ChangenIventoryFilter(cellIndex);
}

void MainCampPopup::ChangenIventoryFilter(int idx) {
  if (currentGroupSwitch) currentGroupSwitch->Switch(idx);
  if (idx >= 0 && idx < static_cast<int>(std::size(kTabs))) {
    if (currentGroupText) currentGroupText->SetText(kTabs[idx].label);
    inventory->filterMode = kTabs[idx].filter;
    // Just the type bits are replaced, so the other choices made in the filter popup hold across
    // tabs.
    filterData.itemTypes = kTabs[idx].itemTypes;
  }
  HandleFilterConfirmed(filterData);
}

void MainCampPopup::HandleFilterButtonOnClick() {
  const auto info = MakeRef<FilterPopupInfo>();
  info->setting = FilterSetting::MainCamp;
  info->mainFilter = inventory->filterMode;
  // The popup starts from the filter in force, and its answer comes back through the same method
  // that the tabs use.
  info->defaultData = filterData;
  info->onConfirmed = {this, &Self::HandleFilterConfirmed};
  PopupManager::Instance()->ShowPopup<FilterPopup>("FilterPopup", info);
}

void MainCampPopup::HandleFilterConfirmed(const FilterData& data) {
  filterData = data;
  inventory->FilterItemData(filterData);
  if (filterIconSwitch) filterIconSwitch->Switch(filterData.IsDefault() ? 0 : 1);
}

// The camp car.

REFLECT(MainCampCarPopup) { FIELD(upgradeFacilityInfoView); }

void MainCampCarPopup::SetEntity(Handle<Entity> entity) {
  Super::SetEntity(entity);
  // Assigned for a null entity too, so that the facility of the last one is not kept.
  mainCampCarFacility = entity ? entity->object()->GetComponentInChildren<SurvivalTransformationFacility>() : nullptr;
  const auto car = popupInfo.As<MainCampCarPopupInfo>();
  if (!entity || !(entity->IsTransformFacility() || entity->IsMainCampCar()) || !upgradeFacilityInfoView) return;
  // Without a car info the view still opens, with no storage and an empty unit list.
  upgradeFacilityInfoView->SetFacilityInfo(car ? car->storage : nullptr, mainCampCarFacility,
                                           car ? car->selectedUnits : List<Handle<Unit>>{});
  upgradeFacilityInfoView->Show();
}

// The actions passed in are ignored. Old listeners are cleared and the buttons hidden first, then
// the one at index 1 becomes the upgrade button.
void MainCampCarPopup::SetButtonActions(const List<PopupManager::ButtonInfo>&) {
  for (const Handle<Button>& button : buttons) {
    button->onClick.Clear();
    button->object()->SetActive(false);
  }
  const Handle<Button> upgrade = buttons.ElementAtSafe(1);
  if (!upgrade) return;
  upgrade->object()->SetActive(true);
  // Turned off while the queue holds a single entry and that entry is an upgrade. The queue is
  // read once here and not followed afterwards.
  const bool upgrading = mainCampCarFacility && mainCampCarFacility->productionQueue().count() == 1 &&
                         mainCampCarFacility->productionQueue()[0].Is<FacilityUpgradeConfig>();
  upgrade->SetInteractable(!upgrading);
  upgrade->onClick.Add(this, &Self::UpgradeMainCamp);
}

void MainCampCarPopup::UpgradeMainCamp() {
  const Ref<FacilityUpgradeConfig> upgrade = mainCampCarFacility ? mainCampCarFacility->GetUpgrade() : nullptr;
  if (!upgrade) return;
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  // On a shortage nothing is queued, and this popup stays open along with the message.
  if (!camp || !camp->IsIngredientsEnough(*upgrade)) {
    PopupManager::Instance()->ShowMessagePopup("msg_not_enough_upgrade_modules_title", "msg_not_enough_upgrade_modules",
                                               nullptr, {}, nullptr, true);
    return;
  }
  mainCampCarFacility->AddRecipeToQueue(upgrade, camp);
  PopupManager::Instance()->HidePopup(this);
}

void MainCampCarPopup::TransformToMainCampCar() {
  // The recipe is queued before the selected units are sent to the facility. Without a recipe the
  // popup just closes.
  if (mainCampCarFacility && mainCampCarFacility->transformToCarRecipe()) {
    mainCampCarFacility->AddRecipeToQueue(mainCampCarFacility->transformToCarRecipe(), SurvivalMainCamp::Instance());
    if (const auto car = popupInfo.As<MainCampCarPopupInfo>()) {
      for (const Handle<Unit> unit : car->selectedUnits) {
        if (unit && unit->commandReceiver) unit->commandReceiver->IssueInteractWithFacilityCommand(TargetEntity());
      }
    }
  }
  PopupManager::Instance()->HidePopup(this);
}

// The view and the buttons act on the facility of this entity, so the popup does not outlast it.
void MainCampCarPopup::TargetEntity_EntityDeath() { PopupManager::Instance()->HidePopup(this); }

bool MainCampCarPopup::HandleBackButtonClose() {
  PopupManager::Instance()->HidePopup(this);
  return true;
}

}  // namespace tide
