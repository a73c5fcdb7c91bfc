#pragma once

#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/entity/hit_point.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {

/// A stage with the forager in it: six slots of ten units, melee weapons and pistols.
class ActorTest : public StageTest {
 protected:
  ActorTest() { heroId_ = SpawnEntity("forager", {}, 0)->id(); }

  /// These also work after a resume.
  Handle<Unit> hero() const { return FindEntity(heroId_).As<Unit>(); }
  SurvivalActorBehaviour& actor() const { return *hero()->survivalActor; }
  SurvivalActorInventory& inventory() const { return *actor().inventory; }
  static SurvivalMainCamp& camp() { return *SurvivalMainCamp::Instance(); }
  static SurvivalTimeManager& clock() { return *SurvivalTimeManager::Instance(); }
  static StageDataManager& stage() { return *StageDataManager::Instance(); }

  template <class T = SurvivalWeaponData>
  Ref<T> Give(const std::string& itemId) {
    const Ref<T> item = SurvivalItemManager::Instance()->CreateItem<T>(itemId);
    inventory().AddItem(item);
    return item;
  }
  /// The row of the held item; empty for free hands.
  std::string held() const { return actor().equippedWeapon() ? actor().equippedWeapon()->itemConfigId : ""; }
  static List<int> StackSizes(const SurvivalItemStorage& storage) {
    return storage.GetItemData().Select([](const Ref<SurvivalItemData>& stack) { return stack->quantity; });
  }

 private:
  std::string heroId_;
};

}  // namespace tide
