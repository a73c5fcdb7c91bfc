/*
 * Puts debug cheats for a running stage on buttons. Init binds each button to a small handler, and
 * a handler fetches the manager it needs through Instance() or Default() at the moment of the
 * press. Nothing is cached between presses, but the managers must already exist, because handlers
 * use them without a null check. Only the resource and item buttons read this component's own
 * fields; the other handlers are static and work on the stage, the selection or the entity
 * registry.
 */
#include "game/debug/stage/survival_rts_test.h"

#include "engine/particles/particle_system.h"
#include "game/combat/active_skill.h"
#include "game/core/global_var.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SurvivalRTSTest) {
  FIELD(res);
  FIELD(item);
  FIELD(charSkillIndex);
}

void SurvivalRTSTest::Init() {
  // Handlers that read res or item are bound to this; the static ones need no instance and pass
  // null.
  AddOnGUIButton({this, [this] { MoveResources(1); }}, "+Res");
  AddOnGUIButton({this, [this] { MoveResources(-1); }}, "-Res");
  AddOnGUIButton({this, &SurvivalRTSTest::GiveItems}, "+Item");
  AddOnGUIButton({nullptr, &SkipTime}, "+time");
  AddOnGUIButton({nullptr, &TickHundred}, "Tick100");
  AddOnGUIButton({nullptr, &KillEnemies}, "Kill");
  AddOnGUIButton({nullptr, &KillSelected}, "Kill\nSelected");
  AddOnGUIButton({nullptr, &Heal}, "Heal");
  AddOnGUIButton({nullptr, &AddJuice}, "juice");
  AddOnGUIButton({nullptr, &ToggleFog}, "ToggleFog");
  AddOnGUIButton({nullptr, &ToggleInvincible}, "invincible");
  AddOnGUIButton({nullptr, &TogglePause}, "Pause");
  AddOnGUIButton({nullptr, [] { Drop(0); }}, "Drop0");
  AddOnGUIButton({nullptr, [] { Drop(1); }}, "Drop1");
  AddOnGUIButton({nullptr, &InstantSkill}, "InstantSkill");
  AddOnGUIButton({nullptr, &TogglePowerSave}, "PowerSave");
  AddOnGUIButton({nullptr, &TestCollect}, "TestCollect");
  AddOnGUIButton({nullptr, &RaiseBaseLevel}, "BaseLevel++");
  AddOnGUIButton({nullptr, &ToggleInstantConstruction}, "InstantConstruction");
  AddOnGUIButton({nullptr, &PreloadEntity}, "PreloadEntity");
  AddOnGUIButton({nullptr, &ListAliveParticles}, "AliveParticle");
  AddOnGUIButton({nullptr, &TestCrash}, "TestCrash");
}

void SurvivalRTSTest::AddItemEnsureSpace(SurvivalActorInventory& storage, const std::string& id) {
  // The check is for one unit of this id, and at most one stack, the first, is removed. Removal
  // has to come before the add, or the new item would meet a full storage.
  if (storage.IsInventoryFull(id, 1) && !storage.GetItemData().empty()) storage.RemoveItem(storage.GetItemData()[0]);
  storage.AddItem(id, 1);
}

void SurvivalRTSTest::MoveResources(int sign) {
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  for (const auto& [id, quantity] : res) {
    // The sign turns one table into both buttons: a row of 5 adds 5 with +Res and adds -5 with
    // -Res. Rows with an empty id are skipped.
    if (!id.empty()) camp->AddItem(id, static_cast<float>(sign * quantity));
  }
}

void SurvivalRTSTest::GiveItems() {
  // Walks a copy, so a change to the selection while items are handed out cannot disturb the loop.
  // Characters without a survival actor or an inventory are passed over.
  for (const Handle<Unit>& character : CharacterControlManager::Instance()->selectedCharacters.Copy()) {
    if (!character || !character->survivalActor || !character->survivalActor->inventory) continue;
    for (const std::string& id : item) {
      if (!id.empty()) AddItemEnsureSpace(*character->survivalActor->inventory, id);
    }
  }
}

void SurvivalRTSTest::SkipTime() {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  // The time of day and the game time are separate calls and both get the same 120, so one is not
  // left behind the other.
  clock->SetDayTime(clock->DayTime() + 120);
  clock->IncrementGameTime(120, true);
}

void SurvivalRTSTest::TickHundred() {
  // A hundred single ticks rather than one jump, so whatever a tick does happens a hundred times.
  for (int i = 0; i < 100; ++i) SurvivalTimeManager::Instance()->TickTime();
}

void SurvivalRTSTest::KillEnemies() {
  // Both filters must match, so enemy entities that are not units are left alone.
  GameUtils::DebugKill(
      EntityManager::Instance()->GetEntities({.entityType = EntityType::Unit, .team = GlobalVar::Team::EnemyTeam}));
}

void SurvivalRTSTest::KillSelected() {
  const List<Handle<Entity>> selected = SelectionManager::Instance()->selectedEntities;
  if (!selected.empty()) GameUtils::DebugKill(selected);
}

void SurvivalRTSTest::Heal() {
  // The copy keeps the loop steady if reviving changes the registry. The dead go through Revive
  // with full hit points, the living just have their value set, and entities without hit points
  // are skipped.
  for (const Handle<Entity>& entity :
       EntityManager::Instance()->GetEntities({.team = GlobalVar::Team::PlayerTeam}).Copy()) {
    const Handle<HitPoint> hp = entity ? entity->hitPoint() : nullptr;
    if (!hp) continue;
    if (entity->isDead())
      entity->Revive(hp->maxValue());
    else
      hp->SetValue(hp->maxValue());
  }
}

void SurvivalRTSTest::AddJuice() {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  stage->SetFood(stage->Food() + 50);
}

void SurvivalRTSTest::ToggleFog() {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  stage->SetEnableFog(!stage->EnableFog());
}

void SurvivalRTSTest::ToggleInvincible() {
  const Handle<EntityManager> entities = EntityManager::Instance();
  // The copy is needed because the base station and the camp car are added to it; without it they
  // would end up among the heroes. Each entity flips its own flag, so a mixed group stays mixed.
  List<Handle<Entity>> flipped = entities->Heroes().Copy();
  flipped.Add(entities->BaseStation());
  flipped.Add(entities->MainCampCar());
  for (const Handle<Entity>& entity : flipped) {
    if (const Handle<HitPoint> hp = entity ? entity->hitPoint() : nullptr) hp->Invincible = !hp->Invincible;
  }
}

void SurvivalRTSTest::TogglePause() {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  clock->SetGamePaused(!clock->GamePaused());
}

void SurvivalRTSTest::Drop(int slot) {
  for (const Handle<Unit>& character : CharacterControlManager::Instance()->selectedCharacters) {
    if (character && character->survivalActor) {
      // Only the first selected character with a survival actor drops something; the return ends
      // the search there, even if others are selected.
      character->survivalActor->DropItemOnFloor(slot);
      return;
    }
  }
}

void SurvivalRTSTest::InstantSkill() {
  for (const Handle<Unit>& character : CharacterControlManager::Instance()->survivalCharacters) {
    const Handle<ActiveSkill> skill =
        character && character->survivalActor ? character->survivalActor->activeSkill : nullptr;
    if (!skill) continue;
    // Clearing cooldown removes the wait after later uses, and clearing the remaining part ends
    // the wait now running. This covers all survival characters, selected or not.
    skill->cooldown = 0;
    skill->SetRemainingCooldown(0);
  }
}

void SurvivalRTSTest::TogglePowerSave() {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  stage->SetEnablePowerSave(!stage->EnablePowerSave());
}

void SurvivalRTSTest::TestCollect() {
  for (int i = 0; i < 100; ++i) SurvivalMainCamp::Instance()->AddItem("apple", 1);
}

void SurvivalRTSTest::RaiseBaseLevel() { StageDataManager::Instance()->SetBaseLevel(3); }

void SurvivalRTSTest::ToggleInstantConstruction() {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  stage->DebugInstantConstruction = !stage->DebugInstantConstruction;
}

void SurvivalRTSTest::PreloadEntity() { EntityFactory::Default()->PreloadStageEntityDict({{"creature01", 100}}); }

void SurvivalRTSTest::ListAliveParticles() {
  for (const Handle<ParticleSystem>& particles : FindComponents<ParticleSystem>()) {
    if (!particles->isPaused()) Log::Info(particles->name());
  }
}

// Nothing here catches the error, so it travels out of the handler to whatever invoked the button.
void SurvivalRTSTest::TestCrash() { throw Error("TestCrash"); }

}  // namespace tide
