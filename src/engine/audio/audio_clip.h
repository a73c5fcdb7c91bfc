#pragma once

#include "engine/assets/asset.h"

namespace tide {

/// A sound as 16-bit samples. Baked from a `kind: sounds` or `kind: tune` document.
class AudioClip : public Asset {
  REFLECTED(AudioClip, Asset)

 public:
  static constexpr int kSampleRate = 32000;

  /// The form that `LoadBytes` reads. `samples` are interleaved, in [-1, 1].
  static std::string Encode(const std::vector<float>& samples, int channels);
  void LoadBytes(std::string_view bytes) override;

  /// In seconds.
  float length() const { return static_cast<float>(samples.size() / channels) / kSampleRate; }

  int channels = 1;
  std::vector<int16_t> samples;
};

}  // namespace tide
