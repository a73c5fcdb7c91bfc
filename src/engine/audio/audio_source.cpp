/*
 * Sets a source's own flags and time, and enters it in or strikes it from the audio system's list,
 * where its time is moved on.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace tide {

REFLECT(AudioSource) {
  FIELD(clip_);
  FIELD(loop);
  FIELD(volume);
  FIELD(spatialBlend);
  FIELD(minDistance);
  FIELD(maxDistance);
  FIELD(pitchVariation);
  FIELD(outputGroup);
  METHOD(Play);
  METHOD(Stop);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  RunState<AudioSystem>().Begin(*this);
}

// A source that is not playing does not become paused.
void AudioSource::Pause() { paused_ = playing_; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  if (playing_) RunState<AudioSystem>().End(*this);
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip == clip_) return;
  // Comes first, since a playing source's time is measured against its clip, and the new one may
  // be null.
  Stop();
  clip_ = std::move(clip);
}

}  // namespace tide
