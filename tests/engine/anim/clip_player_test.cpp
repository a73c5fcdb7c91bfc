/*
 * Checks clip playback by running frames on a rig and reading where its parts stand. Sixty frames
 * make a second, and most positions follow from two clips: slide takes the arm's x from 1 to 5 in
 * one second, while lift holds the arm at {1, 2, 0} and raises the leg. States are changed through
 * the player or by hand, and the frames run afterwards turn their times, weights and layers into
 * one pose. Events travel the other way, from a clip to a listener component on the same rig.
 */
#include "engine/anim/clip_player.h"

#include "engine/anim/animator.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

// Clip events name their method as text, so the method must be registered by reflection below to
// be found.
class ClipListener : public Component {
  REFLECTED(ClipListener, Component)

 public:
  void OnEventTriggered(const std::string& text) { heard.Add(text); }
  List<std::string> heard;
};
REFLECT(ClipListener) { METHOD(OnEventTriggered); }

class Clips : public RuntimeTest {
 protected:
  // Must stay the first member: player and listener are initialised from it, in order of
  // declaration.
  Handle<SceneObject> rig = Instantiate(Assets::LoadTemplate("motion/rig"));
  Handle<ClipPlayer> player = rig->GetComponent<ClipPlayer>();
  Handle<ClipListener> listener = rig->AddComponent<ClipListener>();

  Vec3 Arm() const { return rig->Find("Arm")->localPosition(); }
  Vec3 Leg() const { return rig->Find("Leg")->localPosition(); }
};

TEST_F(Clips, AClipMovesPartsFromTheirRestAndEndsByItsWrapMode) {
  EXPECT_FALSE(player->Play("missing"));
  const Ref<AnimationState> slide = player->GetState("slide");
  player->Play("slide");
  RunFrames(30);
  EXPECT_THAT(Arm(), IsNear({3, 0, 0}));
  // Two frames past the full second, so that rounding cannot leave the clip just short of its end.
  // A clip that ends by itself is rewound and disabled, but its last pose is not undone.
  RunFrames(32);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(slide->time, 0);
  EXPECT_THAT(Arm(), IsNear({5, 0, 0})) << "the last pose stays";

  // Ninety frames are 1.5 rounds. ClampForever holds x at 5, while Loop is halfway through its
  // second round, at 1 + 4 * 0.5 = 3. In both modes the time counts on past 1.
  for (auto [mode, x] : {std::pair(WrapMode::ClampForever, 5.0f), std::pair(WrapMode::Loop, 3.0f)}) {
    player->Stop();
    slide->wrapMode = mode;
    player->Play("slide");
    RunFrames(90);
    EXPECT_TRUE(player->IsPlaying("slide"));
    EXPECT_NEAR(slide->normalizedTime(), 1.5f, 0.001f);
    EXPECT_THAT(Arm(), IsNear({x, 0, 0}));
  }
}

TEST_F(Clips, AStateEnabledByHandPlaysAndOneStoppedByHandRestsUntilEnabledAgain) {
  // The model already plays another clip, so it has gathered what it plays before either hand steps in.
  player->Play("lift");
  RunFrames(10);
  const Ref<AnimationState> slide = player->GetState("slide");
  slide->layer = 1;
  // The second round shows that a stopped state can come back, starting from time 0 again.
  for (int round = 0; round < 2; ++round) {
    slide->Enable();
    slide->FadeTo(1, 0);
    RunFrames(30);
    EXPECT_NEAR(slide->time, 0.5f, 0.001f) << "round " << round;
    // The higher layer at full weight replaces the whole position: y is 0 from slide, not 2 from
    // lift.
    EXPECT_THAT(Arm(), IsNear({3, 0, 0})) << "round " << round;
    slide->Stop();
    RunFrames(10);
    EXPECT_EQ(slide->time, 0);
    EXPECT_THAT(Arm(), IsNear({1, 2, 0})) << "the clip below takes the arm back";
  }
}

TEST_F(Clips, AClipPlayedStopsWhatWasEnabledByHandInTheSameFrameOnItsLayerOrOnAll) {
  for (auto [layer, mode, stopped] :
       {std::tuple(0, PlayMode::StopSameLayer, true), std::tuple(1, PlayMode::StopSameLayer, false),
        std::tuple(1, PlayMode::StopAll, true)}) {
    player->Stop();
    player->Play("lift");
    RunFrames(10);
    const Ref<AnimationState> slide = player->GetState("slide");
    slide->layer = layer;
    slide->Enable();
    slide->FadeTo(1, 0);
    player->Play("lift", mode);
    // Read before any frame runs, because Play has to stop the other state at once and not at the
    // next update.
    EXPECT_EQ(slide->enabled(), !stopped) << "layer " << layer;
    RunFrames(30);
    EXPECT_EQ(player->IsPlaying("slide"), !stopped) << "layer " << layer;
    EXPECT_THAT(Arm(), IsNear(stopped ? Vec3{1, 2, 0} : Vec3{3, 0, 0})) << "layer " << layer;
  }
}

TEST_F(Clips, ACrossFadeBlendsThenStopsTheOldClipAndRestsWhatOnlyThatMoved) {
  player->Play("lift");
  player->CrossFade("slide", 0.5f);
  RunFrames(15);
  // Halfway through the fade, each clip weighs 0.5: x = 0.5 * 1 + 0.5 * 2 = 1.5, and y = 0.5 * 2 +
  // 0.5 * 0 = 1.
  EXPECT_THAT(Arm(), IsNear({1.5f, 1, 0}));
  RunFrames(16);
  EXPECT_FALSE(player->IsPlaying("lift"));
  EXPECT_THAT(Leg(), IsNear(Vec3::zero));
}

TEST_F(Clips, AQueuedCopyFadesInNowOrAsTheOthersEnd) {
  player->Play("slide");
  RunFrames(30);
  // The copy has its own time: after 15 frames it stands at 0.25 s, so x = 2, while the original
  // has faded out and been disabled.
  const Ref<AnimationState> copy = player->CrossFadeQueued("slide", 0.1f, QueueMode::PlayNow);
  RunFrames(15);
  EXPECT_FALSE(player->GetState("slide")->enabled());
  EXPECT_THAT(Arm(), IsNear({2, 0, 0}));

  // Without PlayNow the clip waits. After 30 more frames the copy is only at 0.75 s; another 20
  // take it past its end, and lift has begun.
  player->CrossFadeQueued("lift", 0.1f);
  RunFrames(30);
  EXPECT_FALSE(player->IsPlaying("lift"));
  RunFrames(20);
  EXPECT_TRUE(player->IsPlaying("lift"));
  EXPECT_FALSE(copy->enabled());
  EXPECT_EQ(player->states().count(), 4);
}

TEST_F(Clips, AHigherLayerOverridesOnlyItsMixingParts) {
  const Ref<AnimationState> lift = player->GetState("lift");
  lift->layer = 1;
  // Limits lift to the leg. Otherwise its higher layer would take the arm from slide too.
  lift->AddMixingPart(rig->Find("Leg"));
  player->Play("slide");
  player->Play("lift");
  RunFrames(15);
  EXPECT_THAT(Arm(), IsNear({2, 0, 0}));
  EXPECT_THAT(Leg(), IsNear({0, 2, 0}));
  player->Play("slide", PlayMode::StopAll);
  EXPECT_FALSE(lift->enabled());
}

TEST_F(Clips, EventsFireOnceInOrderAlsoAtTheVeryEndAndInEachRoundOfALoop) {
  player->GetState("slide")->AddEvent({0.1f, "OnEventTriggered", "added"});
  // At this speed one frame covers 100 / 60 = 1.67 s, more than the whole clip, so a single step
  // must deliver every event in order of time.
  player->GetState("slide")->speed = 100;
  player->Play("slide");
  RunFrames(5);
  EXPECT_THAT(listener->heard,
              ElementsAre("added", R"({"clipName":"slide","index":0})", R"({"clipName":"slide","index":1})"));

  listener->heard.clear();
  player->Play("lift");
  player->GetState("lift")->SetNormalizedTime(0.75f);
  Advance(2);
  EXPECT_EQ(listener->heard.count(), 2) << "the one that was skipped does not fire";
}

TEST_F(Clips, AnUnseenModelKeepsTimeAndEventsButMovesOnlyIfItMust) {
  // With a renderer that no camera sees, the model counts as unseen and its parts are left
  // unposed.
  rig->AddComponent<MeshRenderer>();
  player->Play("lift");
  Advance(0.6);
  EXPECT_EQ(listener->heard.count(), 1);
  EXPECT_THAT(Leg(), IsNear(Vec3::zero));
  player->cullingType = AnimationCullingType::AlwaysAnimate;
  RunFrames();
  EXPECT_THAT(Leg(), IsNear({0, 2, 0}));
}

TEST_F(Clips, BakedWavesMirrorsShiftsAndFieldsGiveWhatWasWritten) {
  player->Play("sway");
  RunFrames(30);
  EXPECT_THAT(Arm(), IsNear({2, 4, 0}));
  RunFrames(30);
  EXPECT_THAT(Leg(), IsNear({-1, 4, 0}));
  RunFrames(60);
  EXPECT_THAT(Arm(), IsNear({1, 3, 0})) << "a loop closes by itself";
  EXPECT_THAT(Leg(), IsNear({1, 2, 0}));

  player->Play("dim");
  RunFrames(15);
  const Handle<Light> light = rig->GetComponentInChildren<Light>();
  EXPECT_NEAR(light->intensity, 0.75f, 0.001f);
  EXPECT_EQ(light->color, (Color{0.5f, 1, 1, 1}));
}

TEST_F(Clips, AnAnimatorIsSpedUpOrScrubbedByAParameter) {
  const Handle<Animator> animator = rig->AddComponent<Animator>();
  // Switched off while its clips and parameter are set, so that it starts with both in place.
  animator->SetEnabled(false);
  animator->clips = player->clips;
  animator->speedParameter = "Speed";
  animator->SetEnabled(true);
  animator->SetFloat("Speed", 9999);
  RunFrames(3);
  EXPECT_THAT(Arm(), IsNear({5, 0, 0}));

  // With time standing still and no frame run, only SetFloat itself can move the arm: 1 + 4 * 0.25
  // = 2.
  Time::SetScale(0);
  animator->timeParameter = "progress";
  animator->SetFloat("progress", 0.25f);
  EXPECT_THAT(Arm(), IsNear({2, 0, 0}));
}

}  // namespace
}  // namespace tide
