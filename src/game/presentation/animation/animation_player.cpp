/*
 * Starts the first clip of the list and starts it again on each frame that finds the player
 * stopped, so even a clip without looping repeats.
 */
#include "game/presentation/animation/animation_player.h"

#include "engine/anim/clip_player.h"

namespace tide {

REFLECT(AnimationPlayer) { FIELD(playList); }

void AnimationPlayer::OnFirstFrame() {
  animation_ = GetComponent<ClipPlayer>();
  if (playList.empty()) playList = animation_->states().Select([](const auto& state) { return state->name(); });
  if (!playList.empty()) animation_->Play(playList[0]);
}

void AnimationPlayer::OnFrame() {
  if (animation_ && !playList.empty() && !animation_->isPlaying()) animation_->Play(playList[0]);
}

}  // namespace tide
