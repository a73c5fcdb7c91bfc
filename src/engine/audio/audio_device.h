#pragma once

#include <AL/alc.h>

#include <memory>

#include "engine/audio/audio_clip.h"

namespace tide {

/// How a voice sounds at the moment.
struct VoiceMix {
  float gain = 1;
  /// From -1, left, to 1.
  float pan = 0;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

/// The speakers. Knows nothing of scenes: it plays numbered voices as it is told.
class AudioDevice {
 public:
  /// None if there is no sound device.
  static std::unique_ptr<AudioDevice> Open();

  AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  /// The new voice, or 0 if all are taken.
  unsigned Start(const Ref<AudioClip>& clip, const VoiceMix& mix);
  void Update(unsigned voice, const VoiceMix& mix);
  void Release(unsigned voice);

 private:
  unsigned BufferOf(const Ref<AudioClip>& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  Map<Ref<AudioClip>, unsigned> buffers_;
  List<unsigned> voices_;
};

}  // namespace tide
