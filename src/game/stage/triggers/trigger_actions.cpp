/*
 * Runs one trigger action as a routine. GetAction is the way in: kinds that take time are awaited
 * through a routine of their own, and the rest go to RunInstantAction, which calls the matching
 * operation and returns. Waits note their starting point in the trigger's executingActionData, so
 * a wait that is started again carries on from the first start. The parameters must be of the
 * class that InitParameters builds for the kind, since most are used without a check.
 */
#include "game/stage/triggers/trigger_actions.h"

#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_data.h"
#include "game/survival/clock/survival_time_manager.h"

namespace tide::TriggerActions {
namespace {

using Kind = TriggerActionType;

/// The value that the running action noted under `key`; at its first start, `now`.
template <class T>
T Remembered(TriggerData& trigger, const std::string& key, T now) {
  // An entry that is already there is kept, and `now` is then ignored. The data must not still
  // hold another action's entry under the same key, or this one would take over its start.
  trigger.executingActionData.TryAdd(key, now);
  return trigger.executingActionData.At(key).As<T>();
}

// `reading` selects the clock, which lets three kinds of wait share this code. The arguments are
// taken by value so that they live in the routine's frame while it is suspended.
Routine WaitOnClock(Ref<TriggerData> trigger, FloatVar time, float (SurvivalTimeManager::*reading)() const) {
  // The end is fixed once before waiting, so a random time is not drawn again at each check. Noted
  // at 100 with a time of 30, a wait started again at 120 still ends at 130.
  const float end =
      Remembered(*trigger, "startingTime", ((*SurvivalTimeManager::Instance()).*reading)()) + time.Evaluate();
  // The clock is read afresh at each check, and a time of 0 or less passes at the first one.
  co_await WaitUntil([=] { return ((*SurvivalTimeManager::Instance()).*reading)() >= end; });
}

// Params is deduced from the operation's own signature, so a case needs to name just the function.
// Result lets operations that return something fit too; what they return is dropped.
template <class Result, class Params>
void Run(Result (*operation)(const Params&), const TriggerActionConfig& action) {
  operation(*action.GetParameters<Params>());
}

void RunInstantAction(const TriggerActionConfig& action, const TriggerData& trigger) {
  switch (action.type) {
    case Kind::None: return;
    case Kind::DebugLog: return Log::Info(action.GetParameters<DebugActionParams>()->msg);
    // Called directly because it takes a second argument, which Run cannot pass.
    case Kind::SpawnEntity: SpawnEntity(*action.GetParameters<SpawnActionParams>(), 0); return;
    case Kind::SpawnEntitySpecialEvent: return Run(SpawnEntitySpecialEvent, action);
    case Kind::KillEntity: return Run(KillEntity, action);
    case Kind::RemoveEntity: return Run(RemoveEntity, action);
    case Kind::Order: return Run(OrderUnits, action);
    case Kind::AddItemToMainCamp: return Run(AddItemToMainCamp, action);
    case Kind::AddItemToInventory: return Run(AddItemToInventory, action);
    case Kind::AddCharacter: return Run(AddCharacter, action);
    case Kind::Victory: return StageStateManager::Instance()->Victory(false);
    case Kind::GameOver: return StageStateManager::Instance()->GameOver();
    case Kind::SetFood: return Run(SetFood, action);
    case Kind::SetKillCount: return Run(SetKillCount, action);
    case Kind::SetDeathCount: return Run(SetDeathCount, action);
    case Kind::SetGatherCount: return Run(SetGatherCount, action);
    case Kind::SetCraftCount: return Run(SetCraftCount, action);
    case Kind::SetEntityProperty:
      // This operation also needs the trigger, so it does not go through Run either.
      return SetEntitiesProperty(*action.GetParameters<SetEntityPropetyActionParams>(), trigger);
    case Kind::SetStageModifier: return Run(SetStageModifier, action);
    case Kind::SetStageReward: return Run(SetStageReward, action);
    case Kind::SetStageRewardMultiplier: return Run(SetStageRewardMultipier, action);
    case Kind::SetCountdownTimer: return Run(SetCountdownTimer, action);
    case Kind::SetSwitch: return Run(SetSwitch, action);
    case Kind::SetVariable: return Run(SetVariable, action);
    case Kind::SetMissionObjective: return Run(SetMissionObjective, action);
    case Kind::SetAchievementCleared: return Run(SetAchievementCleared, action);
    case Kind::SetMapLocationIndicator: return Run(SetMapLocationIndicator, action);
    case Kind::SetPlayerInput: return Run(SetPlayerInput, action);
    case Kind::SetFog: return Run(SetFog, action);
    case Kind::SetFortressEffect: return Run(SetFortressEffect, action);
    case Kind::SetPlayerSaveSwitch: return Run(SetPlayerSave, action);
    case Kind::ResetGameData: return Run(ResetGameData, action);
    case Kind::IncrementGameTime: return Run(IncrementGameTime, action);
    case Kind::PauseGame:
      return SurvivalTimeManager::Instance()->SetGamePaused(action.GetParameters<PauseGameActionParams>()->pause);
    case Kind::PauseGameTime:
      return SurvivalTimeManager::Instance()->SetGameTimePaused(
          action.GetParameters<PauseGameTimeActionParams>()->pause);
    case Kind::PauseDayTime:
      return SurvivalTimeManager::Instance()->SetDayTimePaused(action.GetParameters<PauseDayTimeActionParams>()->pause);
    case Kind::MoveLocation: return Run(MoveLocation, action);
    case Kind::PlayVFX: return Run(PlayVFX, action);
    case Kind::PlayAnim: return Run(PlayAnim, action);
    case Kind::PlaySFX: return Run(PlaySFX, action);
    case Kind::PlayBGM: return Run(PlayBGM, action);
    case Kind::SetCommandAvailability: return Run(SetCommandAvailability, action);
    // The kinds that wait never get here, as GetAction takes them first. What remains is a value
    // without a case in either switch.
    default: return Log::Error("trigger action type not found: {}", action.type);
  }
}

}  // namespace

// The config and the reference are taken by value, so both outlive the caller's copies while the
// routine is suspended.
Routine GetAction(TriggerActionConfig action, Ref<TriggerData> trigger) {
  // Null for kinds with other parameters; just the four waits that share this class use it.
  const auto wait = action.GetParameters<WaitActionParams>();
  switch (action.type) {
    case Kind::WaitRealTime: co_return co_await WaitRealTime(trigger, wait);
    case Kind::WaitUnscaledRealTime: co_return co_await WaitUnscaledRealTime(trigger, wait);
    case Kind::WaitGameTime: co_return co_await WaitGameTime(trigger, wait);
    case Kind::WaitTillDayTime: co_return co_await WaitTillDayTime(wait);
    case Kind::WaitTillNextDay:
      co_return co_await WaitTillNextDay(trigger, action.GetParameters<WaitTillNextDayActionParams>());
    case Kind::Dialogue: co_return co_await ShowDialogue(trigger, action.GetParameters<DialogActionParams>());
    case Kind::SetCamera: co_return co_await SetCamera(action.GetParameters<SetCameraActionParams>());
    case Kind::SetCutsceneMode:
      co_return co_await SetCutsceneMode(trigger, action.GetParameters<SetCutsceneModeActionParams>());
    // Nothing is awaited on this path, so the action is carried out in one go.
    default: RunInstantAction(action, *trigger);
  }
}

// Not a coroutine itself: it hands on the routine from WaitOnClock, which has its own copy of the
// time and does not need `params` afterwards.
Routine WaitRealTime(Ref<TriggerData> trigger, Ref<WaitActionParams> params) {
  return WaitOnClock(trigger, params->time, &SurvivalTimeManager::ElapsedRealTime);
}

Routine WaitUnscaledRealTime(Ref<TriggerData> trigger, Ref<WaitActionParams> params) {
  return WaitOnClock(trigger, params->time, &SurvivalTimeManager::ElapsedUnscaledRealTime);
}

Routine WaitGameTime(Ref<TriggerData> trigger, Ref<WaitActionParams> params) {
  return WaitOnClock(trigger, params->time, &SurvivalTimeManager::ElapsedGameTime);
}

// The target is a point on the day clock and not a length, so no start is remembered and no
// trigger is needed. If DayTime() reads 700 and the target is 600, the first check already passes.
Routine WaitTillDayTime(Ref<WaitActionParams> params) {
  const float target = params->time.Evaluate();
  co_await WaitUntil([target] { return SurvivalTimeManager::Instance()->DayTime() >= target; });
}

Routine WaitTillNextDay(Ref<TriggerData> trigger, Ref<WaitTillNextDayActionParams> params) {
  // Started on day 3 with `days` 2, this waits for day 5, even if it is started again on day 4.
  // The saturated sum keeps a huge `days` from wrapping round to a day already past.
  const int day =
      SaturatedSum(Remembered(*trigger, "startingDay", SurvivalTimeManager::Instance()->Day()), params->days);
  co_await WaitUntil([day] { return SurvivalTimeManager::Instance()->Day() >= day; });
}

// Game time and time of day are moved by separate calls, so both get the same amount to stay in
// step.
void IncrementGameTime(const IncrementGameTimeActionParams& params) {
  SurvivalTimeManager::Instance()->IncrementGameTime(params.value, true);
  SurvivalTimeManager::Instance()->IncrementDayTime(params.value);
}

}  // namespace tide::TriggerActions
