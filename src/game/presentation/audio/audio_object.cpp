/*
 * Couples an audio source with its state of use, updating that state before listeners are told, so
 * a callback can already rely on inUse and playSerial.
 */
#include "game/presentation/audio/audio_object.h"

namespace tide {

void AudioObject::Play() {
  inUse = true;
  ++playSerial;
  if (source) source->Play();
  callback.SafeInvoke(*this, true);
}

void AudioObject::Stop() {
  inUse = false;
  if (source) source->Stop();
  callback.SafeInvoke(*this, false);
}

void AudioObject::Pause(bool isPause) {
  if (!source) return;
  isPause ? source->Pause() : source->UnPause();
}

void AudioObject::SetClip(const Ref<AudioClip>& clip) {
  if (!source) return;
  source->SetClip(clip);
  source->object()->SetName(ClipName());
}

std::string AudioObject::ClipName() const { return Clip() ? Clip()->name : std::string(); }

void AudioObject::SetSource(Handle<AudioSource> audioSource) {
  source = audioSource;
  // Has to follow the source, because the manager moves and destroys the sound through it.
  thisT = source ? source->object() : nullptr;
}

}  // namespace tide
