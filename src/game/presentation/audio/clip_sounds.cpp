/*
 * Hands clips to the AudioManager to be played at random, registered, or played by name. A clip is
 * registered under its own name, so the sfxName of the component that plays it has to be that same
 * name.
 */
#include "game/presentation/audio/clip_sounds.h"

#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/play_sfx_setup.h"

namespace tide {

REFLECT(Play3DSound) { FIELD(clips); }

REFLECT(AMPreloadAudioClip) { FIELD(audioClip); }

REFLECT(AMPlayPreloadedSound) { FIELD(sfxName); }

void Play3DSound::OnEnable() {
  playingClip = PickRandomClip(clips);
  if (!playingClip) return;
  playingClipName = playingClip->name;
  audioObject = AudioManager::Instance()->PlaySFX3D(playingClip, position(), false, playingClipName);
}

void AMPreloadAudioClip::OnFirstFrame() { AudioManager::Instance()->PreLoadAudioClip(audioClip->name, audioClip); }

void AMPlayPreloadedSound::OnEnable() { AudioManager::Instance()->PlayPreloadedSound(sfxName, position()); }

}  // namespace tide
