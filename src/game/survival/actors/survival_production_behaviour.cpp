/*
 * Ties an actor's place at a production facility to the life of a timer action. ProductionRoutine
 * registers the actor as a worker and hands back a running action; when that action stops, its
 * stop event leads to ExitFacility, which takes the actor off again. The ingredient helpers are
 * static and ask the main camp, whatever facility is in use.
 */
#include "game/survival/actors/survival_production_behaviour.h"

#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/weather_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"

namespace tide {

REFLECT(SurvivalProductionBehaviour) {}
REFLECT(SurvivalCraftingBehaviour) {}
REFLECT(SurvivalCookingBehaviour) {}
REFLECT(SurvivalSpecialActionBehaviour) {}
REFLECT(SurvivalConstructBehaviour) {}

void SurvivalProductionBehaviour::OnWake() { survivalActor_ = GetComponent<SurvivalActorBehaviour>(); }

Ref<TimerIntervalAction> SurvivalProductionBehaviour::ProductionRoutine(Handle<SurvivalProductionFacility> facility,
                                                                        float timeModifier) {
  const Ref<TimerIntervalAction> production = facility->AddWorker(survivalActor_, timeModifier);
  if (!production) return nullptr;
  action_ = MakeRef<TimerIntervalAction>(Action<>(), production->ActionTimer()->Interval, 0, -1);
  // Attached before Start, so that no stop can go by unheard and leave the actor registered as a
  // worker.
  action_->actionStopped.Add(this, [this, facility] { ExitFacility(facility); });
  action_->Start();
  return action_;
}

void SurvivalProductionBehaviour::ExitFacility(Handle<SurvivalProductionFacility> facility) {
  // The facility can be gone by the time the action stops, as the handle was captured at the
  // start.
  if (facility) facility->RemoveWorker(survivalActor_);
}

bool SurvivalProductionBehaviour::CheckIngredientEnough(const ProductionConfig& recipe) {
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  return camp && camp->IsIngredientsEnough(recipe);
}

void SurvivalProductionBehaviour::ConsumeIngredients(const ProductionConfig& recipe) {
  SurvivalMainCamp::Instance()->ConsumeIngredients(recipe, false);
}

float SurvivalProductionBehaviour::GetCraftingInterval() {
  // With an interval of 4 and a weather factor of 1.5 the result is 6, so a factor above 1 slows
  // crafting.
  return GameFormula::generalConfig().craftingInterval * WeatherManager::Instance()->craftingIntervalFactor();
}

}  // namespace tide
