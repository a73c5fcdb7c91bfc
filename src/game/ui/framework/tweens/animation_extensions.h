#pragma once

#include "engine/engine.h"

namespace tide {

class ClipPlayer;

namespace AnimationExtensions {

/// Without `useTimeScale` it steps the clip on real time and then calls back. With it, it only starts the clip.
Routine Play(Handle<ClipPlayer> animation, std::string clipName, bool useTimeScale, Action<> onComplete = nullptr);

}  // namespace AnimationExtensions

}  // namespace tide
