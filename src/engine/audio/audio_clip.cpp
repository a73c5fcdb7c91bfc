/*
 * Stores a sound as one byte for the channel count followed by interleaved 16-bit samples, and
 * reads that form back. `Read` does the checking for both ways of loading: `LoadBytes` keeps the
 * samples at once, while `LoadStoredBytes` keeps only the measures and a callback. With that
 * callback `samples` can fetch them later, and `ReleaseSamples` can let them go again.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

namespace tide {

namespace {
/// The number of channels, in front of the samples.
constexpr size_t kHeaderSize = 1;
}  // namespace

REFLECT(AudioClip) {}

std::string AudioClip::Encode(const std::vector<float>& samples, int channels) {
  // Fills the whole string with the channel count, of which only the first byte remains once the
  // samples are written over the rest.
  std::string bytes(kHeaderSize + samples.size() * sizeof(int16_t), static_cast<char>(channels));
  char* next = bytes.data() + kHeaderSize;
  for (float sample : samples) {
    // A sample of 1.5 is clamped to 1 and stored as 32767; -1 becomes -32767, so -32768 never
    // occurs.
    const auto value = static_cast<int16_t>(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX));
    std::memcpy(next, &value, sizeof(value));
    next += sizeof(value);
  }
  return bytes;
}

void AudioClip::LoadBytes(std::string_view bytes) {
  // Without a source `ReleaseSamples` does nothing, as these samples could not be fetched again.
  source_ = nullptr;
  Read(bytes, true);
}

void AudioClip::LoadStoredBytes(std::string_view bytes, BytesSource again) {
  Read(bytes, false);
  source_ = std::move(again);
}

const std::vector<int16_t>& AudioClip::samples() {
  if (samples_.empty() && frames_ > 0 && source_) {
    // A sound whose file now gives another length keeps the measure it loaded with, and no samples.
    const int measuredChannels = channels;
    const size_t measuredFrames = frames_;
    try {
      Read(source_(), true);
      if (frames_ != measuredFrames || channels != measuredChannels) {
        throw FormatError("The sound has changed in its file");
      }
    } catch (const std::exception& error) {
      Log::Error("Sound {}: {}", name, error.what());
      // The source is kept, so the next call tries the file again.
      samples_.clear();
      channels = measuredChannels;
      frames_ = measuredFrames;
    }
  }
  return samples_;
}

void AudioClip::ReleaseSamples() {
  // Swapping with an empty vector gives the memory back, which `clear` would not do.
  if (source_) std::vector<int16_t>().swap(samples_);
}

void AudioClip::Read(std::string_view bytes, bool keep) {
  if (bytes.size() <= kHeaderSize || (bytes[0] != 1 && bytes[0] != 2)) throw FormatError("Not a sound");
  const int count = bytes[0];
  bytes.remove_prefix(kHeaderSize);
  // A stereo frame takes 4 bytes, so 10 bytes of stereo samples are refused. Members are set only
  // after this last check.
  if (bytes.size() % (count * sizeof(int16_t)) != 0) throw FormatError("The sound is cut short");
  channels = count;
  frames_ = bytes.size() / (count * sizeof(int16_t));
  if (!keep) return;
  samples_.resize(bytes.size() / sizeof(int16_t));
  std::memcpy(samples_.data(), bytes.data(), bytes.size());
}

}  // namespace tide
