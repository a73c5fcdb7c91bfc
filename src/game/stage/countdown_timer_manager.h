#pragma once

#include "game/core/singleton.h"
#include "game/stage/countdown_timer_data.h"

namespace tide {

struct SurvivalTimeEventArgs;

/// Runs the countdowns that triggers start. They live in the stage record, and stay there when they run out.
class CountdownTimerManager : public Singleton<CountdownTimerManager> {
  REFLECTED(CountdownTimerManager, Singleton<CountdownTimerManager>)

 public:
  Map<int, Ref<CountdownTimerData>>& countdownTimers() const;

  /// Replaces a timer of the same id.
  void StartTimer(int id, float duration, const std::string& desc);
  void StopTimer(int id);
  void PauseTimer(int id, bool pause);
  Ref<CountdownTimerData> GetTimerData(int id) const { return countdownTimers().Get(id); }

 protected:
  void OnWake() override;

 private:
  void OnRealTimeTicked(const SurvivalTimeEventArgs& tick);
};

}  // namespace tide
