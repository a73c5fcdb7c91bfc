/*
 * Keeps a hero's bag popup bound to one unit at a time. Popup data and arrow clicks both arrive at
 * BindInfoUnit, which goes through SetOwner to move the listeners from the previous hero to the
 * new one, then points the storage and the icon at it. From there the unit's own events drive the
 * popup: state and command changes show or hide the bag, and the focusing property turns the
 * indicator. RemoveListener undoes the binding, so ownerUnit_ and the listeners have to change
 * together. The backpack's cell list also fills a separate cell with the equipped item.
 */
#include "game/ui/stage/inventory/char_inventory_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/entities/entity_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/characters/char_attribute.h"
#include "game/ui/stage/entities/player_info_popup.h"
#include "game/ui/stage/entity_panel.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr int kSmallFrame = 0;
constexpr int kPortraitFrame = 1;

}  // namespace

REFLECT(BackpackCellContainer) { FIELD(equippedCell); }

// The size comes straight from the inventory, without the base list's rounding to full rows. A
// storage that is not an actor's inventory gives 0.
int BackpackCellContainer::GetNumberOfCell() {
  const Handle<SurvivalActorInventory> backpack = storage().As<SurvivalActorInventory>();
  return backpack ? backpack->InventorySize : 0;
}

void BackpackCellContainer::ResetCell() {
  Super::ResetCell();
  if (equippedCell) equippedCell->SetEmptyCell();
}

void BackpackCellContainer::SetupCells() {
  Super::SetupCells();
  if (!equippedCell || !ItemData()) return;
  const int count = GetItemCount();
  // Serves as both result and stop signal: the scan ends at the first Equipped stack. With the
  // held weapon third in the list it becomes 2, and the separate cell is initialized with that
  // same list index.
  int equipped = -1;
  for (int i = 0; i < count && equipped < 0; ++i) {
    if (GetItemState(i) == InventoryItemIconState::Equipped) equipped = i;
  }
  if (equipped < 0) {
    equippedCell->SetEmptyCell();
  } else {
    equippedCell->Reset();
    equippedCell->Initialize(this, equipped);
    // The empty hand's picture would show through the tool that is held.
    if (equippedCell->bgImage && !equippedCell->bgSprites.empty()) {
      equippedCell->bgImage->SetSprite(equippedCell->bgSprites[0]);
    }
  }
}

REFLECT(CharInventoryPopup) {
  FIELD(nextButton);
  FIELD(prevButton);
  FIELD(charAttValues);
  FIELD(focusIndicator);
  FIELD(exchangeButton);
  METHOD(NextButtonOnClick);
  METHOD(PrevButtonOnClick);
  METHOD(ShowHeroCard);
}

// Binding comes before the focus indicator is set, because the indicator reads ownerUnit_. Info of
// another type than InventoryPopupInfo goes no further than the base class.
void CharInventoryPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<InventoryPopupInfo> inventoryInfo = info.As<InventoryPopupInfo>();
  if (!inventoryInfo) return;
  if (inventoryInfo->unit) BindInfoUnit(*inventoryInfo);
  if (nextButton) {
    // The arrows show only when the record brings a callback for them.
    const bool arrows = static_cast<bool>(inventoryInfo->onArrowButtonClicked);
    nextButton->object()->SetActive(arrows);
    if (prevButton) prevButton->object()->SetActive(arrows);
    if (arrows) OnArrowButtonClicked = inventoryInfo->onArrowButtonClicked;
    // Done here as well as in BindInfoUnit, which passes over a unit that is not a hero and so
    // would leave its icon unset.
    const Ref<EntityConfig> row = inventoryInfo->unit ? inventoryInfo->unit->entityConfig() : nullptr;
    SetOwnerIcon(row ? row->entityIcon : "");
  }
  UpdateFocusIndicator(ownerUnit_ && ownerUnit_->focusing());
}

void CharInventoryPopup::ShowHeroCard() {
  if (!ownerUnit_ || !ownerUnit_->survivalActor) return;
  const auto info = MakeRef<PlayerInfoPopupInfo>();
  info->survivalActor = ownerUnit_->survivalActor;
  info->hideBackButton = false;
  PopupManager::Instance()->ShowPopup<PlayerInfoPopup>("PlayerInfoPopup", info);
}

void CharInventoryPopup::ExchangeButtonOnClick() {
  if (const Handle<EntityPanel> panel = UIPanelManager::Instance()->GetPanel<EntityPanel>())
    panel->ToggleCampExchange();
}

// Works on a copy of the action, so the handler may replace OnArrowButtonClicked while it is
// running.
void CharInventoryPopup::StepHero(int direction) {
  const Action<InventoryPopup&, int> arrow = OnArrowButtonClicked;
  arrow.SafeInvoke(*this, direction);
  // The arrow's owner writes the next hero into the same record.
  if (const Ref<InventoryPopupInfo> info = popupInfo.As<InventoryPopupInfo>(); info && info->unit) BindInfoUnit(*info);
}

void CharInventoryPopup::BindInfoUnit(const InventoryPopupInfo& info) {
  const Handle<Unit> unit = info.unit;
  if (!unit || !unit->IsHero()) return;
  SetOwner(unit);
  SetStorage(unit);
  const Ref<EntityConfig> row = unit->entityConfig();
  SetOwnerIcon(row ? row->entityIcon : "");
}

// The unit must not be null, which BindInfoUnit checks. Binding the same hero again changes
// nothing, so listeners are not added twice.
void CharInventoryPopup::SetOwner(Handle<Unit> unit) {
  if (unit == ownerUnit_) return;
  ReleaseOwner();
  ownerUnit_ = unit;
  if (charAttValues) {
    charAttValues->RetainEventListener(*unit);
    charAttValues->SetChatAttribute(*unit);
  }
  const auto backpack = inventory.As<BackpackCellContainer>();
  // Without actor data the list gets no owner, and GetItemState then reports no stack as Equipped.
  const bool hasActor = unit->survivalActor && unit->survivalActor->actorData;
  if (backpack) {
    backpack->SetStorageOwner(hasActor ? unit : nullptr);
  } else {
    inventory->SetStorageOwner(hasActor ? unit : nullptr);
  }
  unit->EntityStateChanged.Add(this, &Self::OnOwnerStateChanged);
  if (unit->commandReceiver) {
    unit->commandReceiver->CommandIssued.Add(this, &Self::OnOwnerStateChanged);
    unit->commandReceiver->CommandFinished.Add(this, &Self::OnOwnerStateChanged);
  }
  PropertyChangingNotifier::Instance()->ListenToProperty<bool>(
      unit, "focusing",
      {this, [this](const PropertyChangingExtendedEventArgs<bool>& e) { OnFocusingChanged(e.newValue); }});
  // The events tell only of later changes, so the hero's present state is applied once here.
  CheckEnableInventory();
}

// Mirrors the registrations in SetOwner; a listener added there needs its removal here. ownerUnit_
// is left as it was, for the caller to overwrite or clear.
void CharInventoryPopup::ReleaseOwner() {
  if (!ownerUnit_) return;
  const Handle<Unit> unit = ownerUnit_;
  if (charAttValues) charAttValues->ReleaseEventListener(*unit);
  unit->EntityStateChanged.RemoveAll(this);
  if (unit->commandReceiver) {
    unit->commandReceiver->CommandIssued.RemoveAll(this);
    unit->commandReceiver->CommandFinished.RemoveAll(this);
  }
  if (PropertyChangingNotifier::Exists()) {
    PropertyChangingNotifier::Instance()->ListenToProperty<bool>(
        unit, "focusing",
        {this, [this](const PropertyChangingExtendedEventArgs<bool>& e) { OnFocusingChanged(e.newValue); }}, false);
  }
}

void CharInventoryPopup::CheckEnableInventory() {
  if (!ownerUnit_) return;
  // A hero that takes no command now (stunned, casting, building) cannot open its bag either.
  const bool usable = ownerUnit_->CanReceiveCommand(nullptr) && ownerUnit_->CanSwitchWeapon();
  // Switching the object runs the list's OnEnable or OnDisable, which attach and filter again or
  // detach, so it is done only on a real change.
  if (inventory->object()->activeSelf() != usable) inventory->object()->SetActive(usable);
}

void CharInventoryPopup::SetOwnerIcon(const std::string& iconId) {
  if (!iconImage) return;
  if (iconId.empty()) {
    iconImage->object()->SetActive(false);
    return;
  }
  UIResourceManager& icons = *UIResourceManager::Instance();
  Ref<Sprite> sprite = icons.GetPlayerPortrait(iconId);
  // The frame is chosen before the fallback below: afterwards a small icon would also make
  // `sprite` non-null and get the portrait frame.
  if (iconSizeSwitch) iconSizeSwitch->Switch(sprite ? kPortraitFrame : kSmallFrame);
  if (!sprite) sprite = icons.GetPlayerIcon(iconId);
  iconImage->SetSprite(sprite);
  iconImage->object()->SetActive(true);
}

void CharInventoryPopup::HandleOnClickEntityButton() {
  if (ownerUnit_) CameraGestureControl::Instance()->FocusEntity(ownerUnit_);
}

void CharInventoryPopup::UpdateFocusIndicator(bool focusing) {
  if (focusIndicator) focusIndicator->Switch(focusing ? 1 : 0);
}

void CharInventoryPopup::OnFocusingChanged(bool focusing) { UpdateFocusIndicator(focusing); }

void CharInventoryPopup::AddListener() {
  if (nextButton) nextButton->onClick.Add(this, &Self::NextButtonOnClick);
  if (prevButton) prevButton->onClick.Add(this, &Self::PrevButtonOnClick);
  if (exchangeButton) {
    exchangeButton->object()->SetActive(static_cast<bool>(SurvivalMainCamp::Instance()));
    exchangeButton->onClick.Add(this, &Self::ExchangeButtonOnClick);
  }
  Super::AddListener();
}

void CharInventoryPopup::RemoveListener() {
  for (const Handle<Button>& button : {nextButton, prevButton, exchangeButton}) {
    if (button) button->onClick.RemoveAll(this);
  }
  // Releasing needs ownerUnit_, so it is cleared only afterwards. Once it is cleared, the same
  // hero can be bound again without SetOwner returning early.
  ReleaseOwner();
  ownerUnit_ = nullptr;
  Super::RemoveListener();
}

}  // namespace tide
