/*
 * Plays sound effects on sources from a shared pool, or on one attached to an object. Each path
 * ends in PlaySound, which closes the source's previous play, sets the source up and, unless the
 * sound loops, arranges its end. The ids returned are places in the pool, so an id may come to
 * stand for a later sound once its source is reused.
 */
#include "game/presentation/audio/audio_manager.h"

namespace tide {

Ref<AudioObject> AudioManager::TakeSFXAudioObject() {
  if (auto idle = sfxAudioObjects_.Find([](const Ref<AudioObject>& ao) { return !ao->inUse; })) return idle;
  // At the limit the first source is handed out although it is in use; PlaySound then replaces its
  // sound.
  if (sfxAudioObjects_.count() >= maxSfxAudioObjectQty) return sfxAudioObjects_[0];
  AddToPool(sfxAudioObjects_, sfxAudioSourceSetup, "AudioObject");
  return sfxAudioObjects_.back();
}

void AudioManager::PlaySound(const Ref<AudioObject>& ao, const Ref<AudioClip>& clip, bool loop,
                             const std::string& playName, float volume, const Ref<AudioMixerGroup>& mixerGroup) {
  if (!clip || !ao->source) return;
  // Otherwise the end timer of an earlier play of the same clip would cut the new one short, and
  // the earlier count would never be released.
  EndPlay(*ao);
  ao->source->outputGroup = mixerGroup ? mixerGroup : defaultPlaySFXMixerGroup;
  ao->SetClip(clip);
  ao->SetVolume(volume);
  ao->SetLoop(loop);
  ao->Play();
  // A loop has no end to wait for, so it gets neither a timer nor a count and runs until something
  // stops it.
  if (loop) return;
  ao->countedName = playName;
  if (!playName.empty()) RetainPlayingCount(playName);
  StartEndTimer(ao);
}

int AudioManager::PlaySFX(const Ref<AudioClip>& clip, bool loop, float volume, const Ref<AudioMixerGroup>& mixerGroup,
                          const std::string& playName) {
  if (!clip) return -1;
  const Ref<AudioObject> ao = TakeSFXAudioObject();
  ao->SetIs3D(false);
  // The source may have been left at the place of an earlier 3D sound.
  ao->thisT->SetLocalPosition(Vec3::zero);
  PlaySound(ao, clip, loop, playName, volume, mixerGroup);
  return ao->playId;
}

Ref<AudioObject> AudioManager::PlaySFX3D(const Ref<AudioClip>& clip, Vec3 pos, bool loop, const std::string& playName,
                                         float volume, const Ref<AudioMixerGroup>& mixerGroup) {
  const Ref<AudioObject> ao = TakeSFXAudioObject();
  ao->SetIs3D(true);
  ao->thisT->SetPosition(pos);
  PlaySound(ao, clip, loop, playName, volume, mixerGroup);
  return ao;
}

bool AudioManager::PlaySFX3D(const std::string& playName, const Ref<AudioClip>& clip,
                             const Ref<AudioObject>& indiAudioObject, bool loop, float volume,
                             const Ref<AudioMixerGroup>& mixerGroup) {
  PlaySound(indiAudioObject, clip, loop, playName, volume, mixerGroup);
  return true;
}

Ref<AudioObject> AudioManager::AddIndiAudioObject(SceneObject& target) {
  RemoveIndiAudioObject(target);
  return indiSfxAudioObjects_[target.instanceId()] = MakeAudioObject(sfxAudioSourceSetup, "AudioSource", &target);
}

void AudioManager::RemoveIndiAudioObject(const SceneObject& target) {
  const Ref<AudioObject> ao = indiSfxAudioObjects_.Get(target.instanceId());
  if (!ao) return;
  // Has to come before the destruction, while there is still a source to stop.
  Vacate(*ao);
  Destroy(ao->thisT);
  indiSfxAudioObjects_.Remove(target.instanceId());
}

void AudioManager::StopSFX(int id) {
  if (sfxAudioObjects_.HasIndex(id)) StopSFX(*sfxAudioObjects_[id]);
}

void AudioManager::StopSFX(int id, const Ref<AudioClip>& clip) {
  if (clip && sfxAudioObjects_.HasIndex(id) && sfxAudioObjects_[id]->ClipName() == clip->name) StopSFX(id);
}

void AudioManager::StopSFX(AudioObject& ao) {
  if (!ao.Clip()) return;
  EndPlay(ao);
  ao.Stop();
}

void AudioManager::StopAllSFX() {
  playingClipNames_.clear();
  // Stopping calls the object's callback, which may play a sound and make the pool grow, so the
  // walk goes over a copy.
  for (const Ref<AudioObject>& ao : sfxAudioObjects_.Copy()) Vacate(*ao);
  for (const Ref<AudioObject>& ao : indiSfxAudioObjects_.Values()) Vacate(*ao);
}

void AudioManager::SetPooledSFXPaused(bool paused) {
  for (const Ref<AudioObject>& ao : sfxAudioObjects_) {
    if (ao->inUse && ao->Clip()) ao->Pause(paused);
  }
}

int AudioManager::PlayUISound(GeneralUISoundsEnum soundsEnum, bool loop, float volume) {
  if (soundsEnum == GeneralUISoundsEnum::None) return -1;
  // The enum's value is the index, so GeneralUISounds has to be in the enum's order.
  return PlaySFX(GeneralUISounds.ElementAtSafe(static_cast<int>(soundsEnum)), loop, volume);
}

void AudioManager::PreLoadAudioClip(const std::string& clipName, const Ref<AudioClip>& clip) {
  preloadedAudioClipDict_[clipName] = clip;
}

int AudioManager::PlayPreloadedSound(const std::string& audioName, Vec3 pos) {
  const Ref<AudioClip> clip = preloadedAudioClipDict_.Get(audioName);
  return clip ? PlaySFX3D(clip, pos)->playId : -1;
}

}  // namespace tide
