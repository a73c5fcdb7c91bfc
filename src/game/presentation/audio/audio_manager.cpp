/*
 * Sets up the pools of music and effect sources, applies the player's volumes and does the
 * bookkeeping that the playing methods rely on. A play that does not loop gets an end timer, and a
 * named one also holds a count in playingClipNames_; EndPlay gives up both. Cooldowns use timers
 * too, but are independent of the sources. When a scene is unloaded, effects, cooldowns and music
 * not marked global are cleared.
 */
#include "game/presentation/audio/audio_manager.h"

#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/timing/timer.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

namespace {

constexpr float kQuietestVolume = 0.0001f;

GameOptionsData& Options() { return PlayerSaveManager::Instance()->playerSave()->gameOptionsData; }

}  // namespace

REFLECT(AudioManager) {
  FIELD(defaultBGMVolume);
  FIELD(defaultSFXVolume);
  FIELD(defaultChangeBMXFadeTime);
  FIELD(preloadBgmAudioObjectQty);
  FIELD(preloadSfxAudioObjectQty);
  FIELD(maxSfxAudioObjectQty);
  FIELD(bgmAudioSourceSetup);
  FIELD(sfxAudioSourceSetup);
  FIELD(GeneralUISounds);
  FIELD(audioMixer);
  FIELD(defaultPlayBGMMixerGroup);
  FIELD(defaultPlaySFXMixerGroup);
  FIELD(fadeInMixerGroup);
  FIELD(fadeOutMixerGroup);
  FIELD(bgmVolumeKey);
  FIELD(sfxVolumeKey);
  FIELD(audioSourceContainer);
}

void AudioManager::SingletonInitialize() {
  Scenes::MakePersistent(object());
  for (int i = 0; i < preloadBgmAudioObjectQty; ++i)
    AddToPool(bgmAudioObjects_, bgmAudioSourceSetup, "BGM_AudioObject");
  for (int i = 0; i < preloadSfxAudioObjectQty; ++i)
    AddToPool(sfxAudioObjects_, sfxAudioSourceSetup, "SFX_AudioObject");
  SceneLoadingManager::Instance()->PreviosuSceneUnloaded.Add(this, &AudioManager::OnPreviousSceneUnloaded);
}

void AudioManager::OnFirstFrame() {
  SetBGMVolume(BGMVolume());
  SetSFXVolume(SFXVolume());
}

void AudioManager::OnPreviousSceneUnloaded() {
  StopAllSFX();
  StopAllBGMExceptGlobal();
  // Their timers went with the scene.
  cooldownTimers_.clear();
}

Handle<SceneObject> AudioManager::AudioSourceContainer() {
  // The manager's own object was made persistent, so sources under it outlive a scene change.
  if (!audioSourceContainer) audioSourceContainer = object();
  return audioSourceContainer;
}

Ref<AudioObject> AudioManager::MakeAudioObject(Handle<AudioSource> setup, const std::string& name,
                                               Handle<SceneObject> parent) {
  const Handle<AudioSource> source =
      setup ? Instantiate(setup, parent) : SceneObject::Create(name, parent)->AddComponent<AudioSource>();
  const Handle<SceneObject> holder = source->object();
  holder->SetName(name);
  // A copy of the setup may bring its own placement, so it is reset to sit exactly on its parent.
  holder->SetLocalPosition(Vec3::zero);
  holder->SetLocalRotation(Quat::identity);
  holder->SetLocalScale(Vec3::one);
  return MakeRef<AudioObject>(source);
}

void AudioManager::AddToPool(List<Ref<AudioObject>>& pool, Handle<AudioSource> setup, std::string_view prefix) {
  // The index is also the playId, by which callers look the source up, so a pool may only grow at
  // its end and must not be reordered.
  const int index = pool.count();
  pool.Add(MakeAudioObject(setup, fmt::format("{}{:03}", prefix, index), AudioSourceContainer()));
  pool.back()->playId = index;
}

float AudioManager::BGMVolume() const { return Options().bgmVolume; }

void AudioManager::SetBGMVolume(float volume) {
  Options().bgmVolume = volume;
  SetMixerVolume(bgmVolumeKey, volume);
  // Silenced music is only paused, so that it can go on from where it was; silenced effects are
  // stopped for good.
  volume != 0 ? ResumeAllBGM() : PauseAllBGM();
}

float AudioManager::SFXVolume() const { return Options().sfxVolume; }

void AudioManager::SetSFXVolume(float volume) {
  Options().sfxVolume = volume;
  SetMixerVolume(sfxVolumeKey, volume);
  if (volume == 0) StopAllSFX();
}

void AudioManager::SetMixerVolume(const std::string& key, float volume) {
  if (audioMixer) audioMixer->SetFloat(key, VolumePercentageTodB(volume));
}

float AudioManager::VolumePercentageTodB(float percentage) {
  // Half volume gives about -6 dB. Zero has no logarithm, so it is taken as 0.0001, which gives
  // -80 dB.
  return 20 * std::log10(percentage <= 0 ? kQuietestVolume : percentage);
}

float AudioManager::dBToVolumePercentage(float decibels) { return std::pow(10.0f, decibels / 20); }

void AudioManager::StartEndTimer(const Ref<AudioObject>& ao) {
  const auto finish = [this, source = Handle<AudioObject>(ao), clipName = ao->ClipName()] {
    if (!source) return;
    EndPlay(*source);
    // If the source has been given another clip by now, that sound must go on.
    if (source->ClipName() == clipName) source->Stop();
  };
  ao->timer = Timer::StartSimpleTimer({this, finish}, ao->Clip()->length());
}

void AudioManager::EndPlay(AudioObject& ao) {
  // The timer and the name are taken out of the object as they are given up, so a second call
  // finds nothing to release.
  if (const Ref<Timer> timer = std::exchange(ao.timer, nullptr)) {
    // A timer that is stopped while the timers are being run may still fire in that round.
    timer->TimerAction.Clear();
    timer->Stop();
  }
  ReleasePlayingCount(std::exchange(ao.countedName, {}));
}

void AudioManager::Vacate(AudioObject& ao) {
  EndPlay(ao);
  if (ao.inUse) ao.Stop();
  ao.SetClip(nullptr);
}

int AudioManager::ReleasePlayingCount(const std::string& playName) {
  int* count = playingClipNames_.Find(playName);
  // With a count of 2 this returns 1 and keeps the entry. At 1 the entry goes, because
  // IsSfxPlaying only asks whether it exists.
  if (count && --*count > 0) return *count;
  playingClipNames_.Remove(playName);
  return 0;
}

void AudioManager::StartCoolDownTimer(const std::string& id, float cooldown) {
  if (!IsCoolDownEnded(id)) return;
  const auto timer = MakeRef<Timer>();
  timer->Interval = cooldown;
  // The entry's presence is what marks the cooldown as running, so completion has to remove it.
  timer->TimerComplete.Add(this, [this, id] { RemoveCoolDownTimer(id); });
  cooldownTimers_[id] = timer;
  timer->Start();
}

void AudioManager::RemoveCoolDownTimer(const std::string& id) {
  if (const Ref<Timer> timer = cooldownTimers_.Get(id)) timer->Stop();
  cooldownTimers_.Remove(id);
}

}  // namespace tide
