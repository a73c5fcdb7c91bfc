/*
 * Lets the player pick a receiver for a power-up, then turns the same popup into a closing
 * message. Open packs the texts, the receivers and two buttons into an info, and UpdatePopupUI
 * copies it and draws the cells with the buttons off. A tap goes to OnCandidateClicked, which
 * either turns the buttons on or gives the reason for refusing. Sending freezes the choice, and
 * one of the two closing messages then swaps the send button for "OK". The tapped index and the
 * selected item are the state these steps share.
 */
#include "game/ui/menus/shop/in_game_item_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/popups/popup_button_cell.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr float kButtonRowHeight = 120;
constexpr int kButtonColor = 1;
// Places of the two buttons in the row; they must match the order in which Open adds them.
constexpr int kSendButton = 0;
constexpr int kCloseButton = 1;

// Needed where two texts are joined into one message; a message made of a single key is handed to
// the text as the key.
std::string Localized(const std::string& key) { return LocalizationManager::Instance()->Get(key); }

}  // namespace

// The two lists grow together, so the same index gives a resource's icon and its amount. One item
// that adds 50 of one resource and 20 of another yields two icons and the texts "50" and "20".
// Items that add nothing to the base are passed over.
void AddBundleResources(const PowerupConfig& bundle, List<Ref<Sprite>>& icons, List<std::string>& amounts) {
  GameConfigManager& tables = *GameConfigManager::Instance();
  UIResourceManager& pictures = *UIResourceManager::Instance();
  for (const auto& [itemId, count] : bundle.items) {
    const Ref<SurvivalItemConfig> item = tables.itemConfig.GetDict().Get(itemId);
    const auto adds = item ? item->GetParameters<SurvivalItemConfig::ConsumableAddItemToBaseParams>() : nullptr;
    if (!adds) continue;
    for (const auto& [resourceId, amount] : adds->items) {
      const Ref<SurvivalItemConfig> resource = tables.itemConfig.GetDict().Get(resourceId);
      // An unknown resource still gets an entry, with a null icon, which keeps the lists in step.
      icons.Add(resource ? pictures.GetResourceIcon(resource->itemIcon) : nullptr);
      amounts.Add(Format("{0}", amount));
    }
  }
}

REFLECT(InGameItemPopup) {
  FIELD(itemNameText);
  FIELD(itemCellContainer);
  FIELD(characterOptionContainer);
  FIELD(buttonsLayoutElement);
}

// The title and message are localization keys. An empty title would make UpdatePopupUI hide the
// title frame.
Handle<InGameItemPopup> InGameItemPopup::Open(const std::string& title, const List<Handle<Entity>>& targets,
                                              Ref<PowerupConfig> item, const std::string& sendText,
                                              Ref<Sprite> sendIcon, Action<> confirmed, Action<> closeCallback) {
  const Ref<InGameItemPopupInfo> info = MakeRef<InGameItemPopupInfo>();
  info->title = title;
  info->message = "msg_select_receiver_msg";
  info->targetEntities = targets;
  info->selectedItem = std::move(item);
  // The send button leaves the popup open for the closing message; only "OK" hides it.
  info->buttonActions.Add({confirmed, sendText, std::move(sendIcon), kButtonColor, false});
  info->buttonActions.Add({closeCallback, "OK", nullptr, kButtonColor, true});
  return PopupManager::Instance()->ShowPopup<InGameItemPopup>("InGameItemPopup", info);
}

Handle<InGameItemPopup> InGameItemPopup::ShowUsePurchaseMsg(const List<Handle<Entity>>& targets,
                                                            Ref<PowerupConfig> item, Action<> confirmed,
                                                            Action<> closeCallback) {
  return Open("msg_confirm_use_title", targets, std::move(item), "Send", nullptr, confirmed, closeCallback);
}

Handle<InGameItemPopup> InGameItemPopup::ShowConfirmPurchaseMsg(const List<Handle<Entity>>& targets,
                                                                Ref<PowerupConfig> item, Action<> confirmed,
                                                                Action<> closeCallback) {
  // Price and icon must be read before the item is moved into Open. Unlike the use message, this
  // one therefore needs an item that is not null.
  const std::string price = std::to_string(item->cost);
  const Ref<Sprite> icon = UIResourceManager::Instance()->GetCurrencyIcon(item->costType);
  return Open("msg_confirm_purchase_title", targets, std::move(item), price, icon, confirmed, closeCallback);
}

void InGameItemPopup::AddListener() {
  if (characterOptionContainer) {
    const Handle<InGameItemPopup> self = this;
    // The container calls this for each cell it fills; if the handle is empty by then, the cell
    // gets a blank info.
    characterOptionContainer->optionCellInfoGetter = [self](int index) {
      return self ? self->CandidateInfo(index) : MakeRef<OptionCellInfo>();
    };
    characterOptionContainer->CellButtonClicked.Add(this, &InGameItemPopup::OnCandidateClicked);
  }
  Super::AddListener();
}

void InGameItemPopup::RemoveListener() {
  if (characterOptionContainer) {
    // The getter reads this popup's lists, so it is taken away along with the click listener.
    characterOptionContainer->optionCellInfoGetter = nullptr;
    characterOptionContainer->CellButtonClicked.RemoveAll(this);
  }
  Super::RemoveListener();
}

void InGameItemPopup::UpdatePopupUI(Ref<PopupInfo> info) {
  if (buttonsLayoutElement) buttonsLayoutElement->SetMinHeight(kButtonRowHeight);
  if (backButton) backButton->object()->SetActive(true);
  animationContent->SetActive(true);
  SetTapBgToClose(true);
  const Ref<InGameItemPopupInfo> item = info.As<InGameItemPopupInfo>();
  if (!item) return;
  if (titleFrame) titleFrame->SetActive(!item->title.empty());
  if (titleText) titleText->SetText(item->title);
  if (messageText) messageText->SetText(item->message);
  // The receivers and the item must both be in place before the cells reload, since CandidateInfo
  // reads them to decide which receivers are active.
  targetEntities = item->targetEntities;
  selectedItem = item->selectedItem;
  if (characterOptionContainer) {
    characterOptionContainer->numberOfCell = targetEntities.count();
    characterOptionContainer->ReloadCell();
  }
  if (selectedItem) SetItem(*selectedItem, false);
  SetButtonActions(item->buttonActions);
  // Comes after the buttons are set up, and holds until a receiver that can take the item is
  // tapped.
  SetButtonsInteractable(false);
}

// "OK" belongs to the closing message, so it is hidden as soon as the base class has set up the
// buttons; ShowClosing brings it back.
void InGameItemPopup::SetButtonActions(const MessagePopupInfo::Buttons& actions) {
  Super::SetButtonActions(actions);
  if (!popupButtonCellContainer) return;
  if (const auto close = popupButtonCellContainer->GetCell(kCloseButton)) close->object()->SetActive(false);
}

bool InGameItemPopup::IsMainCamp(const Handle<Entity>& target) const {
  return target && target->HasProperty(EntityPropertyFlag::MainCamp);
}

bool InGameItemPopup::IsBundle() const { return selectedItem && selectedItem->itemType == SurvivalItemType::Material; }

// The main camp takes anything, with no check of life or room. A hero must be alive and have room
// for the number of entries in the power-up, not the sum of their amounts: entries of 5 and 1 ask
// for room for 2. An index with no entity is refused.
bool InGameItemPopup::CanReceive(int index) const {
  const Handle<Entity> target = targetEntities.ElementAtSafe(index);
  if (!target) return false;
  if (IsMainCamp(target)) return true;
  if (target->isDead()) return false;
  const Handle<Unit> unit = target.As<Unit>();
  return unit && selectedItem && unit->CanReceiveNewItem(selectedItem->items.count());
}

Ref<OptionCellInfo> InGameItemPopup::CandidateInfo(int index) const {
  const Ref<OptionCellInfo> info = MakeRef<OptionCellInfo>();
  const Handle<Entity> target = targetEntities.ElementAtSafe(index);
  if (target && target->entityConfig()) {
    info->icon = UIResourceManager::Instance()->GetEntityIcon(target->entityConfig()->entityIcon);
  }
  info->selected = index == selectedCharIdx;
  info->isActive = CanReceive(index);
  return info;
}

// The index is stored even when the receiver is then refused, so by itself it is no proof of a
// valid choice; the state of the send button is.
void InGameItemPopup::OnCandidateClicked(int index, int /*btnIdx*/) {
  selectedCharIdx = index;
  const Handle<Entity> target = targetEntities.ElementAtSafe(index);
  if (!target) return;
  // Tested before CanReceive, which is false for the dead as well and would lead to the message
  // about a full inventory.
  if (!IsMainCamp(target) && target->isDead()) return Refuse("msg_char_is_dead");
  if (!IsMainCamp(target) && !CanReceive(index)) return Refuse("msg_char_inventory_full");
  // IsBundle is true only when there is a selected item, so the item can be dereferenced below
  // without another check.
  if (IsMainCamp(target) && IsBundle()) {
    if (messageText)
      messageText->SetText(Localized("msg_select_receiver_msg") + "\n" + Localized("msg_bundle_will_open"));
    SetItem(*selectedItem, true);
  } else {
    if (messageText) messageText->SetText("msg_select_receiver_msg");
    // Always redrawn: a bundle opened for the main camp closes again for a hero, even if it opened into one thing.
    if (selectedItem) SetItem(*selectedItem, false);
  }
  SetButtonsInteractable(true);
}

// Also takes back an earlier valid choice: after a tap on a hero with room and then on a dead one,
// the buttons are off again and a bundle opened for the main camp is closed.
void InGameItemPopup::Refuse(const std::string& reasonKey) {
  if (messageText) {
    messageText->SetText(Format(disableMsgFormat, Localized("msg_select_receiver_msg"), Localized(reasonKey)));
  }
  if (selectedItem) SetItem(*selectedItem, false);
  SetButtonsInteractable(false);
}

// Closed, the power-up is one cell with its own icon and no text. Opened, a material bundle has
// one cell per resource, so three resources give three cells; for other types openBundle has no
// effect.
void InGameItemPopup::SetItem(const PowerupConfig& config, bool openBundle) {
  if (itemNameText) itemNameText->SetText(config.displayName());
  if (!itemCellContainer) return;
  UIResourceManager& pictures = *UIResourceManager::Instance();
  List<Ref<Sprite>> icons;
  List<std::string> texts;
  if (openBundle && config.itemType == SurvivalItemType::Material) {
    AddBundleResources(config, icons, texts);
  } else {
    icons.Add(pictures.GetPowerupIcon(config));
    texts.Add("");
  }
  // Icons, texts and count are set before the reload, which draws from them.
  itemCellContainer->iconSprites = icons;
  itemCellContainer->valueTexts = texts;
  itemCellContainer->numberOfCell = icons.count();
  itemCellContainer->ReloadCell();
}

// Acts on the whole row, the hidden button included, so ShowClosing has to turn the row on again
// for "OK" to work.
void InGameItemPopup::SetButtonsInteractable(bool interactable) {
  if (popupButtonCellContainer) popupButtonCellContainer->SetCellInteractable(interactable);
}

// Sending leaves only the chosen receiver in view: with index 1 of three, cells 0 and 2 go off.
// The base class is called last, because an action that shows the closing message at once turns
// the buttons on, and locking them afterwards would leave "OK" dead.
void InGameItemPopup::PopupButtonCellContainer_OnCellButtonClicked(int cellIdx, int btnIdx) {
  if (cellIdx == kSendButton) {
    if (backButton) backButton->object()->SetActive(false);
    if (characterOptionContainer) {
      for (int i = 0; i < characterOptionContainer->cells().count(); ++i) {
        if (i != selectedCharIdx) characterOptionContainer->cells()[i]->SetActive(false);
      }
    }
    SetButtonsInteractable(false);
  }
  Super::PopupButtonCellContainer_OnCellButtonClicked(cellIdx, btnIdx);
}

// Swaps the buttons in place rather than opening another popup. The back button hidden on sending
// stays hidden until UpdatePopupUI runs again.
void InGameItemPopup::ShowClosing(const std::string& title, const std::string& message) {
  if (titleFrame) titleFrame->SetActive(true);
  if (titleText) titleText->SetText(title);
  if (messageText) messageText->SetText(message);
  if (!popupButtonCellContainer) return;
  if (const auto send = popupButtonCellContainer->GetCell(kSendButton)) send->object()->SetActive(false);
  if (const auto close = popupButtonCellContainer->GetCell(kCloseButton)) close->object()->SetActive(true);
  SetButtonsInteractable(true);
}

void InGameItemPopup::ShowSentMessage() { ShowClosing("msgpopup_use_powerup_title", "msg_sent_powerup_msg"); }

void InGameItemPopup::ShowBoughtAndSentMessage() {
  ShowClosing("msgpopup_bought_powerup_title", "msgpopup_bought_sent_powerup_msg");
}

void InGameItemPopup::Hide() {
  // UpdatePopupUI does not clear the index, so without this the next opening would mark the old
  // receiver as selected.
  selectedCharIdx = -1;
  if (characterOptionContainer) characterOptionContainer->ResetCell();
  if (popupButtonCellContainer) popupButtonCellContainer->ResetCell();
  Super::Hide();
}

}  // namespace tide
