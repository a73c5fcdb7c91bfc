/*
 * An entity entering the child aura is moved if canEnter accepts it and the destination is finite.
 * A missing base station yields an infinite destination, which cancels the trip. TeleportEntity
 * makes neither check itself, so other callers must decide beforehand whether the entity may go.
 */
#include "game/world/objects/portal.h"

#include "game/units/commands/command_receiver.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {
constexpr float kScatter = 0.5f;
}

REFLECT(Portal) {
  FIELD(destinationLocation);
  FIELD(teleportToBase);
  FIELD(stopCommand);
}

Portal::Portal() : canEnter(&Entity::IsHero) {}

void Portal::OnWake() {
  effectAura_ = GetComponentInChildren<EffectAura>();
  effectAura_->EntityEnterAura.Add(this, &Portal::OnEntityEnterAura);
}

Vec3 Portal::destination() const {
  // A portal that does not lead to the base needs destinationLocation set, as it is read here on
  // every entry that canEnter accepts.
  if (!teleportToBase) return destinationLocation->position();
  const Handle<Entity> base = EntityManager::Instance()->BaseStation();
  return base ? base->object()->position() : Vec3::infinity;
}

void Portal::OnEntityEnterAura(const EffectAura::EntityAuraEventArgs& args) {
  if (canEnter(*args.entity) && destination().isFinite()) TeleportEntity(*args.entity, destination());
}

void Portal::TeleportEntity(Entity& traveller, Vec3 destination) const {
  if (const Handle<Unit> unit = Handle(&traveller).As<Unit>(); unit && stopCommand) {
    // Command, path and state end before the move, so that the old path does not lead the unit
    // away from its new place.
    unit->commandReceiver->FinishCommand();
    if (unit->movementController) unit->movementController->StopPath();
    unit->FsmSendEvent(EntityFsm::StateNameToEventName(EntityFsmStateName::Idle));
  }
  const Vec3 offset{Random::Range(0.0f, kScatter), Random::Range(0.0f, kScatter), 0};
  traveller.object()->SetPosition(GameUtils::GetClampedPosition(destination + offset));
}

}  // namespace tide
