/*
 * Supplies the debug buttons that spawn, arm, buy, apply effects, run triggers, enter stages and
 * play sound. Most groups read the ids of a config table in Init and make buttons that each hold
 * their id by value. The squad, the selection, the camp and the stage's triggers are looked up
 * when a button is pressed, so the buttons follow the stage as it changes, and a press that finds
 * no target is ignored.
 */
#include "game/debug/stage/stage_test_groups.h"

#include <limits>

#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/data/combat/status_effect_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/data/survival/survival_item_config.h"
#include "game/debug/menu/inspector_button_helper.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/entity_sfx.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/map/map_location.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Null when nobody is alive; the power-up and status buttons use it just to ask whether anyone is.
Handle<Unit> FirstAliveSquadMember() {
  const List<Handle<Unit>>& alive = CharacterControlManager::Instance()->aliveSurvivalCharacters;
  return alive.empty() ? nullptr : alive[0];
}

// Sorts by character code, not by number, so item10 comes before item2.
List<std::string> SortedIds(List<std::string> ids) {
  ids.Sort([](const std::string& a, const std::string& b) { return a < b; });
  return ids;
}

// Rejects NaN and infinity, so a clicked position that holds no real point falls through to the
// next choice.
bool IsValidPoint(Vec3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

/// The triggers of the running stage's script.
List<Ref<TriggerConfig>> StageTriggers() {
  // A missing stage or missing settings gives an empty list, not an error.
  const Ref<StageConfig>& stage = StageStateManager::Instance()->currentStage;
  return stage && stage->stageSettings ? stage->stageSettings->triggers : List<Ref<TriggerConfig>>();
}

}  // namespace

// Entities.

REFLECT(EntityTest) {
  FIELD(useLastClickedPosition);
  FIELD(team);
  FIELD(spawnLocation);
}

void EntityTest::Init() {
  spawnLocation = MapLocationManager::Instance()->GetLocation("EnemySpawnLocation");
  const List<std::string> rows = SortedIds(GameConfigManager::Instance()->entityConfig.GetIds());
  for (const std::string& id : rows) AddOnGUIButton({this, [this, id] { SpawnRow(id); }}, id);
  AddOnGUIButton({this,
                  [this, rows] {
                    for (const std::string& id : rows) SpawnRow(id);
                  }},
                 "All");
  sideLabel_.SetValue(team == 1 ? "Enemy" : "Player");
  AddInspectorButton(this, {this, &EntityTest::SwitchSide}, sideLabel_);
}

// Tries the last click, then the spawn location, then the first living hero. With
// useLastClickedPosition on, any finite click wins, so the other two serve only while there is
// none.
std::optional<Vec3> EntityTest::SpawnPosition() const {
  const Vec3 clicked = SelectionManager::Instance()->debug_last_pos;
  if (useLastClickedPosition && IsValidPoint(clicked)) return clicked;
  if (spawnLocation) return spawnLocation->object()->position();
  if (const Handle<Unit> member = FirstAliveSquadMember()) return member->object()->position();
  return std::nullopt;
}

void EntityTest::SpawnRow(const std::string& id) const {
  // The place is worked out afresh for each row, even under All. The final false is the factory's
  // allowStacking, as PlaceIndicator in spawn_test.cpp passes it.
  if (const std::optional<Vec3> place = SpawnPosition())
    EntityFactory::Default()->CreateEntityWithConfig(id, team, *place, false);
}

void EntityTest::SwitchSide() {
  // Alternates between 1, labelled Enemy, and 0, labelled Player. SpawnRow reads team at the
  // press, so the change counts for later spawns.
  team = (team + 1) % 2;
  sideLabel_.SetValue(team == 1 ? "Enemy" : "Player");
}

// Weapons.

REFLECT(WeaponTest) {
  FIELD(infiniteDurability);
  FIELD(forceEquip);
}

void WeaponTest::Init() {
  List<std::string> equipable;
  for (const Ref<SurvivalItemConfig>& row : GameConfigManager::Instance()->itemConfig.GetValues()) {
    if (IsATypeOf(row->itemType, SurvivalItemType::Equipable)) equipable.Add(row->id);
  }
  for (const std::string& id : SortedIds(equipable)) AddOnGUIButton({this, [this, id] { GiveWeapon(id); }}, id);
}

void WeaponTest::GiveWeapon(const std::string& id) const {
  // Walks a copy, so the squad list may change while heroes are being armed.
  for (const Handle<Unit>& member : CharacterControlManager::Instance()->aliveSurvivalCharacters.Copy()) {
    if (!member || !member->survivalActor || !member->survivalActor->inventory) continue;
    // Made inside the loop so that each hero gets an item of their own and no two share one
    // durability.
    const Ref<SurvivalWeaponData> weapon = SurvivalItemManager::Instance()->CreateItem<SurvivalWeaponData>(id);
    if (!weapon) continue;
    if (infiniteDurability) weapon->SetDurability(std::numeric_limits<float>::max());
    SurvivalActorBehaviour& actor = *member->survivalActor;
    if (actor.inventory->IsInventoryFull(id, 1)) {
      // Makes room by taking the weapon off and then removing the item at index 0. The emptiness
      // check comes after the unequip because index 0 must exist when it is read.
      actor.UnequipWeapon(true, false, true);
      if (!actor.inventory->GetItemData().empty()) actor.inventory->RemoveItem(actor.inventory->GetItemData()[0]);
    }
    actor.inventory->AddItem(weapon);
    actor.EquipWeapon(weapon, true, forceEquip);
  }
}

// Items.

REFLECT(ItemTest) {}

void ItemTest::Init() {
  for (const std::string& id : SortedIds(GameConfigManager::Instance()->itemConfig.GetIds())) {
    AddOnGUIButton({nullptr,
                    [id] {
                      if (const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance()) camp->AddItem(id, 1);
                    }},
                   id);
  }
}

// Power-ups.

REFLECT(PowerupTest) {}

void PowerupTest::Init() {
  for (const std::string& id : GameConfigManager::Instance()->powerupConfig.GetIds()) {
    AddOnGUIButton({nullptr, [id] { PlayerSaveManager::Instance()->BuyPowerup(id, 1, true); }}, "Buy " + id);
    AddOnGUIButton({nullptr,
                    [id] {
                      if (FirstAliveSquadMember()) PlayerSaveManager::Instance()->UsePowerup(id);
                    }},
                   "Use " + id);
  }
}

// Status effects.

REFLECT(StatusEffectTest) {}

void StatusEffectTest::Init() {
  for (const std::string& id : GameConfigManager::Instance()->statusEffectConfig.GetIds()) {
    AddOnGUIButton({nullptr,
                    [id] {
                      // Needs a living hero even though the effect goes to the selection. The
                      // selection is copied, so it may change while the loop runs.
                      if (!FirstAliveSquadMember()) return;
                      for (const Handle<Entity>& entity : SelectionManager::Instance()->selectedEntities.Copy()) {
                        const Handle<StatusEffectHandler> handler = entity ? entity->effectHandler() : nullptr;
                        if (handler) handler->AddStatus(MakeRef<StatusEffect>(id, entity), false);
                      }
                    }},
                   id);
  }
}

// Triggers.

REFLECT(TriggerTest) { FIELD(triggerIndex); }

void TriggerTest::Init() {
  chooser_ = MakeRef<OnGUIData>();
  // Steps round the list: with 3 triggers, index 2 goes to (2 + 1) % 3 = 0. The early return keeps
  // the remainder from being taken by zero.
  chooser_->buttonAction = {this, [this] {
                              const int count = StageTriggers().count();
                              if (count == 0) return;
                              triggerIndex = (triggerIndex + 1) % count;
                              ShowChosen();
                            }};
  // Must come after chooser_ is made, since it writes to its label.
  ShowChosen();
  AddOnGUIAction(chooser_);
  AddOnGUIButton({this,
                  [this] {
                    if (const Ref<TriggerConfig> trigger = StageTriggers().ElementAtSafe(triggerIndex))
                      TriggerManager::Instance()->RunTriggerDirectly(trigger);
                  }},
                 "Run\nTrigger");
}

void TriggerTest::ShowChosen() const {
  const Ref<TriggerConfig> trigger = StageTriggers().ElementAtSafe(triggerIndex);
  chooser_->label.SetValue(trigger ? trigger->desc : std::string());
}

// Entering a stage.

REFLECT(EnterStageTest) {}

void EnterStageTest::Init() {
  for (const std::string& id : GameConfigManager::Instance()->stageConfig.GetIds())
    AddOnGUIButton({nullptr, [id] { Enter(id); }}, id);
}

// With nobody selected it returns before the profile is changed. Reveal and unlock are each asked
// about first, so a stage already open is not opened again. stageId must be a row of stageConfig,
// as its entry is dereferenced.
void EnterStageTest::Enter(const std::string& stageId) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  if (profile.SelectedCharacters().empty()) return;
  if (!profile.IsStageRevealed(stageId)) profile.RevealStage(stageId);
  if (!profile.IsStageUnlocked(stageId)) profile.UnlockStage(stageId);
  profile.EnterStage(*GameConfigManager::Instance()->stageConfig[stageId], false, true);
}

// Sound.

REFLECT(AudioTest) {}

void AudioTest::Init() {
  AddOnGUIButton({this,
                  [this] {
                    // Searches until it has found a sound and then keeps it, looking again only
                    // when the handle is empty. It asks survivalCharacters, not the living ones,
                    // and just the first of them.
                    if (!sound_) {
                      const List<Handle<Unit>>& squad = CharacterControlManager::Instance()->survivalCharacters;
                      if (!squad.empty() && squad[0])
                        sound_ = squad[0]->object()->GetComponentInChildren<PlayerUnitSFX>();
                    }
                    if (sound_) sound_->Play("fighting", true);
                  }},
                 "fighting");
}

}  // namespace tide
