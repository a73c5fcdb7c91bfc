/*
 * Plays setups on the AudioManager's music sources and fades them by routing a source to a mixer
 * group whose volume parameter then moves over kFadeTime. A source can pass to other music, so the
 * serial of each play is kept beside its id, and OwnSource compares the two before a source is
 * stopped or rerouted. Play begins a fade in, and a fade out that runs to its end stops what is
 * still recorded.
 */
#include "game/presentation/audio/play_bgm.h"

#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/fade_mixer_group.h"

namespace tide {

namespace {
constexpr float kFadeTime = 0.5f;
constexpr float kDestroyDelay = 2;
}  // namespace

REFLECT(PlayBGM) {
  FIELD(playOnAwake);
  METHOD(Stop);
  METHOD(FadeInBGM);
  METHOD(FadeOutBGM);
}

void PlayBGM::OnWake() {
  Super::OnWake();
  if (playOnAwake) Play(0);
}

void PlayBGM::Play(int index) {
  if (!BeginPlay(index)) return;
  const PlaySFXSetup& setup = sfxSetups[index];
  const Handle<AudioManager> manager = AudioManager::Instance();
  lastClip_ = setup.RandomClip();
  LastPlayedName = lastClip_ ? lastClip_->name : std::string();
  playId_ = manager->PlayBGM(lastClip_, setup.loop, GetVolume(setup), setup.mixerGroup);
  // A clip that failed to load plays nothing, and there is no source to remember.
  if (playId_ != -1) playingId_[playId_] = manager->GetBGMAudioObject(playId_)->playSerial;
  StartCooldown(setup);
  FadeInBGM();
}

Ref<AudioObject> PlayBGM::OwnSource(int id) const {
  if (!playingId_.Contains(id) || !AudioManager::Exists()) return nullptr;
  const Ref<AudioObject> ao = AudioManager::Instance()->GetBGMAudioObject(id);
  // If id 3 was recorded with serial 7 and its source now has serial 9, other music has taken it
  // and the result is none.
  return ao->inUse && ao->playSerial == playingId_.At(id) ? ao : nullptr;
}

bool PlayBGM::HasRunningPlay() const {
  return playingId_.Keys().Any([this](int id) { return OwnSource(id) != nullptr; });
}

void PlayBGM::StopOwn(int id) {
  if (OwnSource(id)) AudioManager::Instance()->StopBGM(id);
  playingId_.Remove(id);
}

void PlayBGM::Stop() {
  for (int id : playingId_.Keys()) StopOwn(id);
}

void PlayBGM::StopLast() {
  for (int id : playingId_.Keys()) {
    const Ref<AudioObject> ao = OwnSource(id);
    // Without a current id, the last clip decides which of this component's own sources to stop.
    if (playId_ != -1 ? id == playId_ : ao && ao->Clip() == lastClip_) StopOwn(id);
  }
  playId_ = -1;
  LastPlayedName.clear();
  if (!destroyOnStop) return;
  // Has to come before StartRoutine, or it would cancel the destruction as well. It also ends a
  // running fade.
  StopAllRoutines();
  StartRoutine(DestroyLater());
}

Routine PlayBGM::DestroyLater() {
  co_await WaitSeconds(kDestroyDelay);
  Destroy(object());
}

void PlayBGM::StartFade(bool fadeIn) {
  // A new fade replaces the old one: fading in during a fade out also cancels the Stop that would
  // have ended it.
  fading_.Stop();
  fading_ = StartRoutine(Fade(fadeIn));
}

Routine PlayBGM::Fade(bool fadeIn) {
  const Handle<AudioManager> manager = AudioManager::Instance();
  // Copied because StopLast may reset playId_ while the fade is waiting.
  const int id = playId_;
  if (fadeIn) {
    Route(id, manager->FadeInMixerGroup());
    co_await FadeMixerGroup::StartFade(manager->audioMixer, "FadeInBGMVol", kFadeTime, 0, 1);
  } else {
    Route(id, manager->FadeOutMixerGroup());
    co_await FadeMixerGroup::StartFade(manager->audioMixer, "FadeOutBGMVol", kFadeTime, 1, 0);
  }
  Route(id, manager->DefaultPlayBGMMixerGroup());
  if (!fadeIn) Stop();
}

void PlayBGM::Route(int id, const Ref<AudioMixerGroup>& group) const {
  if (const Ref<AudioObject> ao = OwnSource(id)) ao->source->outputGroup = group;
}

}  // namespace tide
