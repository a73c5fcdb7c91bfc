#include "engine/audio/audio_clip.h"

#include <cstring>

namespace tide {

namespace {
/// The number of channels, in front of the samples.
constexpr size_t kHeaderSize = 1;
}  // namespace

REFLECT(AudioClip) {}

std::string AudioClip::Encode(const std::vector<float>& samples, int channels) {
  std::string bytes(kHeaderSize + samples.size() * sizeof(int16_t), static_cast<char>(channels));
  char* next = bytes.data() + kHeaderSize;
  for (float sample : samples) {
    const auto value = static_cast<int16_t>(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX));
    std::memcpy(next, &value, sizeof(value));
    next += sizeof(value);
  }
  return bytes;
}

void AudioClip::LoadBytes(std::string_view bytes) {
  if (bytes.size() <= kHeaderSize || (bytes[0] != 1 && bytes[0] != 2)) throw FormatError("Not a sound");
  channels = bytes[0];
  bytes.remove_prefix(kHeaderSize);
  if (bytes.size() % (channels * sizeof(int16_t)) != 0) throw FormatError("The sound is cut short");
  samples.resize(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), bytes.size());
}

}  // namespace tide
