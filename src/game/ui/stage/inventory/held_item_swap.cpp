/*
 * Puts a question between the wish to equip an item and the act, when the item is of the other
 * kind than the one in hand. The caller's action is either run at once or handed to the popup's
 * accepting button.
 */
#include "game/ui/stage/inventory/held_item_swap.h"

#include "game/data/entities/entity_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/data/survival/survival_item_type.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_item_data.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/world/entity/entity.h"

namespace tide {
namespace {

// An item without a row counts as no tool, and so as a weapon in the comparison below.
bool IsTool(const SurvivalItemData& item) {
  return item.itemConfig() && HasAnyFlag(item.itemConfig()->itemType, SurvivalItemType::Tool);
}

std::string NameOf(const SurvivalItemData& item) {
  return LocalizationManager::Localize(item.itemConfig() ? item.itemConfig()->displayName() : item.itemConfigId);
}

}  // namespace

void EquipAfterAsking(SurvivalActorBehaviour& hero, const Ref<SurvivalWeaponData>& item, Action<> equip) {
  // Tool for weapon, or weapon for tool, asks; tool for tool does not. With empty hands a tool
  // asks and a weapon does not. A null item, or the one already held, runs `equip` directly.
  const Ref<SurvivalWeaponData> held = hero.equippedWeapon();
  // With nothing held the hero fights with their own weapon, which a tool puts aside as well.
  const bool asks = item && held != item && hero.CanEquipWeapon(item, false) &&
                    (held ? IsTool(*held) != IsTool(*item) : IsTool(*item));
  if (!asks) {
    equip.SafeInvoke();
    return;
  }
  LocalizationManager& texts = *LocalizationManager::Instance();
  const Ref<EntityConfig> row = hero.entity() ? hero.entity()->entityConfig() : nullptr;
  const std::string heroName = row ? texts.Get(row->displayName()) : "";
  // Since the two kinds differ here, the held item alone settles the wording: a held tool means
  // that a weapon is being taken.
  const std::string message =
      held ? texts.Format(IsTool(*held) ? "msg_swap_tool" : "msg_swap_weapon", heroName, NameOf(*item), NameOf(*held))
           : texts.Format("msg_swap_own_weapon", heroName, NameOf(*item));
  PopupManager::Instance()->ShowMessagePopup(
      "msg_swap_held_title", message, nullptr,
      {{equip, "msg_swap_take", nullptr, MessagePopupInfo::kMainButton},
       {{nullptr, [] {}}, "msg_swap_keep", nullptr, MessagePopupInfo::kPlainButton}},
      nullptr, false);
}

}  // namespace tide
