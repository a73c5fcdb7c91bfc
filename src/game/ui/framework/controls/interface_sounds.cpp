/*
 * Plays the sounds of buttons and popups. The pointer and popup handlers each pass their clip,
 * shared sound and volume to Play, which prefers the clip and does nothing without an audio
 * manager.
 */
#include "game/ui/framework/controls/interface_sounds.h"

#include "game/presentation/audio/audio_manager.h"

namespace tide {

namespace {

void Play(const Ref<AudioClip>& clip, GeneralUISoundsEnum sound, float volume) {
  const Handle<AudioManager> audio = AudioManager::Exists() ? AudioManager::Instance() : nullptr;
  if (audio) clip ? audio->PlaySFX(clip, false, volume) : audio->PlayUISound(sound, false, volume);
}

}  // namespace

REFLECT(PlayButtonSfx) {
  FIELD(pressSoundIdx);
  FIELD(releaseSoundIdx);
  FIELD(clickSoundIdx);
  FIELD(pressSoundClip);
  FIELD(releaseSoundClip);
  FIELD(clickSoundClip);
  FIELD(soundVolume);
}

void PlayButtonSfx::OnPointerDown(const PointerEvent&) {
  Play(pressSoundClip, pressSoundIdx, soundVolume);
  playUp_ = true;
}

void PlayButtonSfx::OnPointerUp(const PointerEvent&) {
  // Silent if the pointer has left the control since the press. Leaving and coming back before
  // letting go plays it again, since entering sets playUp_.
  if (playUp_) Play(releaseSoundClip, releaseSoundIdx, soundVolume);
}

void PlayButtonSfx::OnPointerClick(const PointerEvent&) { Play(clickSoundClip, clickSoundIdx, soundVolume); }

REFLECT(PlayPopupSfx) {
  FIELD(showSound);
  FIELD(hideSound);
  FIELD(showSoundClip);
  FIELD(hideSoundClip);
  FIELD(soundVolume);
}

// Called through IPopupEventListener, so the component needs no link to the popup.
void PlayPopupSfx::OnPopupShow() { Play(showSoundClip, showSound, soundVolume); }
void PlayPopupSfx::OnPopupHide() { Play(hideSoundClip, hideSound, soundVolume); }

}  // namespace tide
