/*
 * Finds a sound by name or index, checks its limits and hands a random clip to the AudioManager.
 * Play keeps a fixed order: BeginPlay may refuse or may stop the previous sound, then the clip
 * starts, then the cooldown and any timed stop begin. A sound that follows the object plays on the
 * object's own audioObject_ and gets no play id, so StopLast works from playId_ or, when that is
 * -1, from audioObject_.
 */
#include "game/presentation/audio/play_sfx.h"

#include "game/presentation/audio/audio_manager.h"
#include "game/units/animation/animation_event_action_handler.h"

namespace tide {

REFLECT(PlaySFX) {
  FIELD(testPlayIndex);
  FIELD(sfxSetups);
  FIELD(destroyOnStop);
  METHOD(PlayByName);
  METHOD(StopLast);
  METHOD(TestPlay);
}

void PlaySFX::OnWake() {
  IndexNames();
  if (const auto manager = AudioManager::Instance()) audioObject_ = manager->AddIndiAudioObject(*object());
}

void PlaySFX::OnTeardown() {
  if (AudioManager::Exists()) AudioManager::Instance()->RemoveIndiAudioObject(*object());
}

void PlaySFX::SetSfxSetups(List<PlaySFXSetup> setups) {
  sfxSetups = std::move(setups);
  IndexNames();
}

void PlaySFX::IndexNames() {
  // Positions match those in sfxSetups. A setup that is added or renamed in place is not found
  // under its new name until this runs again.
  sfxNameToIndexList_ = sfxSetups.Select([](const PlaySFXSetup& setup) { return setup.name; });
}

PlaySFXSetup* PlaySFX::GetSetup(const std::string& sfxName) {
  const int index = SFXNameToIndex(sfxName);
  return index >= 0 ? &sfxSetups[index] : nullptr;
}

void PlaySFX::Play(const std::string& sfxName, bool ignoreSFXMissing) {
  if (const int index = SFXNameToIndex(sfxName); index >= 0) {
    Play(index);
  } else if (!ignoreSFXMissing) {
    Log::Error("sfx not found:{}", sfxName);
  }
}

bool PlaySFX::CheckCanPlay(int index) const {
  // Also turns away -1, the index of a name that no setup has.
  if (!sfxSetups.HasIndex(index) || sfxSetups[index].clips.empty()) return false;
  const PlaySFXSetup& setup = sfxSetups[index];
  return setup.cooldown <= 0 || AudioManager::Instance()->IsCoolDownEnded(setup.ConstraintId());
}

bool PlaySFX::BeginPlay(int index) {
  const Handle<AudioManager> manager = AudioManager::Instance();
  // The manager is tested first because CheckCanPlay uses it without asking.
  if (!manager || !CheckCanPlay(index)) return false;
  const PlaySFXSetup& setup = sfxSetups[index];
  // Counted by ConstraintId, so setups with the same constraintId share the limit. With a maxPlay
  // of 2 and two sounds playing, 2 >= 2 refuses a third.
  if (setup.maxPlay > 0 && manager->PlayingCount(setup.ConstraintId()) >= setup.maxPlay) return false;
  if (setup.replaceLast) StopLast();
  return true;
}

void PlaySFX::StartCooldown(const PlaySFXSetup& setup) const {
  if (setup.cooldown > 0) AudioManager::Instance()->StartCoolDownTimer(setup.ConstraintId(), setup.cooldown);
}

void PlaySFX::Play(int index, Vec3 pos) {
  if (!BeginPlay(index)) return;
  const PlaySFXSetup& setup = sfxSetups[index];
  const Handle<AudioManager> manager = AudioManager::Instance();
  const Ref<AudioClip> clip = setup.RandomClip();
  const float volume = GetVolume(setup);
  // This is the constraint id, which may differ from the setup's own name.
  LastPlayedName = setup.ConstraintId();
  if (!setup.is3D) {
    lastClip_ = clip;
    playId_ = manager->PlaySFX(clip, setup.loop, volume, setup.mixerGroup, LastPlayedName);
  } else if (!setup.followObject) {
    lastClip_ = clip;
    playId_ = manager->PlaySFX3D(clip, pos, setup.loop, LastPlayedName, volume, setup.mixerGroup)->playId;
  } else if (audioObject_) {
    manager->PlaySFX3D(LastPlayedName, clip, audioObject_, setup.loop, volume, setup.mixerGroup);
  }
  StartCooldown(setup);
  if (setup.duration <= 0) return;
  // Otherwise the timer of an earlier play would cut this one short: with a duration of 5, plays
  // at 0 and 3 seconds should end at 8, not at 5.
  delayedStop_.Stop();
  delayedStop_ = CallLater(setup.duration, {this, &PlaySFX::StopLast});
}

void PlaySFX::StopLast() {
  if (const Handle<AudioManager> manager = AudioManager::Instance()) {
    if (playId_ != -1) {
      manager->StopSFX(playId_, lastClip_);
    } else if (!LastPlayedName.empty() && audioObject_) {
      manager->StopSFX(*audioObject_);
    }
  }
  // With the name and the id both cleared, a second call stops nothing until something has played
  // again.
  LastPlayedName.clear();
  playId_ = -1;
  if (destroyOnStop) Destroy(object());
}

void PlaySFX::ListenToAnimationEvents(Handle<SceneObject> model, bool listen) {
  const auto handler = model ? model->GetComponentInChildren<AnimationEventActionHandler>() : nullptr;
  if (!handler) return;
  // Removed even when listening starts, so repeated calls leave a single listener.
  handler->RemoveListener("PlayAnimSFX", {this, &PlaySFX::OnPlayAnimSFX});
  if (listen) handler->AddListener("PlayAnimSFX", {this, &PlaySFX::OnPlayAnimSFX});
}

void PlaySFX::OnPlayAnimSFX(const AnimationEventAction& action) {
  // The event's text names the sound, or the clip's name if there is no text. A player that does
  // not own the events passes over names it lacks without an error.
  Play(action.stringParameter.empty() ? action.clipName : action.stringParameter, !ownsAnimationEvents());
}

void PlaySFX::StopAndDestroyDelayed(float delay) {
  // Drops the wait of an earlier call, so the newest delay counts.
  StopAllRoutines();
  StartRoutine(StopAndDestroyAfter(delay));
}

Routine PlaySFX::StopAndDestroyAfter(float delay) {
  co_await WaitSeconds(delay);
  // Set before StopLast, which reads it to decide whether to destroy the object.
  destroyOnStop = true;
  StopLast();
}

}  // namespace tide
