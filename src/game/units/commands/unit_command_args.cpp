/*
 * Registers the fields of the command records for reflection and implements the lookups and
 * validity checks that depend on game objects. The IsValid overrides are called from
 * CommandReceiver::CanIssueComand, before a command is accepted, and get the receiving entity to
 * judge it by. Each replaces the inherited check and does not add to it, so whatever still matters
 * from the base has to be tested again.
 */
#include "game/units/commands/unit_command_args.h"

#include "game/combat/active_skill.h"
#include "game/combat/attacker_component.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/game_config_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/survival_main_camp_car.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(UnitCommandArgs) {
  FIELD(commandType);
  FIELD(finishReason);
}

REFLECT(UnitTargetingCommandArgs) {
  FIELD(target);
  FIELD(offset);
}

// An empty block means that the class adds no fields of its own; inherited ones are listed once,
// with the base that declares them.
REFLECT(UnitInstantCommandArgs) {}

REFLECT(IPositionTargetingCommandArgs) { FIELD(destination); }
REFLECT(AttackCommandArgs) {}
REFLECT(FollowCommandArgs) {}
REFLECT(CollectCommandArgs) {
  FIELD(targetEntityId);
  FIELD(targetResourceId);
}
REFLECT(InteractWithFacilityCommandArgs) {}
REFLECT(ExchangeResourceCommandArgs) {
  FIELD(itemTransferToPlayerInventory);
  FIELD(itemTransferToMainCamp);
}
REFLECT(ShowFacilityPopupCommandArgs) {}
REFLECT(ConstructCommandArgs) {}
REFLECT(CampfireRefillCommandArgs) { FIELD(fuelId); }
REFLECT(CastSkillUnitTargetingCommandArgs) { FIELD(activeSkillId); }
REFLECT(CraftCommandArgs) {}
REFLECT(CookCommandArgs) {}
REFLECT(ShowCraftPopupCommandArgs) {}
REFLECT(ShowCookPopupCommandArgs) {}
REFLECT(MoveCommandArgs) {}
REFLECT(CastSkillPositionTargetingCommandArgs) { FIELD(activeSkillId); }
REFLECT(DeployCommandArgs) { FIELD(deployableItemId); }
REFLECT(StartConstructCommandArgs) { FIELD(constructId); }
REFLECT(TransformToCarCommandArgs) {}
REFLECT(TransformToBaseCommandArgs) {}
REFLECT(ExchangeResourceFromMainCampCommandArgs) {
  FIELD(itemTransferToPlayerInventory);
  FIELD(itemTransferToMainCamp);
}
REFLECT(SelfDestructCommandArgs) {}
REFLECT(PlayAnimCommandArgs) {
  FIELD(playAnimName);
  FIELD(loop);
}

// The row is looked up by id on each call, so the record itself carries nothing but the id.
Ref<ActiveSkillConfig> CastSkillUnitTargetingCommandArgs::activeSkill() const {
  return GameConfigManager::Instance()->activeSkillGameConfig[activeSkillId];
}

Ref<ActiveSkillConfig> CastSkillPositionTargetingCommandArgs::activeSkill() const {
  return GameConfigManager::Instance()->activeSkillGameConfig[activeSkillId];
}

// Asks the world and not the receiver: the facility found here is where PackBase queues its
// recipe.
bool TransformToCarCommandArgs::IsValid(Entity&) const {
  return static_cast<bool>(EntityManager::Instance()->TransformationFacility());
}

// Only the presence of the car is checked. Whether it can transform is asked in UnpackBase, when
// the action runs.
bool TransformToBaseCommandArgs::IsValid(Entity& receiver) const {
  return static_cast<bool>(receiver.GetComponentInChildren<SurvivalMainCampCar>());
}

// A receiver that is no unit, or a unit without a survival actor, active skill or skill weapon,
// makes this false. The target is tested before the weapon is asked about it.
bool CastSkillUnitTargetingCommandArgs::IsValid(Entity& receiver) const {
  const Unit* caster = dynamic_cast<Unit*>(&receiver);
  const Handle<ActiveSkill> skill = caster && caster->survivalActor ? caster->survivalActor->activeSkill : nullptr;
  return skill && skill->activeSkillWeapon && target.Value() &&
         skill->activeSkillWeapon->CanTargetEntity(target.Value());
}

}  // namespace tide
