#pragma once

#include "engine/anim/animated_model.h"

namespace tide {

/// Which other clips a play ends.
ENUM(PlayMode, StopSameLayer = 0, StopAll = 4);
/// When a queued clip starts.
ENUM(QueueMode, CompleteOthers, PlayNow);

/// Plays and cross-fades named clips on a model. A model on which nothing plays keeps its last pose.
class ClipPlayer : public AnimatedModel {
  REFLECTED(ClipPlayer, AnimatedModel)

 public:
  /// False for a clip that the model lacks. A clip that is playing already is not rewound.
  bool Play(std::string_view clipName, PlayMode mode = PlayMode::StopSameLayer);
  bool CrossFade(std::string_view clipName, float fadeTime = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  /// The same for one of this model's states, as `GetState` gives it, so that a caller who has it need not look
  /// for it again.
  void CrossFade(AnimationState& state, float fadeTime, PlayMode mode);
  /// Fades to a fresh copy of the clip's state, so that a clip can fade into itself. None for a missing clip.
  Ref<AnimationState> CrossFadeQueued(std::string_view clipName, float fadeTime = 0.3f,
                                      QueueMode queue = QueueMode::CompleteOthers,
                                      PlayMode mode = PlayMode::StopSameLayer);
  Ref<AnimationState> CrossFadeQueued(const AnimationState& state, float fadeTime, QueueMode queue, PlayMode mode);
  /// These stop and rewind, copies and queued clips included.
  void Stop();
  void Stop(std::string_view clipName);

  bool isPlaying() const;
  bool IsPlaying(std::string_view clipName) const;

  void CheckContent(ContentCheck& check) const override;

 private:
  struct Queued {
    Ref<AnimationState> state;
    float fadeTime = 0;
    PlayMode mode = PlayMode::StopSameLayer;
  };

  // Read every frame, so it leads the player's own fields, where the model's frame fetches it ahead.
  List<Queued> queue_;

 public:
  /// Played whenever the player is enabled while nothing plays.
  std::string defaultClip;

 protected:
  void OnEnable() override;
  void BeforeAdvance() override;

 private:
  void PlayByName(const std::string& clipName) { Play(clipName); }
  void FadeIn(AnimationState& state, float fadeTime, PlayMode mode);
};

}  // namespace tide
