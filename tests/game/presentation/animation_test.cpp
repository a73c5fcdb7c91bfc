/*
 * Checks the clip helpers, the start of the first clip and the mapping of progress to animation
 * time, by advancing the clock and reading poses, state times and parameters.
 */
#include "engine/anim/animator.h"
#include "game/presentation/animation/animation_extras.h"
#include "game/presentation/animation/animation_player.h"
#include "game/presentation/animation/animator_normalized_time_control.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

class AnimationHelpers : public RuntimeTest {
 protected:
  Handle<ClipPlayer> player = Instantiate(Assets::LoadTemplate<ClipPlayer>("motion/rig"));
};

TEST_F(AnimationHelpers, AClipReportsItsEndWhetherOrNotTheGameIsPausedAndALoopNever) {
  for (float scale : {1.0f, 0.0f}) {
    // At scale 0 the game stands still, yet the clip must move and end at the same moments, so it
    // runs on unscaled time.
    Time::SetScale(scale);
    int ends = 0;
    player->StartRoutine(AnimationExtras::Play(player, "slide", {this, [&] { ++ends; }}));
    Advance(0.5);
    EXPECT_THAT(player->object()->Find("Arm")->localPosition(), IsNear({3, 0, 0}, 0.1f));
    EXPECT_EQ(ends, 0);
    Advance(0.6);
    EXPECT_EQ(ends, 1);

    player->StartRoutine(AnimationExtras::CrossFade(player, "lift", 0.2f, {this, [&] { ++ends; }}));
    Advance(3);
    // The count stays at 1 from the first clip, because the looping clip never calls back.
    EXPECT_EQ(ends, 1);
    player->StopAllRoutines();
  }
}

TEST_F(AnimationHelpers, ThePlayerStartsItsFirstClipOver) {
  player->object()->AddComponent<AnimationPlayer>();
  Advance(1.5);
  // After 1.5 seconds the state is at 0.5, so the clip has begun again after one second.
  EXPECT_NEAR(player->GetState("slide")->time, 0.5f, 0.05f);
}

TEST_F(AnimationHelpers, ProgressIsCutOffAtBothEnds) {
  const auto control = Spawn<AnimatorNormalizedTimeControl>();
  control->targetAnimator = Spawn<Animator>();
  control->StartCutOff = control->EndCutOff = 0.2f;
  control->setZereAtEnd = true;
  // The cut-offs leave 0.2 to 0.8: progress 0.35 gives (0.35 - 0.2) / 0.6 = 0.25, and 0.9 is held
  // at 1. Full progress returns to 0 because of setZereAtEnd.
  for (auto [progress, value] : {std::pair(0.2f, 0.0f), {0.35f, 0.25f}, {0.9f, 1.0f}, {1.0f, 0.0f}}) {
    control->Interp(progress);
    EXPECT_NEAR(control->targetAnimator->GetFloat("normalizedTime"), value, 0.0001f) << progress;
  }
}

}  // namespace
}  // namespace tide
