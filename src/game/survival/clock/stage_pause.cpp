/*
 * Raises the clock's interface pause count by one in Take and lowers it in Release, with clock_
 * marking that the hold is out. A move empties the source, so one hold is never given back twice.
 */
#include "game/survival/clock/stage_pause.h"

#include "game/survival/clock/survival_time_manager.h"

namespace tide {

StagePause::StagePause() = default;

StagePause::StagePause(StagePause&& other) noexcept : clock_(std::exchange(other.clock_, {})) {}

StagePause& StagePause::operator=(StagePause&& other) noexcept {
  if (this != &other) {
    // The hold this object already has must go back first, or it would stay counted once clock_ is
    // overwritten.
    Release();
    clock_ = std::exchange(other.clock_, {});
  }
  return *this;
}

StagePause::~StagePause() {
  // An exception that left the destructor would end the program.
  try {
    Release();
  } catch (const std::exception& error) {
    Log::Error("A stage pause could not be given back: {}", error.what());
  }
}

bool StagePause::held() const { return static_cast<bool>(clock_); }

void StagePause::Take() {
  if (clock_ || !SurvivalTimeManager::Exists()) return;
  clock_ = SurvivalTimeManager::Instance();
  clock_->SetUIGamePauseCount(clock_->UIGamePauseCount() + 1);
}

void StagePause::Release() {
  const Handle<SurvivalTimeManager> clock = std::exchange(clock_, {});
  // While scenes end, the clock ends with its own.
  if (!clock || SceneTeardown::InProgress()) return;
  clock->SetUIGamePauseCount(clock->UIGamePauseCount() - 1);
}

}  // namespace tide
