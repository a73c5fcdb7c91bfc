#pragma once

#include "engine/scene/component.h"
#include "game/presentation/audio/play_sfx_setup.h"

namespace tide {

class AudioObject;
struct AnimationEventAction;

/// The sounds of an object, played by name or index through the `AudioManager`.
class PlaySFX : public Component {
  REFLECTED(PlaySFX, Component)

 public:
  void Play(const std::string& sfxName, bool ignoreSFXMissing = false);
  virtual void Play(int index) { Play(index, position()); }
  virtual void Play(int index, Vec3 pos);
  virtual void StopLast();
  /// After `delay` seconds, stops the last play and destroys the object.
  void StopAndDestroyDelayed(float delay);
  virtual float GetVolume(const PlaySFXSetup&) const { return 1; }
  void TestPlay() { Play(testPlayIndex); }

  const List<PlaySFXSetup>& SfxSetups() const { return sfxSetups; }
  void SetSfxSetups(List<PlaySFXSetup> setups);
  PlaySFXSetup& GetSetup(int index) { return sfxSetups[index]; }
  /// None, and -1, for a name that no setup has.
  PlaySFXSetup* GetSetup(const std::string& sfxName);
  int SFXNameToIndex(const std::string& sfxName) const { return sfxNameToIndexList_.IndexOf(sfxName); }

  const Ref<AudioObject>& audioObject() const { return audioObject_; }
  int PlayId() const { return playId_; }
  const Ref<AudioClip>& LastPlayedClip() const { return lastClip_; }

  int testPlayIndex = 0;
  List<PlaySFXSetup> sfxSetups;
  bool destroyOnStop = false;
  std::string LastPlayedName;

 protected:
  void OnWake() override;
  void OnTeardown() override;

  bool CheckCanPlay(int index) const;
  /// Checks the cooldown and the play limit, and makes room if the setup replaces the last play.
  bool BeginPlay(int index);
  void StartCooldown(const PlaySFXSetup& setup) const;
  /// Starts or ends playing the sounds that the "PlayAnimSFX" events of the clips below `model` name.
  void ListenToAnimationEvents(Handle<SceneObject> model, bool listen);
  /// Whether it is an error if such an event names a sound that this player lacks.
  virtual bool ownsAnimationEvents() const { return true; }

  int playId_ = -1;
  Ref<AudioClip> lastClip_;

 private:
  void PlayByName(const std::string& sfxName) { Play(sfxName); }
  void IndexNames();
  void OnPlayAnimSFX(const AnimationEventAction& action);
  Routine StopAndDestroyAfter(float delay);

  Ref<AudioObject> audioObject_;
  List<std::string> sfxNameToIndexList_;
  RoutineHandle delayedStop_;
};

}  // namespace tide
