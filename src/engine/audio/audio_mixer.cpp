#include "engine/audio/audio_mixer.h"

namespace tide {

REFLECT(AudioMixer) { FIELD(parameters); }

REFLECT(AudioMixerGroup) {
  FIELD(mixer);
  FIELD(parent);
  FIELD(parameter);
  FIELD(decibels);
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  float* level = parameters.Find(parameter);
  if (level) *level = decibels;
  return level != nullptr;
}

float AudioMixerGroup::gain() const {
  const float level = mixer ? mixer->GetFloat(parameter) : 0;
  // With some slack, for a silence that has been through a logarithm.
  if (level <= AudioMixer::kSilence + 0.01f) return 0;
  return std::pow(10.0f, (level + decibels) / 20) * (parent ? parent->gain() : 1);
}

}  // namespace tide
