#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tide {

class AudioObject;

/// Plays one of its clips where it stands, each time it is enabled.
class Play3DSound : public Component {
  REFLECTED(Play3DSound, Component)

 public:
  List<Ref<AudioClip>> clips;
  Ref<AudioClip> playingClip;
  std::string playingClipName;
  Ref<AudioObject> audioObject;

 protected:
  void OnEnable() override;
};

/// Registers a clip with the `AudioManager` under the clip's own name.
class AMPreloadAudioClip : public Component {
  REFLECTED(AMPreloadAudioClip, Component)

 public:
  Ref<AudioClip> audioClip;

 protected:
  void OnFirstFrame() override;
};

/// Plays a registered clip where it stands, each time it is enabled.
class AMPlayPreloadedSound : public Component {
  REFLECTED(AMPlayPreloadedSound, Component)

 public:
  std::string sfxName;

 protected:
  void OnEnable() override;
};

}  // namespace tide
