#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "support/test_run.h"

namespace tide {

inline Vec2 MiddleOf(Handle<SceneObject> object) { return RectTransform::Of(*object)->worldRect().center(); }

/// These go through real hit testing and gesture recognition, and run the frames that takes.
inline void Tap(TestRun& run, Vec2 position, double seconds = 0.05) {
  Input::Press(0, position);
  run.Advance(seconds);
  Input::Release(0);
  run.RunFrames();
}

inline void Tap(TestRun& run, Handle<SceneObject> object, double seconds = 0.05) {
  Tap(run, MiddleOf(object), seconds);
}

/// Lets go while still moving, so it flings a list.
inline void Drag(TestRun& run, Vec2 from, Vec2 to, int frames = 10) {
  Input::Press(0, from);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Move(0, Lerp(from, to, static_cast<float>(frame) / frames));
    run.RunFrames();
  }
  Input::Release(0);
  run.RunFrames();
}

}  // namespace tide
