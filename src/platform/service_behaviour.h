#pragma once

#include <functional>

#include "engine/engine.h"

namespace tide {

ENUM(ServiceFate, Answer, Fail, Silence);

/// How a provider answers its requests. By default the way the local providers always have: on the main thread, in
/// a later frame. Tests make one behave as a real service does: answer from a thread of its own after a delay, fail,
/// answer twice or not at all. The shipped game keeps the default.
struct ServiceBehaviour {
  /// Answers come from another thread, `delaySeconds` of real time after the request.
  bool fromOtherThread = false;
  double delaySeconds = 0;
  /// Each counts down over the requests that follow, on either thread: that many are never answered, that many then
  /// fail.
  int silences = 0;
  int failures = 0;
  /// That many answers come twice.
  int repeats = 0;

  /// Main thread. What becomes of the next request.
  ServiceFate NextFate();
  /// Main thread. Runs `answer` as set above. From another thread it must touch no handle, scene object or
  /// `RunState`; an answer still waiting when the run ends is dropped.
  void Deliver(std::function<void()> answer);
};

}  // namespace tide
