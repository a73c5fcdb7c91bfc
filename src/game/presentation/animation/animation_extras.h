#pragma once

#include "engine/anim/clip_player.h"

/// Routines that play a clip and end when it has finished. At a time scale of 0 they step it on real time.
namespace tide::AnimationExtras {

Routine Play(Handle<ClipPlayer> animation, std::string clipName, Action<> onComplete = nullptr);
Routine CrossFade(Handle<ClipPlayer> animation, std::string clipName, float fadeTime, Action<> onComplete = nullptr);

}  // namespace tide::AnimationExtras
