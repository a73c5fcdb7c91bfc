#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace tide {

/// One of `clips` at random; none if there are none.
Ref<AudioClip> PickRandomClip(const List<Ref<AudioClip>>& clips);

/// One named sound and the rules by which it plays.
struct PlaySFXSetup {
  REFLECTED_STRUCT(PlaySFXSetup)

  /// The name under which plays are counted and cooled down.
  const std::string& ConstraintId() const { return constraintId.empty() ? name : constraintId; }
  Ref<AudioClip> RandomClip() const { return PickRandomClip(clips); }

  std::string name;
  std::string constraintId;
  List<Ref<AudioClip>> clips;
  bool is3D = true;
  /// A 3D sound moves with the object rather than staying where it began.
  bool followObject = true;
  bool loop = false;
  bool replaceLast = false;
  float cooldown = 0;
  /// 0 or less is no limit.
  int maxPlay = 1;
  /// If above 0, the play is stopped after this many seconds.
  float duration = -1;
  Ref<AudioMixerGroup> mixerGroup;
};

}  // namespace tide
