#pragma once

#include "game/core/singleton.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/audio/general_ui_sounds_enum.h"

namespace tide {

/// The one sound service: pools of music and effect sources, the player's volumes, play counts and cooldowns.
class AudioManager : public Singleton<AudioManager> {
  REFLECTED(AudioManager, Singleton<AudioManager>)

 public:
  SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }

  // Volumes, from 0 to 1. They are kept in the player's options, which are not saved here.

  float BGMVolume() const;
  void SetBGMVolume(float volume);
  float SFXVolume() const;
  void SetSFXVolume(float volume);
  float DefaultBGMVolume() const { return defaultBGMVolume; }
  float DefaultSFXVolume() const { return defaultSFXVolume; }
  static float VolumePercentageTodB(float percentage);
  static float dBToVolumePercentage(float decibels);

  Handle<SceneObject> AudioSourceContainer();
  const Ref<AudioMixerGroup>& DefaultPlayBGMMixerGroup() const { return defaultPlayBGMMixerGroup; }
  const Ref<AudioMixerGroup>& FadeInMixerGroup() const { return fadeInMixerGroup; }
  const Ref<AudioMixerGroup>& FadeOutMixerGroup() const { return fadeOutMixerGroup; }

  // Music. An id is an index into the music pool; -1 means that nothing was played.

  int PlayBGM(const Ref<AudioClip>& clip, bool loop = true, float volume = 1,
              const Ref<AudioMixerGroup>& mixerGroup = nullptr);
  void ChangeBGM(int id, const Ref<AudioClip>& clip, float fadeTime, bool loop);
  void PauseBGM(int id);
  void PauseBGM(const Ref<AudioClip>& clip);
  void ResumeBGM(int id);
  void ResumeBGM(const Ref<AudioClip>& clip);
  void StopBGM(int id);
  void StopBGM(const Ref<AudioClip>& clip);
  void PauseAllBGM();
  void ResumeAllBGM();
  void StopAllBGM();
  void StopAllBGMExceptGlobal();
  Ref<AudioObject> GetBGMAudioObject(int idx) const { return bgmAudioObjects_.ElementAtSafe(idx); }

  // Effects. A play with a name that does not loop is counted under that name while it lasts.

  int PlaySFX(const Ref<AudioClip>& clip, bool loop = false, float volume = 1,
              const Ref<AudioMixerGroup>& mixerGroup = nullptr, const std::string& playName = {});
  Ref<AudioObject> PlaySFX3D(const Ref<AudioClip>& clip, Vec3 pos, bool loop = false, const std::string& playName = {},
                             float volume = 1, const Ref<AudioMixerGroup>& mixerGroup = nullptr);
  bool PlaySFX3D(const std::string& playName, const Ref<AudioClip>& clip, const Ref<AudioObject>& indiAudioObject,
                 bool loop = false, float volume = 1, const Ref<AudioMixerGroup>& mixerGroup = nullptr);
  /// A source of the object's own, which moves with it. Replaces an earlier one.
  Ref<AudioObject> AddIndiAudioObject(SceneObject& target);
  void RemoveIndiAudioObject(const SceneObject& target);
  /// A stop releases the name that the source's play was counted under.
  void StopSFX(int id);
  /// Only if the source still holds a clip of that name.
  void StopSFX(int id, const Ref<AudioClip>& clip);
  void StopSFX(AudioObject& ao);
  void StopAllSFX();
  void PauseAllSFX() { SetPooledSFXPaused(true); }
  void ResumeAllSFX() { SetPooledSFXPaused(false); }

  bool IsSfxPlaying(const std::string& playName) const { return playingClipNames_.Contains(playName); }
  int PlayingCount(const std::string& playName) const { return playingClipNames_.Get(playName); }
  int RetainPlayingCount(const std::string& playName) { return ++playingClipNames_[playName]; }
  int ReleasePlayingCount(const std::string& playName);

  int PlayUISound(GeneralUISoundsEnum soundsEnum, bool loop = false, float volume = 1);
  void PreLoadAudioClip(const std::string& clipName, const Ref<AudioClip>& clip);
  void UnloadAudioClip(const std::string& clipName) { preloadedAudioClipDict_.Remove(clipName); }
  int PlayPreloadedSound(const std::string& audioName, Vec3 pos);

  /// Leaves a cooldown that is running alone.
  void StartCoolDownTimer(const std::string& id, float cooldown);
  bool IsCoolDownEnded(const std::string& id) const { return !cooldownTimers_.Contains(id); }
  void RemoveCoolDownTimer(const std::string& id);

  bool isPlayingMusic() const { return isPlayingMusic_; }
  const List<Ref<AudioObject>>& sfxAudioObjects() const { return sfxAudioObjects_; }

  float defaultBGMVolume = 1;
  float defaultSFXVolume = 1;
  float defaultChangeBMXFadeTime = 0.5f;
  int preloadBgmAudioObjectQty = 2;
  int preloadSfxAudioObjectQty = 10;
  int maxSfxAudioObjectQty = 20;
  Handle<AudioSource> bgmAudioSourceSetup;
  Handle<AudioSource> sfxAudioSourceSetup;
  List<Ref<AudioClip>> GeneralUISounds;
  Ref<AudioMixer> audioMixer;
  Ref<AudioMixerGroup> defaultPlayBGMMixerGroup;
  Ref<AudioMixerGroup> defaultPlaySFXMixerGroup;
  Ref<AudioMixerGroup> fadeInMixerGroup;
  Ref<AudioMixerGroup> fadeOutMixerGroup;
  std::string bgmVolumeKey;
  std::string sfxVolumeKey;
  Handle<SceneObject> audioSourceContainer;

 protected:
  void SingletonInitialize() override;
  void OnFirstFrame() override;

 private:
  Ref<AudioObject> MakeAudioObject(Handle<AudioSource> setup, const std::string& name, Handle<SceneObject> parent);
  void AddToPool(List<Ref<AudioObject>>& pool, Handle<AudioSource> setup, std::string_view prefix);
  void SetMixerVolume(const std::string& key, float volume);
  void OnPreviousSceneUnloaded();
  void StartEndTimer(const Ref<AudioObject>& ao);

  Ref<AudioObject> TakeBGMAudioObject();
  Routine ChangingBGM(Ref<AudioObject> audioObject, Ref<AudioClip> clip, float fadeTime, bool loop);
  /// `from` and `to` are shares of the music volume.
  Routine FadeSource(Ref<AudioObject> audioObject, float from, float to, float fadeTime);
  bool IsAnyBGMPlaying() const;

  Ref<AudioObject> TakeSFXAudioObject();
  void PlaySound(const Ref<AudioObject>& ao, const Ref<AudioClip>& clip, bool loop, const std::string& playName,
                 float volume, const Ref<AudioMixerGroup>& mixerGroup);
  void SetPooledSFXPaused(bool paused);
  /// Cancels the source's end timer and releases its count.
  void EndPlay(AudioObject& ao);
  /// Ends the play, stops the source if it is in use, and takes its clip away.
  void Vacate(AudioObject& ao);

  List<Ref<AudioObject>> bgmAudioObjects_;
  List<Ref<AudioObject>> sfxAudioObjects_;
  Map<int, Ref<AudioObject>> indiSfxAudioObjects_;
  Map<std::string, Ref<AudioClip>> preloadedAudioClipDict_;
  Map<std::string, int> playingClipNames_;
  Map<std::string, Ref<Timer>> cooldownTimers_;
  bool isPlayingMusic_ = false;
};

}  // namespace tide
