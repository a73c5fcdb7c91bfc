#include "game/presentation/audio/fade_mixer_group.h"

#include "game/presentation/audio/audio_manager.h"

namespace tide {

Routine FadeMixerGroup::StartFade(Ref<AudioMixer> audioMixer, std::string exposedParam, float duration, float from,
                                  float targetVolume) {
  const auto setVolume = [&](float volume) {
    if (audioMixer) audioMixer->SetFloat(exposedParam, AudioManager::VolumePercentageTodB(volume));
  };
  setVolume(from);
  const float target = Clamp(targetVolume, 0.0001f, 1);
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::unscaledDelta();
    // The last step sets the target itself: the interpolation's rounding would stop a hair short of silence.
    setVolume(elapsed >= duration ? target : Lerp(from, target, elapsed / duration));
    co_await NextFrame();
  }
}

}  // namespace tide
