/*
 * Plays music on a pool of sources that does not grow here, and fades from one track to the next
 * on the same source. Music goes through PlaySound as effects do, but passes no name and so is
 * never counted. These methods keep isPlayingMusic_ up to date themselves, and both ChangeBGM and
 * StopBGM by id read it before they touch a source.
 */
#include "game/presentation/audio/audio_manager.h"

namespace tide {

Ref<AudioObject> AudioManager::TakeBGMAudioObject() {
  Ref<AudioObject> ao = bgmAudioObjects_.Find([](const Ref<AudioObject>& candidate) { return !candidate->inUse; });
  // With every source in use the first is taken over, so the pool needs at least one.
  if (!ao) ao = bgmAudioObjects_[0];
  ao->isGlobal = false;
  return ao;
}

bool AudioManager::IsAnyBGMPlaying() const {
  return bgmAudioObjects_.Any([](const Ref<AudioObject>& ao) { return ao->inUse && ao->isPlaying(); });
}

int AudioManager::PlayBGM(const Ref<AudioClip>& clip, bool loop, float volume, const Ref<AudioMixerGroup>& mixerGroup) {
  if (!clip) return -1;
  isPlayingMusic_ = true;
  const Ref<AudioObject> ao = TakeBGMAudioObject();
  PlaySound(ao, clip, loop, {}, volume, mixerGroup ? mixerGroup : defaultPlayBGMMixerGroup);
  return ao->playId;
}

void AudioManager::ChangeBGM(int id, const Ref<AudioClip>& clip, float fadeTime, bool loop) {
  if (isPlayingMusic_ && bgmAudioObjects_.HasIndex(id)) {
    StartRoutine(ChangingBGM(bgmAudioObjects_[id], clip, fadeTime, loop));
  } else {
    PlayBGM(clip, loop);
  }
}

Routine AudioManager::ChangingBGM(Ref<AudioObject> audioObject, Ref<AudioClip> clip, float fadeTime, bool loop) {
  // The old track fades to silence before the swap; with no new clip the routine ends after the
  // stop.
  co_await FadeSource(audioObject, 1, 0, fadeTime);
  // The old track's end timer must not fire during the new one.
  EndPlay(*audioObject);
  audioObject->Stop();
  if (!clip) co_return;
  audioObject->SetClip(clip);
  audioObject->SetLoop(loop);
  audioObject->Play();
  co_await FadeSource(audioObject, 0, 1, fadeTime);
}

Routine AudioManager::FadeSource(Ref<AudioObject> audioObject, float from, float to, float fadeTime) {
  for (float t = 0; t < 1;) {
    // A fade of 0.5 seconds at 0.1 seconds a frame moves t by 0.2 each time; a fade time of 0
    // jumps to the end in one step.
    t += fadeTime > 0 ? Time::delta() / fadeTime : 1;
    audioObject->SetVolume(Lerp(from, to, t) * BGMVolume());
    co_await NextFrame();
  }
}

void AudioManager::PauseBGM(int id) {
  if (const Ref<AudioObject> ao = GetBGMAudioObject(id)) ao->Pause(true);
  isPlayingMusic_ = IsAnyBGMPlaying();
}

void AudioManager::PauseBGM(const Ref<AudioClip>& clip) {
  for (const Ref<AudioObject>& ao : bgmAudioObjects_) {
    if (ao->inUse && ao->Clip() == clip) ao->Pause(true);
  }
  isPlayingMusic_ = IsAnyBGMPlaying();
}

void AudioManager::ResumeBGM(int id) {
  const Ref<AudioObject> ao = GetBGMAudioObject(id);
  if (!ao) return;
  ao->Pause(false);
  isPlayingMusic_ = true;
}

void AudioManager::ResumeBGM(const Ref<AudioClip>& clip) {
  ResumeBGM(bgmAudioObjects_.FindIndex([&](const Ref<AudioObject>& ao) { return ao->inUse && ao->Clip() == clip; }));
  isPlayingMusic_ = true;
}

void AudioManager::StopBGM(int id) {
  if (isPlayingMusic_ && bgmAudioObjects_.HasIndex(id)) bgmAudioObjects_[id]->Stop();
  // A paused track is still in use and keeps the flag set.
  isPlayingMusic_ = bgmAudioObjects_.Any([](const Ref<AudioObject>& ao) { return ao->inUse; });
}

void AudioManager::StopBGM(const Ref<AudioClip>& clip) {
  for (const Ref<AudioObject>& ao : bgmAudioObjects_) {
    if (ao->Clip() == clip) ao->Stop();
  }
  isPlayingMusic_ = IsAnyBGMPlaying();
}

void AudioManager::PauseAllBGM() {
  for (const Ref<AudioObject>& ao : bgmAudioObjects_) {
    // Paused sources stay in use, so PlayBGM prefers others and ResumeAllBGM can find them.
    if (ao->inUse && ao->isPlaying()) ao->Pause(true);
  }
  isPlayingMusic_ = false;
}

void AudioManager::ResumeAllBGM() {
  for (const Ref<AudioObject>& ao : bgmAudioObjects_) {
    if (ao->inUse && !ao->isPlaying()) ao->Pause(false);
  }
  isPlayingMusic_ = true;
}

void AudioManager::StopAllBGM() {
  for (const Ref<AudioObject>& ao : bgmAudioObjects_) Vacate(*ao);
}

void AudioManager::StopAllBGMExceptGlobal() {
  for (const Ref<AudioObject>& ao : bgmAudioObjects_) {
    if (!ao->isGlobal) Vacate(*ao);
  }
}

}  // namespace tide
