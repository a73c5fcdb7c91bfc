/*
 * Exposes the fields of a sound setup and picks a clip from a list.
 */
#include "game/presentation/audio/play_sfx_setup.h"

namespace tide {

REFLECT(PlaySFXSetup) {
  FIELD(name);
  FIELD(constraintId);
  FIELD(clips);
  FIELD(is3D);
  FIELD(followObject);
  FIELD(loop);
  FIELD(replaceLast);
  FIELD(cooldown);
  FIELD(maxPlay);
  FIELD(duration);
  FIELD(mixerGroup);
}

Ref<AudioClip> PickRandomClip(const List<Ref<AudioClip>>& clips) {
  // With no clip or just one, the index is 0 and no random number is drawn; an empty list then
  // gives none.
  return clips.ElementAtSafe(clips.count() > 1 ? Random::Range(0, clips.count()) : 0);
}

}  // namespace tide
