#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace tide {

/// Plays one clip at a time, on real time, and keeps its state the same with or without a sound device.
class AudioSource : public Component {
  REFLECTED(AudioSource, Component)

 public:
  /// From the start. Does nothing without a clip, or unless the source is active and enabled.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  /// False while paused.
  bool isPlaying() const { return playing_ && !paused_; }
  /// Seconds into the clip.
  float time() const { return time_; }

  const Ref<AudioClip>& clip() const { return clip_; }
  /// Another clip stops the source.
  void SetClip(Ref<AudioClip> clip);

  bool loop = false;
  float volume = 1;
  /// 0 is heard the same everywhere; 1 comes from the source's place.
  float spatialBlend = 0;
  /// A placed sound is at full volume within the first distance from the middle of the view, silent beyond the second.
  float minDistance = 10;
  float maxDistance = 40;
  /// Each play is detuned at random by up to this fraction, so that repeats do not tire the ear.
  float pitchVariation = 0;
  Ref<AudioMixerGroup> outputGroup;

 protected:
  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  Ref<AudioClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
};

}  // namespace tide
