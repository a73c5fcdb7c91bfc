/*
 * Carries out the trigger action that gives orders to units. OrderUnits collects the units that
 * match the action's filters, may cut them down to a random few, and hands the list to one helper
 * per kind of command. Attack and move orders go through each unit's command receiver, while
 * teleporting acts on the unit itself. Locations and targets are looked up anew on each call, and
 * a helper that finds none leaves the units as they are.
 */
#include "game/combat/attackable_component.h"
#include "game/core/geometry/math_util.h"
#include "game/core/global_var.h"
#include "game/core/random_util.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide::TriggerActions {
namespace {

using Units = List<Handle<Unit>>;

void StopUnits(const Units& units) {
  for (const Handle<Unit>& unit : units) {
    unit->commandReceiver->FinishCommand();
    // The idle event and the idle animation are forced only while game time is paused; otherwise
    // finishing the command is all that is done.
    if (!StageDataManager::Instance()->GameTimePaused()) continue;
    unit->FsmSendEvent(EntityFsm::StateNameToEventName(EntityFsmStateName::Idle));
    unit->PlayAnimationDirectly("idle", true, 0);
  }
}

Handle<Entity> NearestPlayerTarget(int area) {
  const Handle<EntityManager> registry = EntityManager::Instance();
  // With no area there is no point to measure from, so this takes the first living hero in
  // registry order, not the closest one.
  if (area == GlobalVar::anyLocation)
    return registry->Heroes().Find([](Handle<Entity> hero) { return !hero->isDead(); });

  const Handle<MapLocation> location = MapLocationManager::Instance()->RequireLocation(area);
  if (!location) return nullptr;
  // The query filters by team alone, so the target may stand outside the area. Distance counts
  // from the location's position, not from the units, which is why one target serves the whole
  // group.
  const auto candidates = registry->GetEntities({.team = GlobalVar::Team::PlayerTeam}).Where([](Handle<Entity> entity) {
    return entity->attackable() && entity->attackable()->isAttackable;
  });
  return GameUtils::Nearest(candidates, location->position());
}

void Attack(const Units& units, Handle<Entity> target) {
  if (!target) return;
  for (const Handle<Unit>& unit : units) unit->commandReceiver->IssueAttackFollowCommand(target);
}

void SendTo(const Units& units, int destination, TriggerCommandType command) {
  const Handle<MapLocation> location = MapLocationManager::Instance()->GetLocation(destination);
  if (!location || !location->position().isFinite()) return;
  // Teleporting puts every unit on the same point; the other two commands give each unit its own
  // slot around it.
  if (command == TriggerCommandType::Teleport) {
    for (const Handle<Unit>& unit : units) unit->Teleport(location->position());
    return;
  }
  // Only MoveTo and AttackMoveTo get this far, so whatever is not MoveTo is an attack move.
  const auto issue = command == TriggerCommandType::MoveTo ? &CommandReceiver::IssueMoveCommand
                                                           : &CommandReceiver::IssueAttackMoveCommand;
  const auto send = [issue](Handle<Unit> unit, Vec3 slot) { (*unit->commandReceiver.*issue)(slot); };
  GameUtils::IssueGroupCommand(units, location->position(), {nullptr, send});
}

void UnpackCampCar() {
  // The car unpacks where it stands. Without a main camp car nothing happens.
  if (const Handle<Entity> car = EntityManager::Instance()->MainCampCar())
    car->commandReceiver->IssueTransformToBaseCommand(car->object()->position());
}

}  // namespace

void OrderUnits(const OrderActionParams& params) {
  Units units = EntityManager::Instance()->GetUnits({.locationId = params.area,
                                                     .entityConfigId = params.entityId,
                                                     .entityType = params.entityType,
                                                     .propertyFlag = params.property,
                                                     .team = params.team,
                                                     .characterId = params.characterId});
  // This holds for Transform too: it needs at least one matching unit, although it then acts on
  // the main camp car and not on the list.
  if (units.empty()) return;
  // A quantity below 1 means all of them: of 8 matches, 3 picks three at random, while 0 keeps all
  // 8.
  if (params.quantity >= 1) units = RandomUtil::GetRandomElements(units, params.quantity);

  switch (params.command) {
    case TriggerCommandType::Stop: return StopUnits(units);
    // The area has two uses here: it has already filtered the units, and it now gives the point
    // from which the nearest target is sought.
    case TriggerCommandType::AttackNearest: return Attack(units, NearestPlayerTarget(params.area));
    case TriggerCommandType::AttackMainCamp: return Attack(units, EntityManager::Instance()->Base());
    case TriggerCommandType::AttackMoveTo:
    case TriggerCommandType::MoveTo:
    case TriggerCommandType::Teleport: return SendTo(units, params.destination, params.command);
    case TriggerCommandType::Transform: return UnpackCampCar();
    case TriggerCommandType::None: return;
  }
}

}  // namespace tide::TriggerActions
