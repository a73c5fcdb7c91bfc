/*
 * Averages the frame counter's readings over a stretch of game time, then lowers the quality level
 * until the average meets what the level asks for. The measurement is scheduled on waking only
 * while the profile has none recorded; in that stage, a change of the quality level starts it too.
 * One routine wrapper measures, and another can waste time in every frame to imitate a slow
 * device.
 */
#include "game/core/quality/desired_fps_measurer.h"

#include "engine/render/frame_rate_counter.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/quality/game_quantity_level.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"

namespace tide {

REFLECT(DesiredFPSMeasurer) {
  FIELD(measuringDuration);
  METHOD(FPS20Test);
  METHOD(FPS30Test);
  METHOD(FPS60Test);
}

void DesiredFPSMeasurer::OnWake() {
  constexpr int kAfterEveryOtherStep = 9999;
  measureFPS_ = RoutineWrapper(this, [this] { return Measure(); });
  simulateFPS_ = RoutineWrapper(this, [this] { return WasteTime(); });
  // Both wrappers are set up before this exit, so the debug controls work even when a result is
  // already recorded.
  if (PlayerSaveManager::Instance()->playerSave()->desiredFPSAchievableMeasured) return;
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&DesiredFPSMeasurer::OnStageLoaded>(this, kAfterEveryOtherStep);
}

void DesiredFPSMeasurer::OnStageLoaded() {
  PropertyChangingNotifier::Instance()->ListenToProperty<int>(PlayerSaveManager::Instance(), "QualityLevel",
                                                              {this, &DesiredFPSMeasurer::StartMeasureFPS});
  StartMeasureFPS();
}

void DesiredFPSMeasurer::StartMeasureFPS() {
  fpsCounter_ = AddOrGetComponent<FrameRateCounter>();
  measureFPS_.StartRoutine();
}

Routine DesiredFPSMeasurer::Measure() {
  const double start = Time::now();
  int sum = 0;
  int count = 0;
  while (Time::now() - start < measuringDuration) {
    // A counter that has only just been added has nothing to say yet.
    if (Time::scale() > 0 && fpsCounter_->lastValue() > 0) {
      sum += fpsCounter_->lastValue();
      ++count;
    }
    co_await NextFrame();
  }
  // Without a single reading the average is 0, which avoids a division by zero and leads to the
  // lowest level.
  Finish(count == 0 ? 0 : sum / count);
}

void DesiredFPSMeasurer::Finish(int averageFps) {
  Log::Info("Average fps in {0} seconds: {1}", measuringDuration, averageFps);
  // Comes before the level is changed: an announcement of QualityLevel calls StartMeasureFPS, and
  // a stop after that would end the new run.
  measureFPS_.StopRoutine();
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  profile->playerSave()->desiredFPSAchievableMeasured = true;
  // An average of 22 fails the 25 that High and Medium ask for and settles on Low. Low asks for 0,
  // which no average falls below, so the loop ends there at the latest.
  int level = profile->QualityLevel();
  while (GetAttribute(static_cast<GameQuantityLevel>(level)).desiredFps > averageFps) --level;
  if (level != profile->QualityLevel()) profile->SetQualityLevel(level);
}

void DesiredFPSMeasurer::SimulateLoad(float loopCount) {
  loopCount_ = loopCount;
  simulateFPS_.StartRoutine();
}

Routine DesiredFPSMeasurer::WasteTime() {
  while (true) {
    // The volatile counter keeps the compiler from removing a loop that has no other effect.
    for (volatile int i = 0; i < loopCount_;) i = i + 1;
    co_await NextFrame();
  }
}

}  // namespace tide
