/*
 * Polls the active triggers of a stage and runs the actions of those whose conditions hold. One
 * routine polls them all in id order, and each started trigger gets a routine of its own that goes
 * through its actions and then removes or rearms it. The two share the trigger's record:
 * addedToTriggerManager keeps the poll from starting it twice, and executing with the action index
 * tells where to go on after a load or restart. Saving copies these records, and polling begins
 * only once they are restored.
 */
#include "game/stage/triggers/trigger_manager.h"

#include "game/core/global_var.h"
#include "game/data/stages/stage_config.h"
#include "game/debug/tools/profiler_util.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/triggers/trigger_conditions.h"
#include "game/stage/triggers/trigger_config.h"

namespace tide {
namespace {

constexpr const char* kManagerKey = "TriggerManagerData";

StageSettings& CurrentSettings() { return *StageStateManager::Instance()->currentStage->stageSettings; }

void Rearm(TriggerData& trigger) {
  trigger.addedToTriggerManager = false;
  trigger.executing = false;
  trigger.executingActionIndex = -1;
}

bool CanBeRestored(const std::string& key, const Ref<TriggerData>& trigger) {
  // The id must be a number because the triggers are later sorted by it, and -1 is the lowest
  // index in use. An index past the last action is accepted: such a trigger simply finishes.
  if (!trigger || !TryParseInt(trigger->id) || trigger->executingActionIndex < -1) {
    Log::Error("Trigger record is damaged. Removing: {}", key);
    return false;
  }
  if (!trigger->config()) Log::Error("Trigger config not found. Removing: {}", trigger->configId);
  return static_cast<bool>(trigger->config());
}

}  // namespace

REFLECT(TriggerManager) {
  FIELD(debugLog);
  FIELD(interval);
  FIELD(debugStep);
}

void TriggerManager::OnWake() {
  Super::OnWake();
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  saves->SaveGameData.Add(this, &TriggerManager::SaveGameData);
  saves->OnGeneralDataLoaded.Add(this, &TriggerManager::OnGeneralDataLoaded);
  saves->AddSaveRestoreRoutine<&TriggerManager::OnSaveRestore>(this, GlobalVar::SaveRestoreExecuteOrder::Trigger);
}

void TriggerManager::SaveGameData() {
  Triggers saved;
  for (const auto& [id, trigger] : activeTriggers_) {
    // A copy, so that the flag changed below does not touch the live trigger.
    saved[id] = MakeRef<TriggerData>(*trigger);
    // Between a restart and the next poll, this is all that marks an interrupted trigger.
    saved[id]->executing |= trigger->ignoreConditions;
  }
  StageSaveManager::Instance()->SaveGeneralData(triggersKey, saved);
  StageSaveManager::Instance()->SaveGeneralData(kManagerKey, triggerManagerData_);
}

void TriggerManager::OnGeneralDataLoaded() {
  const Ref<Triggers> saved = StageSaveManager::Instance()->GetGeneralData<Triggers>(triggersKey);
  activeTriggers_.clear();
  for (const auto& [key, trigger] : *saved) {
    // Filed under the trigger's own id, which the check has covered, and not under the key it was
    // saved with.
    if (CanBeRestored(key, trigger)) activeTriggers_[trigger->id] = trigger;
  }
  triggerManagerData_ = StageSaveManager::Instance()->GetGeneralData<TriggerManagerData>(kManagerKey);
  // If the trigger holding the cut-scene was not restored, nothing would be left to give it up, so
  // it is released here.
  if (!GetTrigger(runningCutsceneTrigger())) SetRunningCutsceneTrigger({});
}

void TriggerManager::OnSaveRestore(const StageEventArgs& e) {
  // Only a new save gets triggers from the stage settings; otherwise the loaded ones stand, and
  // those already used up stay gone.
  if (e.isNewSave) {
    for (const Ref<TriggerConfig>& config : CurrentSettings().triggers) CreateTrigger(config);
  }
  StartRoutine(RunTriggers());
}

List<Ref<TriggerData>> TriggerManager::GetOrderedTriggerData() const {
  List<Ref<TriggerData>> ordered = activeTriggers_.Values();
  // Sorted as numbers, since as text "10" would come before "9". Triggers created earlier are thus
  // polled first.
  ordered.SortBy([](const Ref<TriggerData>& trigger) { return ParseInt(trigger->id); });
  return ordered;
}

Ref<TriggerData> TriggerManager::CreateTrigger(Ref<TriggerConfig> config) {
  const auto trigger = MakeRef<TriggerData>();
  // The id comes from a counter and not from the config, so several instances of one config can be
  // active together.
  trigger->id = std::to_string(StageDataManager::Instance()->NewTriggerId());
  trigger->SetConfig(config);
  return activeTriggers_[trigger->id] = trigger;
}

void TriggerManager::RemoveTrigger(Ref<TriggerData> trigger) {
  activeTriggers_.Remove(trigger->id);
  // Resets the record too, for code that still holds a reference to it.
  Rearm(*trigger);
}

void TriggerManager::RunTriggerDirectly(const std::string& triggerConfigId) {
  const Ref<TriggerConfig> config = CurrentSettings().FindTrigger(triggerConfigId);
  if (!config) return Log::Error("NO Trigger found with id:{}", triggerConfigId);
  RunTriggerDirectly(config);
}

// Starts a new instance without looking at the enabled flag, the conditions or debugStep.
void TriggerManager::RunTriggerDirectly(Ref<TriggerConfig> triggerConfig) {
  StartRoutine(ExecuteTriggerActions(CreateTrigger(triggerConfig)));
}

// Expects the earlier routines to have stopped: with the marks cleared, the poll would start a
// second run beside one still going. The action index is kept, so a trigger interrupted at action
// 2 goes on with action 2.
void TriggerManager::Restart() {
  for (const Ref<TriggerData>& trigger : GetOrderedTriggerData()) {
    trigger->addedToTriggerManager = false;
    if (std::exchange(trigger->executing, false)) trigger->ignoreConditions = true;
  }
  StartRoutine(RunTriggers());
}

Routine TriggerManager::RunTriggers() {
  // Read once, so a changed interval takes effect only when polling is started again.
  const float pause = interval;
  co_await WaitFrames(2);
  while (true) {
    // The list is a copy, so Poll may remove triggers while the loop goes on.
    for (const Ref<TriggerData>& trigger : GetOrderedTriggerData()) Guarded([&] { Poll(trigger); });
    co_await WaitSeconds(pause);
  }
}

void TriggerManager::Poll(const Ref<TriggerData>& trigger) {
  if (trigger->addedToTriggerManager) return;
  if (!trigger->config()) {
    Log::Error("trigger data missing");
    activeTriggers_.Remove(trigger->id);
    return;
  }
  // A trigger still marked as executing but without a routine was loaded in the middle of its run,
  // so it goes on without a new test of its conditions.
  if (!trigger->executing) {
    if (!MayStart(*trigger)) return;
    LogProgress("Trigger condition fulfilled", *trigger);
  }
  // Stops short of the actions, so conditions can be watched in the log without effects on the
  // stage.
  if (debugStep) return;
  // The actions run at once up to their first wait.
  ProfilerUtil::ProfilerBeginSample(*this, "Trigger actions");
  StartRoutine(ExecuteTriggerActions(trigger));
  ProfilerUtil::ProfilerEndSample(*this);
}

bool TriggerManager::MayStart(TriggerData& trigger) const {
  // The mark is used up by one start, so a repeating trigger must meet its conditions again next
  // time. It also overrides the enabled flag.
  if (std::exchange(trigger.ignoreConditions, false)) return true;
  ProfilerUtil::ProfilerBeginSample(*this, "Trigger conditions");
  // With an empty list all conditions hold, so an enabled trigger without any starts at the first
  // poll.
  const bool fulfilled = trigger.config()->enabled && trigger.config()->conditions.All(&IsTriggerConditionFulfilled);
  ProfilerUtil::ProfilerEndSample(*this);
  return fulfilled;
}

bool TriggerManager::IsTriggerConditionFulfilled(const TriggerConditionConfig& condition) {
  return TriggerConditions::CheckCondition(condition);
}

Routine TriggerManager::ExecuteTriggerActions(Ref<TriggerData> trigger) {
  const Ref<TriggerConfig> config = trigger->config();
  LogProgress("Start trigger action", *trigger);
  if (config->onceOnly) StageDataManager::Instance()->GetStageData()->lastTriggerDesc = config->desc;
  // Both flags are set before the first wait, so the next poll already finds the trigger taken.
  trigger->addedToTriggerManager = true;
  trigger->executing = true;
  // Only a fresh run starts at 0; a resumed one keeps its saved index.
  if (trigger->executingActionIndex == -1) trigger->executingActionIndex = 0;

  while (config->actions.HasIndex(trigger->executingActionIndex)) {
    // Copied, so that it stays valid while the routine waits for the action.
    const TriggerActionConfig action = config->actions[trigger->executingActionIndex];
    DebugLog(fmt::format("Action: {}", action.type));
    co_await TriggerActions::GetAction(action, trigger);
    // The index moves on only after the action has ended, so a save made during the wait names the
    // running action. Its data is dropped along with it, so the next action starts with none.
    ++trigger->executingActionIndex;
    trigger->executingActionData.clear();
  }
  FinishTrigger(trigger);
}

void TriggerManager::FinishTrigger(const Ref<TriggerData>& trigger) {
  LogProgress("Trigger completed", *trigger);
  // Raised before the record is reset or removed, so listeners still find the trigger registered.
  TriggerFinished.SafeInvoke(*this, {trigger});
  if (trigger->config()->onceOnly) {
    RemoveTrigger(trigger);
  } else {
    // Back to its initial state, so the next poll tests its conditions again.
    Rearm(*trigger);
  }
}

void TriggerManager::LogProgress(std::string_view what, const TriggerData& trigger) const {
  DebugLog(fmt::format("{}: <color=red>{}</color>", what, trigger.config()->desc));
}

void TriggerManager::DebugLog(const std::string& msg) const {
  if (debugLog) Log::Info(msg);
}

}  // namespace tide
