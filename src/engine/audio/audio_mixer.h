#pragma once

#include "engine/assets/asset.h"

namespace tide {

/// Named levels in decibels, which mixer groups follow.
class AudioMixer : public Asset {
  REFLECTED(AudioMixer, Asset)

 public:
  /// This level and all below it are silence.
  static constexpr float kSilence = -80;

  /// False for a parameter that the mixer does not have.
  bool SetFloat(const std::string& parameter, float decibels);
  float GetFloat(const std::string& parameter) const { return parameters.Get(parameter); }

  Map<std::string, float> parameters;
};

/// A bus that sources play into.
class AudioMixerGroup : public Asset {
  REFLECTED(AudioMixerGroup, Asset)

 public:
  /// The factor that this group and those above it apply.
  float gain() const;

  Ref<AudioMixer> mixer;
  Ref<AudioMixerGroup> parent;
  /// The mixer's parameter that is added to `decibels`, if any.
  std::string parameter;
  float decibels = 0;
};

}  // namespace tide
