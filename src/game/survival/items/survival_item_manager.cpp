/*
 * Keeps the stage's items by id and carries that table through saving and loading. Its handlers
 * are hooked up on waking.
 */
#include "game/survival/items/survival_item_manager.h"

#include "game/persistence/stage_save_manager.h"

namespace tide {

REFLECT(SurvivalItemManager) {}

void SurvivalItemManager::OnWake() {
  Super::OnWake();
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  saves->SaveGameData.Add(this, &SurvivalItemManager::SaveGameData);
  saves->OnGeneralDataLoaded.Add(this, &SurvivalItemManager::OnGeneralDataLoaded);
}

void SurvivalItemManager::AddItem(const Ref<SurvivalItemData>& item) {
  if (!itemDict_.TryAdd(item->id, item)) throw Error("The item id " + item->id + " is taken");
}

void SurvivalItemManager::SaveGameData() {
  // Copies the map but not the items, which both tables share.
  StageSaveManager::Instance()->SaveGeneralData(itemDictKey, MakeRef<ItemTable>(itemDict_));
}

void SurvivalItemManager::OnGeneralDataLoaded() {
  // Replaces the whole table; items registered before the load drop out of it.
  itemDict_ = *StageSaveManager::Instance()->GetGeneralData<ItemTable>(itemDictKey);
}

}  // namespace tide
