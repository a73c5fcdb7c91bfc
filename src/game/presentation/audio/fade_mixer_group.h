#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/base/task.h"

namespace tide::FadeMixerGroup {

/// Moves a mixer parameter between two volumes (0 to 1) over `duration` real seconds.
Routine StartFade(Ref<AudioMixer> audioMixer, std::string exposedParam, float duration, float from, float targetVolume);

}  // namespace tide::FadeMixerGroup
