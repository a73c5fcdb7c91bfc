/*
 * Plays clips through OpenAL. `Open` sets up the device and its context, `Start` makes a source
 * for each voice and attaches the clip's buffer, and `Update` applies the mix and starts, pauses
 * or resumes the voice. Buffers are made once for each clip and shared by its voices until the
 * device goes. A voice that has finished still takes up a source until `Release` is called.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>

namespace tide {

namespace {

int StateOf(unsigned voice) {
  // Stays in place if the query fails, so `Update` neither plays nor pauses an unknown voice.
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  // The one line that the caller logs says enough about a missing device.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  // Turns off fading by distance, so a voice's position affects only its direction and `gain`
  // alone sets its loudness.
  alDistanceModel(AL_NONE);
  return std::make_unique<AudioDevice>(device, context);
}

AudioDevice::~AudioDevice() {
  // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
  // Both need the context to be current.
  alDeleteSources(voices_.count(), voices_.data());
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

unsigned AudioDevice::BufferOf(const Ref<AudioClip>& clip) {
  // A clip seen for the first time gets 0 here, which OpenAL never uses for a real buffer. The key
  // also keeps the clip alive.
  unsigned& buffer = buffers_[clip];
  if (buffer != 0) return buffer;
  alGenBuffers(1, &buffer);
  const std::vector<int16_t>& samples = clip->samples();
  alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), AudioClip::kSampleRate);
  // The buffer holds a copy of its own.
  clip->ReleaseSamples();
  return buffer;
}

unsigned AudioDevice::Start(const Ref<AudioClip>& clip, const VoiceMix& mix) {
  unsigned voice = 0;
  alGenSources(1, &voice);
  if (voice == 0) return 0;
  voices_.Add(voice);
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  Update(voice, mix);
  return voice;
}

void AudioDevice::Update(unsigned voice, const VoiceMix& mix) {
  alSourcef(voice, AL_GAIN, mix.gain);
  alSourcef(voice, AL_PITCH, mix.pitch);
  alSourcei(voice, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
  // Relative to the listener, -1 is straight ahead. A pan of 1 gives (0.5, 0, -1), about 27
  // degrees to the right.
  alSource3f(voice, AL_POSITION, mix.pan * 0.5f, 0, -1);
  const int state = StateOf(voice);
  if (mix.paused && state == AL_PLAYING) alSourcePause(voice);
  // A stopped voice is left alone, so a sound that has played out does not start over with each
  // update. One that was started paused stays in its initial state until it is first let go.
  if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(voice);
}

void AudioDevice::Release(unsigned voice) {
  // A voice that is not in the list, such as 0 or one already released, is ignored.
  if (voices_.Remove(voice)) alDeleteSources(1, &voice);
}

}  // namespace tide
