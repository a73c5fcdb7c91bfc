/*
 * Carries out the use of an inventory item, which UseItem sends by type to equipping, deploying or
 * consuming. The last two try the effect first and spend the item afterwards, so a refused deploy
 * command costs nothing. ExecuteConsumableItemEffect tells its caller whether to spend the item; a
 * save-point item does its own spending on first use and answers false. The cooldown and the
 * chance to keep an item belong to UseConsumable alone.
 */
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/random_util.h"
#include "game/data/combat/status_effect_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// UseSavePointItem saves and loads under this one number, so both calls must keep to it.
constexpr int kItemSavePoint = 2;

bool SendItemsToBase(const SurvivalItemConfig& row) {
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  // Without a camp the item is not spent, since UseConsumable stops on false.
  if (!camp) return false;
  camp->AddItemCollection(row.GetParameters<SurvivalItemConfig::ConsumableAddItemToBaseParams>()->items);
  return true;
}

}  // namespace

// Equipment is matched as a family of types, the other two exactly; an item of another type does
// nothing.
void SurvivalActorBehaviour::UseItem(Ref<SurvivalItemData> item) {
  const SurvivalItemType type = item->itemConfig()->itemType;
  if (IsATypeOf(type, SurvivalItemType::Equipable)) {
    UseEquipment(item.As<SurvivalWeaponData>());
  } else if (type == SurvivalItemType::Deployable) {
    if (DeployItem(*item)) ConsumeItem(item);
  } else if (type == SurvivalItemType::Consumable) {
    UseConsumable(item.As<SurvivalConsumableData>());
  }
}

void SurvivalActorBehaviour::UseEquipment(const Ref<SurvivalWeaponData>& weapon) {
  const Ref<SurvivalWeaponData> held = equippedWeapon();
  if (held && held == weapon) {
    StopCollectCommand(held, nullptr);
    UnequipWeapon(true, false, true);
  } else if (CanEquipWeapon(weapon, true)) {
    StopCollectCommand(held, weapon);
    EquipWeapon(weapon, true, false);
  } else {
    ExplainRefusedEquipment();
  }
}

void SurvivalActorBehaviour::ExplainRefusedEquipment() {
  const Handle<LocalizationManager> texts = LocalizationManager::Instance();
  const List<std::string> types = characterWeaponTypes();
  const std::string typeName = types.empty() ? "" : texts->Get("weapontype_name_" + types.front());
  CreateActorMessage("char_msg_cant_equip_weapon", typeName);
  if (const Handle<AlertInfoUI> alerts = AlertInfoUI::instance()) {
    const std::string heroName = texts->Get(entity()->entityConfig()->displayName());
    alerts->ShowMessage(texts->Format("log_msg_cant_equip_weapon", heroName, typeName));
  }
}

bool SurvivalActorBehaviour::DeployItem(const SurvivalItemData& item) {
  // Also while the earlier deploy has yet to reach its state, in which further commands are refused.
  if (unit()->currentCommand().Is<DeployCommandArgs>()) return false;
  unit()->commandReceiver->IssueDeployCommand(item.itemConfig());
  // The command is read back to learn whether the unit took it. This relies on the check above: an
  // earlier deploy would otherwise look like success, and a second item would be spent on it.
  return unit()->currentCommand().Is<DeployCommandArgs>();
}

void SurvivalActorBehaviour::ConsumeItem(Ref<SurvivalItemData> item) {
  // A fresh save-point item and a used one share their row.
  if (item->itemConfig()->functionalType() == SurvivalConsumableFunctionalType::SavePoint) {
    inventory->UseUpOneOf(item);
  } else {
    inventory->AddItem(item->itemConfigId, -1);
  }
}

void SurvivalActorBehaviour::UseConsumable(const Ref<SurvivalConsumableData>& item) {
  if (inventory->cooldownTimer && inventory->cooldownTimer->Active()) return;
  if (!ExecuteConsumableItemEffect(item)) return;
  const float chanceToKeep = unit()->statModifiers->reusableItemProbability;
  // The draw lies in [0, 1), so 0.25 keeps the item in about a quarter of uses and 1 in all of
  // them. A kept item starts no cooldown.
  if (chanceToKeep > 0 && RandomUtil::Random().NextDouble() < chanceToKeep) return;
  ConsumeItem(item);
  inventory->StartItemCooldown(*item->itemConfig());
}

bool SurvivalActorBehaviour::ExecuteConsumableItemEffect(const Ref<SurvivalConsumableData>& item) {
  const SurvivalItemConfig& row = *item->itemConfig();
  switch (row.functionalType()) {
    case SurvivalConsumableFunctionalType::ApplyStatusEffect: ApplyStatusEffectOf(item); return true;
    case SurvivalConsumableFunctionalType::RemoveStatusEffect:
      entity()->effectHandler()->RemoveStatusByType(
          row.GetParameters<SurvivalItemConfig::ConsumableRemovingStatusEffectParams>()->statusEffectType);
      return true;
    case SurvivalConsumableFunctionalType::FogRemoval: StageDataManager::Instance()->SetFogRemoval(true); return true;
    case SurvivalConsumableFunctionalType::SavePoint: return UseSavePointItem(item);
    case SurvivalConsumableFunctionalType::AddItemToBase: return SendItemsToBase(row);
    // Another type only logs, and true lets the caller spend the item.
    default: Log::Error("Consumable item id error: {}", row.id); return true;
  }
}

void SurvivalActorBehaviour::ApplyStatusEffectOf(const Ref<SurvivalConsumableData>& item) {
  const auto params = item->itemConfig()->GetParameters<SurvivalItemConfig::ConsumableApplyingStatusEffectParams>();
  const Ref<StatusEffect> effect = MakeRef<StatusEffect>(params->statusEffect, entity());
  const Ref<StatusEffectConfig> row = effect->statusEffectConfig();
  const bool heals = row && row->effectType == StatusEffectType::RecoverHP;
  // The user's healing-item multiplier scales what the item restores.
  if (heals && entity()->hitPoint()) {
    // A positive value is a flat amount: 50 is passed on as 50 with a factor of 1. Otherwise the
    // percentage applies to the maximum: 0.3 with 200 hit points is passed on as 200 and 0.3.
    const bool flat = row->value() > 0;
    const float reference = flat ? row->value() : entity()->hitPoint()->maxValue();
    effect->data->customData.customValue =
        GameFormula::GetHealingItemValue(reference, flat ? 1.0f : row->percentage(), *entity()->statModifiers);
  }
  entity()->effectHandler()->AddStatus(effect);
  if (heals) {
    HealingItemUsed.SafeInvoke(*this, {this, item, row->value(), row->percentage()});
  }
}

bool SurvivalActorBehaviour::UseSavePointItem(const Ref<SurvivalConsumableData>& item) {
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  if (item->usedCount > 0) {
    // Put off to the end of the frame, so that UseConsumable can still spend the item and start
    // its cooldown before the save point is loaded.
    CallAfter(EndOfFrame(), {saves, [saves] { saves->LoadSavePoint(kItemSavePoint); }});
    return true;
  }
  // Spent before saving, so that the save point is made while the inventory holds neither this
  // item nor its used copy, and loading it does not hand the item back.
  ConsumeItem(item);
  saves->CreateSavePoint(kItemSavePoint, false);
  const Ref<SurvivalConsumableData> usedCopy = SurvivalItemManager::Instance()->CloneItem(item);
  // Marked before it enters the inventory; the next use of the copy then loads instead of saving.
  usedCopy->usedCount = 1;
  inventory->AddItem(usedCopy);
  // The item is already gone, so the caller must spend nothing and start no cooldown.
  return false;
}

void SurvivalActorBehaviour::DropItemOnFloor(int slot) {
  const Ref<SurvivalItemData> item = inventory->GetItemData().ElementAtSafe(slot);
  // The box is made only once the stack has left the inventory, so the items are not in both
  // places.
  if (inventory->RemoveItem(item)) EntityFactory::Default()->CreatePowerupBox(Items{item}, position());
}

}  // namespace tide
