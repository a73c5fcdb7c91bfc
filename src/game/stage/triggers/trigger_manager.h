#pragma once

#include "game/core/singleton.h"
#include "game/stage/triggers/trigger_data.h"

namespace tide {

struct StageEventArgs;
struct TriggerConditionConfig;

/// Runs the triggers that script a stage: polls their conditions, runs their actions, and keeps their progress in
/// the stage's saves.
class TriggerManager : public Singleton<TriggerManager> {
  REFLECTED(TriggerManager, Singleton<TriggerManager>)

 public:
  /// By their ids.
  using Triggers = Map<std::string, Ref<TriggerData>>;
  static constexpr const char* triggersKey = "TriggerData";

  Event<TriggerManager&, const TriggerEventArgs&> TriggerFinished;

  bool debugLog = false;
  /// Scaled seconds between polls.
  float interval = 0.1f;
  /// Polls test conditions but start nothing.
  bool debugStep = false;

  const Triggers& ActiveTriggers() const { return activeTriggers_; }
  Ref<TriggerData> GetTrigger(const std::string& id) const { return activeTriggers_.Get(id); }
  /// In the order of their creation.
  List<Ref<TriggerData>> GetOrderedTriggerData() const;
  Ref<TriggerData> CreateTrigger(Ref<TriggerConfig> config);
  void RemoveTrigger(Ref<TriggerData> trigger);

  /// Each starts a new instance at once, whether or not it is enabled and its conditions hold.
  void RunTriggerDirectly(const std::string& triggerConfigId);
  void RunTriggerDirectly(Ref<TriggerConfig> triggerConfig);

  /// Ends the polling and every running action.
  void Stop() { StopAllRoutines(); }
  /// After `Stop`: polls again, and has each interrupted trigger begin its current action anew.
  void Restart();

  const std::string& runningCutsceneTrigger() const { return triggerManagerData_->runningCutsceneTrigger; }
  void SetRunningCutsceneTrigger(const std::string& id) { triggerManagerData_->runningCutsceneTrigger = id; }

  static bool IsTriggerConditionFulfilled(const TriggerConditionConfig& condition);
  void DebugLog(const std::string& msg) const;

 protected:
  void OnWake() override;

 private:
  void SaveGameData();
  void OnGeneralDataLoaded();
  void OnSaveRestore(const StageEventArgs& e);

  Routine RunTriggers();
  void Poll(const Ref<TriggerData>& trigger);
  bool MayStart(TriggerData& trigger) const;
  Routine ExecuteTriggerActions(Ref<TriggerData> trigger);
  void FinishTrigger(const Ref<TriggerData>& trigger);
  void LogProgress(std::string_view what, const TriggerData& trigger) const;

  Triggers activeTriggers_;
  Ref<TriggerManagerData> triggerManagerData_ = MakeRef<TriggerManagerData>();
};

}  // namespace tide
