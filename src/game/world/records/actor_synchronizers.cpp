/*
 * Moves saved state between a single record and the components that each use a part of it.
 * ApplyData makes the record the actor's live data and hands out its parts; ExtractData gathers
 * them back into that same record. Forgetting reuses the handing out with a blank record. The item
 * storage has just one part, its list of items.
 */
#include "game/world/records/actor_synchronizers.h"

#include "game/combat/active_skill.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/actors/survival_deploy_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"

namespace tide {

REFLECT(SurvivalActorDataSynchronizer) {}

void SurvivalActorDataSynchronizer::ApplyData(const Ref<SurvivalActorData>& record) {
  SurvivalActorBehaviour& actor = *component();
  if (const Ref<SurvivalWeaponData> replaced = actor.equippedWeapon();
      replaced && replaced != record->equippedWeapon()) {
    // Must happen before actorData is replaced, since the old weapon is reached through the old
    // data. A weapon that is also the record's own is kept.
    SurvivalItemManager::Instance()->DiscardItem(replaced);
    actor.actorData->SetEquippedWeapon(nullptr);
  }
  actor.actorData = record;
  HandOutParts(*record);
}

void SurvivalActorDataSynchronizer::HandOutParts(const SurvivalActorData& record) {
  const SurvivalActorBehaviour& actor = *component();
  // A record without an inventory counts as an empty one, so the actor's present items are
  // replaced and not left over.
  const SurvivalInventoryData inventory = record.inventory ? *record.inventory : SurvivalInventoryData();
  actor.inventory->SetItemData(
      SavableListHelper::ToItemList(inventory.storageData.value_or(List<SavableSurvivalItem>())));
  actor.inventory->cooldownTimer = inventory.cooldownTimer;
  if (actor.consumption) actor.consumption->data = record.consumptionData;
  // Called even with nothing saved; the null timer then takes the place of a former one.
  if (actor.deploy) actor.deploy->RestoreTimer(record.deployData ? record.deployData->deployTimer : nullptr);
  if (actor.activeSkill) actor.activeSkill->data = record.activeSkillData;
}

Ref<IComponentData> SurvivalActorDataSynchronizer::ExtractData() {
  const SurvivalActorBehaviour& actor = *component();
  const Ref<SurvivalActorData> record = actor.actorData;
  if (!record) return nullptr;
  // The actor's live record becomes the synchronizer's data, so that both refer to the same
  // object.
  SetData(record);
  if (!record->inventory) record->inventory = MakeRef<SurvivalInventoryData>();
  record->inventory->storageData = SavableListHelper::ToSavableList(actor.inventory->GetItemData());
  record->inventory->cooldownTimer = actor.inventory->cooldownTimer;
  if (actor.consumption) record->consumptionData = actor.consumption->data;
  // Made anew each time, so that the timer of a finished deployment does not stay in the record.
  record->deployData = MakeRef<SurvivalDeployingData>();
  if (actor.deploy && actor.deploy->action) record->deployData->deployTimer = actor.deploy->action->ActionTimer();
  if (actor.activeSkill) record->activeSkillData = actor.activeSkill->data;
  return record;
}

void SurvivalActorDataSynchronizer::ForgetData() {
  Super::ForgetData();
  component()->ForgetFormerLife();
  // The blank record takes the same path as a restore, so a part added to HandOutParts is also
  // covered here.
  HandOutParts(SurvivalActorData());
}

REFLECT(SurvivalItemStorageSynchronizer) {}

void SurvivalItemStorageSynchronizer::ApplyData(const Ref<SurvivalItemStorageData>& record) {
  component()->SetItemData(SavableListHelper::ToItemList(record->storageData));
}

Ref<IComponentData> SurvivalItemStorageSynchronizer::ExtractData() {
  data()->storageData = SavableListHelper::ToSavableList(component()->GetItemData());
  return data();
}

void SurvivalItemStorageSynchronizer::ForgetData() {
  Super::ForgetData();
  component()->SetItemData({});
}

}  // namespace tide
