#pragma once

#include "engine/engine.h"

namespace tide {

class StateMachine;

/// A routine that can be started afresh any number of times, of which at most one run is active.
class RoutineWrapper : public Object {
 public:
  RoutineWrapper() = default;
  /// `getEnumerator` makes a fresh routine each time: `[this] { return Patrol(); }`.
  RoutineWrapper(Handle<Component> owner, std::function<Routine()> getEnumerator)
      : owner_(owner), getEnumerator_(std::move(getEnumerator)) {}

  /// Stops the current run, then starts another if the owner is active and enabled.
  void StartRoutine();
  void StopRoutine();
  bool running() const { return running_; }

  /// Raised only when a run ends by itself.
  Event<RoutineWrapper&> RoutineFinished;

 private:
  Routine Run(int run);

  Handle<Component> owner_;
  std::function<Routine()> getEnumerator_;
  RoutineHandle routine_;
  /// Counts starts and stops, so that a run can tell that it was stopped from inside.
  int currentRun_ = 0;
  bool running_ = false;
};

/// Runs one action later on a scene object, then removes itself.
class InvokeDelay : public Component {
  REFLECTED(InvokeDelay, Component)

 public:
  /// After scaled seconds, whether or not the object is still active.
  static void Invoke(Handle<SceneObject> target, Action<> action, float delay);
  /// After the wait, unless the object is deactivated first.
  static void Invoke(Handle<SceneObject> target, Action<> action, Wait yieldInstruction);

 private:
  Routine InvokeAfter(Wait yieldInstruction);
  void InvokeTarget();

  Action<> action_;
};

void InvokeActionDelay(const Component& component, Action<> action, float delay);
void InvokeActionDelay(const Component& component, Action<> action, Wait yieldInstruction);

namespace RoutineUtil {
/// Unlike `WaitRealSeconds`, takes no frame for a time of 0.
Routine WaitForRealSeconds(float time);
}  // namespace RoutineUtil

/// Counts scaled seconds down, reporting what remains each frame.
Routine WaitForSecondsUpdateRemaining(float seconds, Action<float> update);

/// Waits, without a time limit, until the machine is in that state.
Wait WaitForFsmStateFinished(Handle<StateMachine> fsm, std::string stateName);

}  // namespace tide
