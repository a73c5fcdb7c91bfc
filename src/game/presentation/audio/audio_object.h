#pragma once

#include "engine/audio/audio_source.h"

namespace tide {

class Timer;

/// One audio source as the `AudioManager` hands it out.
class AudioObject : public Object {
 public:
  explicit AudioObject(Handle<AudioSource> audioSource) { SetSource(audioSource); }

  void Play();
  void Stop();
  void Pause(bool isPause);

  Ref<AudioClip> Clip() const { return source ? source->clip() : nullptr; }
  /// Also names the source's object after the clip.
  void SetClip(const Ref<AudioClip>& clip);
  std::string ClipName() const;
  float Volume() const { return source->volume; }
  void SetVolume(float volume) { source->volume = volume; }
  bool Loop() const { return source->loop; }
  void SetLoop(bool loop) { source->loop = loop; }
  bool is3D() const { return source->spatialBlend == 1; }
  void SetIs3D(bool is3D) { source->spatialBlend = is3D ? 1 : 0; }
  bool isPlaying() const { return source && source->isPlaying(); }
  int PlayId() const { return playId; }
  Handle<AudioSource> GetSource() const { return source; }
  void SetSource(Handle<AudioSource> audioSource);

  /// Called with true after each play and with false after each stop.
  Action<AudioObject&, bool> callback;
  int playId = -1;
  Handle<AudioSource> source;
  bool inUse = false;
  Handle<SceneObject> thisT;
  /// Ends a play that does not loop.
  Ref<Timer> timer;
  /// Music that plays on across scene changes.
  bool isGlobal = false;
  /// The play name that the running play holds a count of, if any.
  std::string countedName;
  /// Counts the plays, so that whoever started one can tell whether the source still carries it.
  int playSerial = 0;
};

}  // namespace tide
