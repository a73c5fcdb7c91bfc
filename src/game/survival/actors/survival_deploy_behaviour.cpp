/*
 * Creates a deployable item at the unit's position once its setup time has run, then finishes the
 * command. The action field holds the unfinished deploy between calls, whether started here or
 * restored from a timer.
 */
#include "game/survival/actors/survival_deploy_behaviour.h"

#include "game/data/game_formula.h"
#include "game/data/survival/survival_item_config.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SurvivalDeployBehaviour) {}

Ref<TimerIntervalAction> SurvivalDeployBehaviour::DeployRoutine(const Ref<SurvivalItemConfig>& itemConfig) {
  const Action<> step(this, [this, itemConfig] { Deploy(*itemConfig); });
  if (action) {
    // A continued timer keeps its setup time, but its callback is replaced so that it deploys the
    // item asked for now, and only once.
    action->ActionTimer()->TimerAction.Clear();
    action->ActionTimer()->TimerAction.Add(nullptr, step);
  } else {
    const float setupTime = GameFormula::GetCharDeployableSetupTime(*itemConfig, *entity()->statModifiers);
    action = MakeRef<TimerIntervalAction>(step, setupTime);
  }
  action->Start();
  return action;
}

void SurvivalDeployBehaviour::Deploy(const SurvivalItemConfig& itemConfig) {
  // Forgotten first, since finishing the command may start the next deploy.
  const Ref<TimerIntervalAction> finishing = std::exchange(action, nullptr);
  EntityFactory::Default()->CreateDeployable(itemConfig, entity()->object()->position());
  unit()->commandReceiver->FinishCommand();
}

void SurvivalDeployBehaviour::RestoreTimer(const Ref<Timer>& timer) {
  // The restored timer is not started here; the next DeployRoutine gives it its callback and
  // starts it.
  action = timer ? MakeRef<TimerIntervalAction>(timer) : nullptr;
}

}  // namespace tide
