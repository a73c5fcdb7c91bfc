/*
 * Keeps its music player alive across scenes and starts the first setup when loading begins,
 * unless music it started is still running.
 */
#include "game/presentation/audio/global_bgm.h"

#include "game/presentation/audio/audio_object.h"

namespace tide {

REFLECT(GlobalBGM) {}

Handle<GlobalBGM> GlobalBGM::instance() { return RunState<Handle<GlobalBGM>>(); }

void GlobalBGM::OnWake() {
  // Set before Super::OnWake, which already plays if playOnAwake is set.
  RunState<Handle<GlobalBGM>>() = this;
  Scenes::MakePersistent(object());
  Super::OnWake();
}

void GlobalBGM::Play(int index) {
  Super::Play(index);
  if (const Ref<AudioObject> ao = OwnSource(playId_)) ao->isGlobal = true;
}

void GlobalBGM::HandleEnterLoading() {
  if (!HasRunningPlay()) Play(0);
}

}  // namespace tide
