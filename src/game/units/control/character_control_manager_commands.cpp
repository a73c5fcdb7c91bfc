/*
 * Turns a chosen object or point into commands for the selected characters. An object is resolved
 * to its root entity and offered to the units one by one, and a unit gets the first kind of
 * command that fits; a point becomes one group move for those not yet there. Commands go out
 * through the unit's command receiver, which is also where a running collect command is ended.
 */
#include "game/core/global_var.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr float kArrivedDistance = 0.1f;

/// Answers whether there is work for the unit at such a target, whether or not it can take it up.
bool CommandTowards(Unit& unit, Handle<Entity> target) {
  CommandReceiver& receiver = *unit.commandReceiver;
  // The order decides where several tests hold: a building that the unit can attack is attacked,
  // not interacted with.
  if (unit.CanTargetEntity(target)) {
    receiver.IssueAttackCommand(target);
  } else if (target->IsResource()) {
    receiver.IssueCollectCommand(target);
  } else if (target->IsMainCamp()) {
    if (unit.survivalActor) {
      receiver.IssueMainCampInstantExchangeCommand(std::nullopt,
                                                   unit.survivalActor->inventory->GetAutoPutInCampItems());
    }
  } else if (target->IsBuilding() && target->IsPlayerTeam()) {
    receiver.IssueInteractWithFacilityCommand(target);
  } else if (target->IsItemStorage()) {
    if (const auto storage = target->GetComponentInChildren<SurvivalItemStorage>()) {
      receiver.IssueExchangeCommand(target, storage->GetItemData(), std::nullopt);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CharacterControlManager::DoObjectCommand(Handle<SceneObject> target) {
  if (!target || !GlobalVar::LayerMasks::entityLayer().Contains(target->layer())) return;
  const Handle<Entity> entity = RTSExtensions::GetRootEntity(target);
  if (!entity) return;
  bool served = false;
  // Walks a copy, so that a command which changes the selection cannot disturb the loop. `|=` does
  // not short-circuit, so units after the first served one get their commands too.
  for (const Handle<Unit>& unit : selectedCharacters.Copy()) served |= CommandTowards(*unit, entity);
  const Handle<Unit> first = selectedCharacters.ElementAtSafe(0);
  // One event for the whole group, raised when at least one unit was served and the first selected
  // is a hero.
  if (served && first && first->IsHero()) {
    SurvivalCharacterCommandIssued.SafeInvoke(*this, {selectedCharacters, entity->object()});
  }
}

void CharacterControlManager::DoMoveCommand(Vec3 point) {
  if (!selectedCharacters.empty()) IssueMoveCommand(point);
}

void CharacterControlManager::IssueMoveCommand(Vec3 point) {
  // A unit 0.05 from the point stays out of the group, one 0.5 away goes along.
  const List<Handle<Unit>> movers = selectedCharacters.Where(
      [&](Handle<Unit> unit) { return Distance(unit->object()->position(), point) > kArrivedDistance; });
  if (movers.empty()) return;
  const auto move = [](Handle<Unit> unit, Vec3 place) { unit->commandReceiver->IssueMoveCommand(place); };
  GameUtils::IssueGroupCommand(movers, point, {nullptr, move});
}

void CharacterControlManager::CancelAllCharVideoAdBoxCollectCommand(Handle<Entity> box) {
  for (const Handle<Unit>& hero : aliveSurvivalCharacters.Copy()) {
    // Empty for a command of another kind, hence the test before its type and target are read.
    const auto command = hero->currentCommand().As<UnitTargetingCommandArgs>();
    if (command && command->commandType == UnitCommandType::Collect && command->target.Value() == box) {
      hero->commandReceiver->FinishCommand();
    }
  }
}

}  // namespace tide
