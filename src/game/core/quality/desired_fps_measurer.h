#pragma once

#include "game/core/routine_helpers.h"

namespace tide {

class FrameRateCounter;

/// Measures the frame rate in the first stage after installation, and lowers a quality level that is too slow.
class DesiredFPSMeasurer : public Component {
  REFLECTED(DesiredFPSMeasurer, Component)

 public:
  /// In seconds of game time.
  float measuringDuration = 10;

  void StartMeasureFPS();

  // Debug controls that slow every frame down, or stop doing so.
  void FPS20Test() { SimulateLoad(20'000'000); }
  void FPS30Test() { SimulateLoad(5'000'000); }
  void FPS60Test() { simulateFPS_.StopRoutine(); }

 protected:
  void OnWake() override;

 private:
  void OnStageLoaded();
  Routine Measure();
  void Finish(int averageFps);
  void SimulateLoad(float loopCount);
  Routine WasteTime();

  Handle<FrameRateCounter> fpsCounter_;
  RoutineWrapper measureFPS_;
  RoutineWrapper simulateFPS_;
  float loopCount_ = 0;
};

}  // namespace tide
