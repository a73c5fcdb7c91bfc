/*
 * Runs tweens on simulated time and checks where the animated object stands and which callbacks
 * came in which order. The fixture holds one object, `box`, and a list of notes that callbacks add
 * to. Tests start a tween or a sequence, advance the clock or jump with Goto or Complete, and
 * compare. Tweens that are killed, fail or lose their object on the way must end without
 * disturbing the rest.
 */
#include "engine/tween/tween_animation.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class TweenTest : public RuntimeTest {
 protected:
  // The linear ease lets the expected x values be worked out by plain proportion.
  Tween MoveX(float end, float duration) { return Tweens::LocalMoveAxis(box, 0, end, duration).SetEase(Ease::Linear); }
  float x() const { return box->localPosition().x; }
  // The text is copied into the action, as the parameter is gone by the time the action runs.
  Action<> Note(std::string text) {
    return {this, [this, text] { notes.Add(text); }};
  }

  Handle<SceneObject> box = SceneObject::Create("Box");
  List<std::string> notes;
};

TEST_F(TweenTest, EasesKeepTheirShape) {
  // Progress after a quarter of the time: OutQuad gives 1 - 0.75 * 0.75 = 0.4375 and InOutQuad 2 *
  // 0.25 * 0.25 = 0.125. InBack is below zero because it first pulls back.
  const std::pair<Ease, float> atAQuarter[] = {{Ease::Linear, 0.25f},     {Ease::OutQuad, 0.4375f},
                                               {Ease::InOutQuad, 0.125f}, {Ease::OutSine, 0.38268f},
                                               {Ease::InQuint, 0.00098f}, {Ease::InBack, -0.06414f}};
  for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-4) << GetName(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayUnlessGivenOne) {
  const Tween tween = MoveX(20, 1).SetDelay(1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Advance(0.5);
  // Falls within the delay, so the tween starts from 10 and not from 0. At 1.5 s it is half way
  // from 10 to 20, at 15.
  box->SetLocalPosition({10, 0, 0});
  Advance(1);
  EXPECT_NEAR(x(), 15, 0.2);
  Advance(0.6);
  EXPECT_EQ(x(), 20);
  EXPECT_THAT(notes, ElementsAre("complete", "kill"));
  EXPECT_FALSE(tween);
  // The tween has ended, and calls through its old handle must pass quietly.
  tween.Kill(true);
  tween.Restart();

  // A start given by From is applied at once, without waiting for the delay.
  MoveX(0, 1).From(-4).SetDelay(5);
  EXPECT_EQ(x(), -4);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
  Time::SetScale(0);
  const Tween scaled = MoveX(1, 0.1f);
  // Counts for tweens made from here on, so `scaled` stays on game time and stands still.
  Tweens::SetDefaultUnscaled(true);
  const Tween unscaled = Tweens::Scale(box, 2, 0.1f);
  Advance(0.2);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_FALSE(unscaled);
  EXPECT_EQ(box->localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, TheGlobalScaleSpeedsUpEvenUnscaledTweensAndAKilledCallNeverComes) {
  Time::SetScale(0);
  Tweens::SetTimeScale(2);
  // Delayed calls come even with game time stopped, and the global scale of 2 halves the wait to
  // 0.25 s. At 0.2 s neither has come, so `restore` can still be killed; at 0.3 s the other one
  // has.
  const Tween restore = Tweens::DelayedCall(0.5f, Note("restored"));
  Tweens::DelayedCall(0.5f, Note("shown"));
  MoveX(10, 1).SetUnscaled();
  Advance(0.2);
  restore.Kill();
  Advance(0.1);
  EXPECT_THAT(notes, ElementsAre("shown"));
  // Makes 0.6 s in all, which counts double as 1.2 s and so passes the 1 s of the move.
  Advance(0.3);
  EXPECT_EQ(x(), 10);
  EXPECT_THAT(notes, ElementsAre("shown"));
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  for (const auto& [type, expected] : {std::pair(LoopType::Restart, 2.5f), std::pair(LoopType::Yoyo, 7.5f)}) {
    const Tween tween = MoveX(10, 1).From(0).SetLoops(-1, type);
    // A quarter into the fourth loop. Restart gives 2.5; Yoyo runs each second loop backwards, the
    // fourth among them, and gives 10 - 2.5 = 7.5.
    tween.Goto(3.25f);
    EXPECT_FLOAT_EQ(x(), expected);
    // An endless tween has no end to jump to, so completing it leaves x where it is.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(x(), expected);
  }
}

TEST_F(TweenTest, ASequenceRunsEveryStepOfEveryLoopInOrderEvenInOneJump) {
  const TweenSequence inner = Tweens::Sequence().AppendInterval(0.1f).AppendCallback(Note("inner"));
  const TweenSequence sequence = Tweens::Sequence()
                                     .AppendCallback(Note("first"))
                                     .Append(MoveX(4, 0.3f).OnComplete(Note("moved")))
                                     .Join(Tweens::Scale(box, 3, 0.7f))
                                     .Append(inner)
                                     .Append(MoveX(1, 0.1f).SetRelative());
  sequence.SetLoops(2).OnComplete(Note("end"));
  // One loop takes 0.7 for the move and the longer scale beside it, 0.1 for `inner` and 0.1 for
  // the last move: 0.9, and twice that is 1.8.
  EXPECT_FLOAT_EQ(sequence.duration(), 1.8f);
  Advance(0.15);
  EXPECT_NEAR(x(), 2, 0.01);
  sequence.Complete();
  // "first" was noted before the jump. The jump adds the rest of the first loop and all of the
  // second, and skips no callback.
  EXPECT_THAT(notes, ElementsAre("first", "moved", "inner", "first", "moved", "inner", "end"));
  // The relative move starts from the 4 that the first one reached, and adds 1.
  EXPECT_EQ(x(), 5);
  EXPECT_FALSE(inner);
}

TEST_F(TweenTest, RewindPutsBackTheStartAndTheDelay) {
  box->SetLocalPosition({1, 0, 0});
  // Without SetAutoKill(false) the finished sequence would be gone before Find and Rewind could
  // look it up by its id.
  Tweens::Sequence().Append(MoveX(2, 0.1f)).Append(MoveX(3, 0.1f)).SetDelay(0.5f).SetAutoKill(false).SetId("Door");
  Advance(1);
  EXPECT_TRUE(Tweens::Find("Door").front().IsComplete());
  Tweens::Rewind("Door");
  EXPECT_EQ(x(), 1);
  Tweens::Play("Door");
  // The delay of 0.5 s counts anew, so x is still 1 at 0.4 s. By 0.8 s the delay and both moves of
  // 0.1 s are over.
  Advance(0.4);
  EXPECT_EQ(x(), 1);
  Advance(0.4);
  EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
  TweenSequence sequence = Tweens::Sequence();
  // Kills the very sequence that is calling it and the move of the box, then makes 100 tweens
  // while the update is still under way.
  const Action<> takeOver(this, [&] {
    sequence.Kill();
    Tweens::Kill(box);
    for (int i = 0; i < 100; ++i) Tweens::DelayedCall(0, Note("new"));
  });
  sequence.AppendCallback(takeOver).AppendCallback(Note("never")).OnComplete(Note("never"));
  MoveX(1, 0).OnComplete(Note("never"));
  RunFrames();
  EXPECT_TRUE(notes.empty());
  // The new calls have no delay, yet they wait for the frame after the one they were made in.
  RunFrames();
  EXPECT_EQ(notes, List<std::string>(100, "new"));
}

TEST_F(TweenTest, AFaultyCallbackIsLoggedAndTheTweenEnds) {
  const Tween tween = MoveX(1, 0).OnComplete({this, [] { throw Error("slipped"); }});
  RunFrames();
  ExpectError("slipped");
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, DiesSilentlyWithWhatItAnimates) {
  const Tween tween = MoveX(1, 1).OnKill(Note("kill"));
  const Tween sequence = Tweens::Sequence().Append(MoveX(1, 1)).SetLoops(-1);
  DestroyNow(box);
  // With the box gone this must do nothing, and not even the kill callback may come.
  tween.Complete();
  RunFrames();
  EXPECT_FALSE(tween || sequence);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, RotationsPunchesAndPaths) {
  // The default mode takes the short way: 350 is 10 degrees back from 0, so half way is 355.
  // Beyond360 takes the angle as written, and half of 400 is 200.
  Tweens::Rotate(box, {0, 350, 0}, 1).SetEase(Ease::Linear).Goto(0.5f);
  EXPECT_NEAR(box->eulerAngles().y, 355, 0.01);
  Tweens::Rotate(box, {0, 400, 0}, 1, RotateMode::Beyond360).From(Vec3::zero).SetEase(Ease::Linear).Goto(0.5f);
  EXPECT_NEAR(box->eulerAngles().y, 200, 0.01);

  const Tween punch = Tweens::PunchScale(box, Vec3::one, 1);
  // Here the punch adds its full strength, 1 + 1 = 2, and at its end the scale is exactly what it
  // was.
  punch.Goto(0.1f);
  EXPECT_THAT(box->localScale(), IsNear({2, 2, 2}));
  punch.Complete();
  EXPECT_EQ(box->localScale(), Vec3::one);

  const Tween path = Tweens::MoveAlong(box, {{5, 5, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
  // From the origin both legs are equally long, so half the time ends at the middle point.
  path.Goto(0.5f);
  EXPECT_THAT(box->position(), IsNear({5, 5, 0}));
  path.Complete();
  EXPECT_THAT(box->position(), IsNear({10, 0, 0}));
}

TEST_F(TweenTest, AuthoredTweensPlayCallBackAndDieWithTheirObject) {
  const Handle<SceneObject> lamp = Instantiate(Assets::LoadTemplate("tween/lamp"));
  const auto animations = lamp->GetComponents<TweenAnimation>();
  EXPECT_EQ(lamp->localScale(), Vec3::zero);
  Advance(0.6);
  EXPECT_EQ(lamp->localScale(), Vec3::one);
  EXPECT_FALSE(lamp->Find("Cover")->activeSelf());

  animations[1]->Complete();
  EXPECT_EQ(GetFieldValue(*animations[0], "delay").AsFloat(), 7);
  DestroyNow(lamp);
  RunFrames();
  // The id finds nothing any more, so the authored tweens went with the lamp.
  EXPECT_TRUE(Tweens::Find("Lamp").empty());
}

}  // namespace
}  // namespace tide
