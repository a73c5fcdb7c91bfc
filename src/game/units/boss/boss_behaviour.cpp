/*
 * Leads a boss through phases chosen by its share of hit points and, within a phase, through
 * routines drawn by weight, each a sequence of behaviour tree names. Creation builds the phases, a
 * change of hit points may start another, and NextRoutineState, called by a timer or a state
 * action, goes one step on and enables that step's tree. The unit's BossData holds the index of
 * the current phase, which is also its place in bossPhases_, so both lists must keep the same
 * order.
 */
#include "game/units/boss/boss_behaviour.h"

#include "engine/behavior/behavior_tree.h"
#include "game/core/random_util.h"
#include "game/core/timing/timer.h"
#include "game/data/combat/boss_phase_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/units/states/entity_fsm.h"
#include "game/units/states/fsm_start_behaviour_tree.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

bool HasAllRows(const BossData& data) {
  return data.phaseData.All([](const Ref<BossPhaseData>& phase) {
    // Fails for a null phase or one whose config id is not in the table; SetBossPhases then builds
    // the data anew.
    return phase && GameConfigManager::Instance()->bossPhaseConfig.GetDict().Contains(phase->configId);
  });
}

Ref<BossData> NewBossData(const List<Ref<BossPhaseConfig>>& phaseConfigs) {
  const auto data = MakeRef<BossData>();
  // No phase has begun, so currentPhase finds none until StartPhase sets the index.
  data->currentPhaseIndex = -1;
  for (const Ref<BossPhaseConfig>& config : phaseConfigs) {
    const auto phase = MakeRef<BossPhaseData>();
    // The count before adding, so the phases get 0, 1, 2 and so on, equal to their places in the
    // list.
    phase->index = data->phaseData.count();
    phase->configId = config->id;
    data->phaseData.Add(phase);
  }
  return data;
}

}  // namespace

Ref<BossPhaseConfig> BossPhase::config() const { return data->bossPhaseConfig(); }

std::string BossPhase::currentRoutineState() const {
  return currentRoutine ? currentRoutine->stateSeq.ElementAtSafe(stateIndex) : std::string();
}

REFLECT(BossBehaviour) {}

// Returns a reference, so that SetBossPhases can replace the data on the unit itself.
Ref<BossData>& BossBehaviour::bossData() const { return unit()->unitData->bossData; }

Ref<BossPhase> BossBehaviour::currentPhase() const {
  return bossData() ? bossPhases_.ElementAtSafe(bossData()->currentPhaseIndex) : nullptr;
}

void BossBehaviour::OnEntityCreated() {
  entity()->entityData->entityState = EntityFsmStateName::Idle;
  entity()->EntityHpModified.AddOnce(this, &BossBehaviour::OnHpModified);
  SetBossPhases(entity()->entityConfig()->bossPhases.Select(
      [](const std::string& id) { return GameConfigManager::Instance()->bossPhaseConfig[id]; }));
}

void BossBehaviour::OnEntityDisappearing() {
  // Stopped first, since the timer would otherwise start another tree. The list is emptied as
  // well, after which currentPhase is null and NextRoutineState does nothing.
  StopTimer();
  for (const Ref<BossPhase>& phase : std::exchange(bossPhases_, {})) {
    if (phase->behaviourTree) phase->behaviourTree->DisableBehavior();
  }
}

void BossBehaviour::SetBossPhases(const List<Ref<BossPhaseConfig>>& phaseConfigs) {
  // Data already on the unit is kept, with its hit counters, as long as each of its phases has a
  // config.
  if (!bossData() || !HasAllRows(*bossData())) bossData() = NewBossData(phaseConfigs);
  bossPhases_ = bossData()->phaseData.Select([](const Ref<BossPhaseData>& data) {
    const auto phase = MakeRef<BossPhase>();
    phase->data = data;
    return phase;
  });
  // The hit points decide the first phase, not the index kept in the data.
  StartPhase(GetNextPhase());
}

Ref<BossPhase> BossBehaviour::GetNextPhase() const {
  const float share = entity()->hitPoint()->NormalizedValue();
  // Both bounds belong to the phase, so on a shared bound the earlier one wins: with 0.5 to 1
  // listed before 0 to 0.5, a share of 0.5 gives the first. If none fits, the first phase in the
  // list is taken.
  const Ref<BossPhase> fitting = bossPhases_.Find([share](const Ref<BossPhase>& phase) {
    return phase->config()->hpLowerBound <= share && share <= phase->config()->hpUpperBound;
  });
  return fitting ? fitting : bossPhases_.ElementAtSafe(0);
}

void BossBehaviour::OnHpModified() {
  // A hit within the same phase must not restart its routine. Healing can lead back to an earlier
  // phase.
  if (const Ref<BossPhase> phase = GetNextPhase(); phase != currentPhase()) StartPhase(phase);
}

void BossBehaviour::StartPhase(const Ref<BossPhase>& phase) {
  if (!phase) return;
  // Before the index changes, because it finds the tree to disable through currentPhase.
  StopCurrentPhaseRoutine();
  bossData()->currentPhaseIndex = phase->data->index;
  // NextRoutineState adds one first, so this begins at step 0. A phase that already has a routine
  // from before starts that one over.
  phase->stateIndex = -1;
  Log::Info("Start boss phase:{}", phase->data->configId);
  NextRoutineState();
}

void BossBehaviour::StopCurrentPhaseRoutine() {
  if (const Ref<BossPhase> phase = currentPhase(); phase && phase->behaviourTree)
    phase->behaviourTree->DisableBehavior();
}

void BossBehaviour::StopTimer() {
  if (nextRountineTimer_) nextRountineTimer_->Stop();
}

void BossBehaviour::NextRoutineState() {
  const Ref<BossPhase> phase = currentPhase();
  if (!phase) return;
  ++phase->stateIndex;
  // When a state action calls this ahead of time, the old timer would otherwise cut the new step
  // short.
  StopTimer();
  // With three states, steps 0 to 2 stay in the routine and step 3 draws a new one, which may be
  // the same again.
  if (!phase->currentRoutine || phase->stateIndex >= phase->currentRoutine->stateSeq.count()) {
    phase->currentRoutine = RandomUtil::GetRandomElementWeighted(
        phase->config()->routines, [](const Ref<BossRoutine>& routine) { return routine->probability; });
    phase->stateIndex = 0;
    // Nothing was drawn, so no timer or tree is started; the next call draws again.
    if (!phase->currentRoutine) return;
    Log::Info("Start boss routine:{}", phase->currentRoutineState());
  }
  // The duration counts for each step, not for the whole routine: with 4 and three states, steps
  // change after 4 and 8, and a new routine is drawn after 12. At 0 or less no timer runs, and the
  // step lasts until something else calls this method.
  if (phase->currentRoutine->duration > 0) {
    nextRountineTimer_ =
        Timer::StartSimpleTimer({this, &BossBehaviour::NextRoutineState}, phase->currentRoutine->duration);
  }
  if (const std::string state = phase->currentRoutineState(); !state.empty()) StartBehaviorTree(state);
}

void BossBehaviour::StartBehaviorTree(const std::string& behaviourTreeName) {
  // The old tree is disabled before the search, so a name that is not found leaves the boss with
  // no tree of its phase running.
  StopCurrentPhaseRoutine();
  const Handle<BehaviorTree> tree =
      FindBehaviorTree(entity()->GetComponentsInChildren<BehaviorTree>(), behaviourTreeName);
  if (!tree) return;
  currentPhase()->behaviourTree = tree;
  tree->EnableBehavior();
}

}  // namespace tide
