#pragma once

#include "engine/engine.h"

namespace tide {

/// Whether maps are being authored rather than played. Only the map tools' callers switch it on.
struct EditMode {
  static bool IsPlaying() { return !RunState<EditMode>().active; }
  /// At the end of the frame in play, and at once otherwise.
  static void DestroyObject(Handle<SceneObject> object) { IsPlaying() ? Destroy(object) : DestroyNow(object); }

  bool active = false;
};

}  // namespace tide
