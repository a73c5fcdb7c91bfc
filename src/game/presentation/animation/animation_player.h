#pragma once

#include "engine/scene/component.h"

namespace tide {

class ClipPlayer;

/// Plays the first clip of its list again whenever the model's clips have stopped.
class AnimationPlayer : public Component {
  REFLECTED(AnimationPlayer, Component)

 public:
  /// If empty, it is filled with all the model's clips.
  List<std::string> playList;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<ClipPlayer> animation_;
};

}  // namespace tide
