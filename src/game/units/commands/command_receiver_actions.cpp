// What a command does on the spot, without the unit's machines.

#include "game/core/timing/interval_action.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/fuel_config.h"
#include "game/data/survival/special_production_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/survival_main_camp_car.h"
#include "game/survival/facilities/survival_transformation_facility.h"
#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Packing is only queued as a recipe at the facility, with the main camp passed along; nothing is
// transformed by the time this returns.
void PackBase() {
  const Handle<Entity> workshop = EntityManager::Instance()->TransformationFacility();
  const auto facility = workshop ? workshop->GetComponentInChildren<SurvivalTransformationFacility>() : nullptr;
  if (facility) facility->AddRecipeToQueue(facility->transformToCarRecipe(), SurvivalMainCamp::Instance());
}

// One alert covers both refusals: no car on the receiver, and a car that cannot transform now.
void UnpackBase(const Entity& receiver) {
  const auto car = receiver.GetComponentInChildren<SurvivalMainCampCar>();
  if (car && car->CanTransform()) return car->TransformToBaseStation();
  if (const Handle<AlertInfoUI> alerts = AlertInfoUI::instance()) alerts->ShowMessage("log_msg_cannot_transform_base");
}

// Burns whole units up to what the camp holds. With a maximum of 100, a value of 35 and a fuel
// value of 20, 65 / 20 = 3.25 rounds up to 4; if the camp has 3, those 3 are taken and 60 is
// added, giving 95.
void Refill(HitPoint& fire, const Ref<CampfireRefillCommandArgs>& command) {
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  const Ref<FuelConfig> fuel = camp && command ? GameConfigManager::Instance()->fuelConfig[command->fuelId] : nullptr;
  // Also keeps the division below from dividing by zero.
  if (!fuel || fuel->fuelValue <= 0) return;
  const float needed = std::ceil((fire.maxValue() - fire.value()) / fuel->fuelValue);
  const float taken = std::min(needed, camp->GetItemQuantity(command->fuelId));
  // Zero when the fire is full or the camp has none of this fuel.
  if (taken <= 0) return;
  camp->AddItem(command->fuelId, -taken);
  fire.Add(taken * fuel->fuelValue, "CampfireRefill");
}

void ShowPopup(const Ref<UnitTargetingCommandArgs>& command) {
  if (command) InGameMenuControl::Instance()->ShowFacilityPopup(command->target.Value(), false, false);
}

// The car is preferred to the base station when both exist. The walk is a fresh Move command that
// goes through validation; the instant order that led here did not touch lastCommandTime, so it
// does not itself make the interval refuse the move.
void ReturnToBase(CommandReceiver& receiver) {
  const Handle<EntityManager> entities = EntityManager::Instance();
  const Handle<Entity> base = entities->MainCampCar() ? entities->MainCampCar() : entities->BaseStation();
  if (base) receiver.IssueMoveCommand(base->object()->position());
}

// A list that was never set counts as empty, so an exchange may go one way only. Units without a
// survival actor are skipped.
void ExchangeWithCamp(Handle<Unit> unit, const Ref<ExchangeResourceFromMainCampCommandArgs>& command) {
  if (!command || !unit || !unit->survivalActor) return;
  const auto items = [](const std::optional<List<SavableSurvivalItem>>& saved) {
    return SavableListHelper::ToItemList(saved.value_or(List<SavableSurvivalItem>()));
  };
  unit->survivalActor->ExchangeResourceRoutine(SurvivalMainCamp::Instance(), items(command->itemTransferToMainCamp),
                                               items(command->itemTransferToPlayerInventory));
}

}  // namespace

// Reached both from IssueCommand, for instant commands, and from ExecuteCurrentCommandAction. A
// kind without a case here has no direct action and falls through to the default. The casts give
// null when the record's class does not fit its kind, which the helpers check.
void CommandReceiver::RunDirectAction(const Ref<UnitCommandArgs>& command) {
  switch (command->commandType) {
    case UnitCommandType::TransformToCar: return PackBase();
    case UnitCommandType::TransformToBase: return UnpackBase(*entity());
    // The receiver is the fire, so its own hit points are filled and the command's target is not
    // read.
    case UnitCommandType::CampfireRefill: return Refill(*entity()->hitPoint(), command.As<CampfireRefillCommandArgs>());
    case UnitCommandType::ShowFacilityPopup: return ShowPopup(command.As<UnitTargetingCommandArgs>());
    case UnitCommandType::SelfDestruct: return entity()->KillIt();
    case UnitCommandType::ReturnToBase: return ReturnToBase(*this);
    case UnitCommandType::ExchangeResourceInstant:
      return ExchangeWithCamp(unit(), command.As<ExchangeResourceFromMainCampCommandArgs>());
    default: return;
  }
}

}  // namespace tide
