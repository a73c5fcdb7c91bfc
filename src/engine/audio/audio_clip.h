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
  /// Checks the bytes and counts the samples, but reads them only when they are asked for.
  void LoadStoredBytes(std::string_view bytes, BytesSource again) override;

  /// In seconds.
  float length() const { return static_cast<float>(frames_) / kSampleRate; }
  /// Interleaved, `channels` to a frame; read again from the file if they were let go. Empty, with an error line,
  /// if the file no longer gives them.
  const std::vector<int16_t>& samples();
  /// Lets the samples go if they can be read again, as once the sound device holds its own copy.
  void ReleaseSamples();

  int channels = 1;

 private:
  /// Sets `channels` and `frames_`; the samples too unless `keep` is false. Throws for damaged bytes.
  void Read(std::string_view bytes, bool keep);

  std::vector<int16_t> samples_;
  size_t frames_ = 0;
  BytesSource source_;
};

}  // namespace tide
