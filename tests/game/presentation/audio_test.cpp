/*
 * Checks effects, music, mixer fades and scene changes against a real AudioManager made from its
 * template. Players are spawned with a setup and ask the manager for a source; the tests then look
 * at that source, the play counts by name and the mixer values. Effects and music have separate
 * sources, and a source can pass from one player to another, so several tests check that a late
 * stop or timer leaves the new user alone.
 */
#include "game/core/scenes/scene_loading_manager.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/fade_mixer_group.h"
#include "game/presentation/audio/global_bgm.h"
#include "support/game_test.h"

namespace tide {
namespace {

class Sound : public GameTest {
 protected:
  Sound() { RunFrames(); }

  template <class T = PlaySFX>
  Handle<T> Player(PlaySFXSetup setup) {
    if (setup.clips.empty()) setup.clips = {second};
    const Handle<T> player = Spawn<T>();
    player->SetSfxSetups({setup});
    return player;
  }
  static PlaySFXSetup Named(const std::string& name) {
    PlaySFXSetup setup;
    setup.name = name;
    return setup;
  }
  template <class T = PlayBGM>
  Handle<T> Music(const Ref<AudioClip>& clip) {
    PlaySFXSetup setup = Named("Music");
    setup.clips = {clip};
    setup.loop = true;
    const Handle<T> player = Player<T>(setup);
    player->Play(0);
    return player;
  }
  void ChangeScene() {
    SceneLoadingManager::Instance()->LoadScene("empty");
    const Handle<Scene> old = Scenes::active();
    // The handle turns empty once the old scene is destroyed, which marks the end of the change.
    ASSERT_TRUE(AdvanceUntil([&] { return !old; }));
    RunFrames(3);
  }
  Ref<AudioObject> MusicSource(int id) const { return audio->GetBGMAudioObject(id); }

  Handle<AudioManager> audio = Instantiate(Assets::LoadTemplate<AudioManager>("audio/AudioManager"));
  Ref<AudioClip> second = Assets::Load<AudioClip>("motion/second");
  Ref<AudioClip> hum = Assets::Load<AudioClip>("motion/hum");
};

TEST_F(Sound, TheEffectPoolGrowsToItsCapacityThenReusesTheFirstSourceAndReleasesItsName) {
  for (int i = 0; i < 20; ++i) EXPECT_EQ(audio->PlaySFX(second, false, 1, nullptr, i == 0 ? "first" : "rest"), i);
  // The 20 sources have indices 0 to 19, so the next play takes source 0 and the name "first"
  // loses its count.
  EXPECT_EQ(audio->PlaySFX(second, false, 1, nullptr, "late"), 0);
  EXPECT_EQ(audio->sfxAudioObjects().count(), 20);
  EXPECT_FALSE(audio->IsSfxPlaying("first"));
  EXPECT_EQ(audio->PlayingCount("late"), 1);
  EXPECT_EQ(audio->PlayingCount("rest"), 19);
  Advance(1.1);
  EXPECT_FALSE(audio->IsSfxPlaying("late") || audio->IsSfxPlaying("rest"));
  EXPECT_EQ(audio->PlayUISound(GeneralUISoundsEnum::Counting), 0);
  EXPECT_EQ(audio->PlayUISound(GeneralUISoundsEnum::None), -1);
}

TEST_F(Sound, AStoppedPlayLeavesNoTimerBehindToCutOrUncountALaterOne) {
  // Stopped at once, but the clip's own end would still fall within the 1.2 seconds that follow. A
  // timer left over from it would stop or uncount the plays started after 0.5 seconds.
  audio->StopSFX(audio->PlaySFX(second, false, 1, nullptr, "name"));
  Advance(0.5);
  const int looping = audio->PlaySFX(second, true, 1, nullptr, "name");
  audio->PlaySFX(second, false, 1, nullptr, "name");
  Advance(0.7);
  EXPECT_TRUE(audio->sfxAudioObjects()[looping]->isPlaying());
  EXPECT_EQ(audio->PlayingCount("name"), 1);
}

TEST_F(Sound, AVolumeOfZeroPausesMusicAndStopsEffects) {
  const Ref<AudioObject> music = MusicSource(audio->PlayBGM(hum));
  audio->PlaySFX(second, false, 1, nullptr, "name");
  audio->SetBGMVolume(0);
  audio->SetSFXVolume(0);
  EXPECT_FALSE(music->isPlaying() || audio->IsSfxPlaying("name"));
  EXPECT_EQ(audio->defaultPlaySFXMixerGroup->gain(), 0);
  audio->SetBGMVolume(0.1f);
  // The same source plays again without a new PlayBGM call: music was paused, not stopped.
  EXPECT_TRUE(music->isPlaying());
  // The mixer works in decibels: 20 * log10(0.1) = -20.
  EXPECT_NEAR(audio->audioMixer->GetFloat("BGMVol"), -20, 0.001f);
}

TEST_F(Sound, ChangingMusicFadesOutThenIn) {
  audio->PauseAllBGM();
  audio->ChangeBGM(0, hum, 1, true);
  EXPECT_EQ(MusicSource(0)->Volume(), 1) << "with no music yet it simply plays";
  audio->ChangeBGM(0, second, 1, true);
  Advance(0.5);
  // Halfway through the one-second fade-out the old clip is still in place. The new clip needs a
  // second more to fade in, so after 2.2 seconds both fades are over.
  EXPECT_NEAR(MusicSource(0)->Volume(), 0.5f, 0.05f);
  EXPECT_EQ(MusicSource(0)->Clip(), hum);
  Advance(1.7);
  EXPECT_EQ(MusicSource(0)->Clip(), second);
  EXPECT_EQ(MusicSource(0)->Volume(), 1);
}

TEST_F(Sound, LimitsAndCooldownsAreSharedByConstraintId) {
  PlaySFXSetup setup = Named("Chop");
  setup.constraintId = "Work";
  setup.cooldown = 2;
  const Handle<PlaySFX> first = Player(setup);
  setup.name = "Mine";
  const Handle<PlaySFX> other = Player(setup);

  first->Play("Chop");
  Advance(1.5);
  other->Play("Mine");
  // The first player started the shared cooldown of 2 seconds, and 1.5 have passed. At 2.1 the
  // same call succeeds.
  EXPECT_FALSE(other->audioObject()->isPlaying());
  Advance(0.6);
  other->Play("Mine");
  EXPECT_TRUE(other->audioObject()->isPlaying());

  // Takes the cooldown out of the way, so what blocks the next play is the limit used up by the
  // other player.
  audio->RemoveCoolDownTimer("Work");
  first->Play("Chop");
  EXPECT_FALSE(first->audioObject()->isPlaying());
  DestroyNow(other->object());
  first->Play("Chop");
  EXPECT_TRUE(first->audioObject()->isPlaying()) << "a destroyed player gives its count back";

  // With true as the second argument an unknown name is passed over without an error; the next
  // call logs one.
  first->Play("Saw", true);
  first->Play("Drill");
  ExpectError("sfx not found:Drill");
}

TEST_F(Sound, ADurationStartsOverWithEachPlayAndThenRemovesAOneOffPlayer) {
  PlaySFXSetup setup = Named("Alarm");
  setup.is3D = false;
  setup.loop = true;
  setup.duration = 2;
  const Handle<PlaySFX> player = Player(setup);
  player->destroyOnStop = true;
  player->Play(-1);
  player->Play(0);
  Advance(1.5);
  player->Play(0);
  // Held separately, because the player itself is destroyed before the last check.
  const Ref<AudioObject> source = audio->sfxAudioObjects()[player->PlayId()];
  Advance(1.5);
  // Three seconds after the first play, the replay at 1.5 has moved the end to 3.5, so the source
  // still sounds. At 3.6 both source and player are done.
  EXPECT_TRUE(source->isPlaying());
  Advance(0.6);
  EXPECT_FALSE(source->isPlaying() || player);
}

TEST_F(Sound, MusicFadesThroughTheMixerAndALateStopSparesMusicThatTookItsSource) {
  const Handle<PlayBGM> old = Music(hum);
  EXPECT_EQ(MusicSource(0)->source->outputGroup, audio->FadeInMixerGroup());
  Advance(0.6);
  EXPECT_EQ(MusicSource(0)->source->outputGroup, audio->DefaultPlayBGMMixerGroup());

  const Handle<PlayBGM> other = Music(second);
  Music(hum);
  // The newest music now uses source 0, which the old player had before, so fading out the old
  // player must not touch it. The delayed stop removes that player and likewise leaves the source
  // running.
  old->FadeOutBGM();
  EXPECT_NE(MusicSource(0)->source->outputGroup, audio->FadeOutMixerGroup());
  other->FadeOutBGM();
  old->StopAndDestroyDelayed(1);
  Advance(3.2);
  EXPECT_FALSE(old);
  EXPECT_TRUE(MusicSource(0)->isPlaying());
  EXPECT_FALSE(MusicSource(1)->inUse);
}

TEST_F(Sound, AMixerFadeEndsExactlyOnItsTarget) {
  Spawn<Component>()->StartRoutine(FadeMixerGroup::StartFade(audio->audioMixer, "FadeOutBGMVol", 0.5f, 1, 0));
  Advance(1);
  // Silence is -80 decibels, as the logarithm of 0 has no finite value. The check is exact, so the
  // fade must set its target at the end and not stop at the last step.
  EXPECT_EQ(audio->audioMixer->GetFloat("FadeOutBGMVol"), -80);
}

TEST_F(Sound, MusicWhoseClipFailedToLoadPlaysNothingAndTakesNoSource) {
  const Handle<PlayBGM> missing = Music(nullptr);
  EXPECT_FALSE(missing->HasRunningPlay() || MusicSource(0)->inUse);
  EXPECT_EQ(missing->PlayId(), -1);
  Music(hum);
  // The player never had a source, so its stop must not reach source 0, which the other music has
  // taken since.
  missing->StopLast();
  EXPECT_TRUE(MusicSource(0)->isPlaying());
}

TEST_F(Sound, ASceneChangeEndsAllButTheLoadingMusicAndLeavesNothingMute) {
  const Handle<GlobalBGM> loading = Music<GlobalBGM>(hum);
  loading->HandleEnterLoading();
  EXPECT_FALSE(MusicSource(1)->inUse) << "it does not start twice";
  Music(second);
  audio->PlaySFX(second, false, 1, nullptr, "name");
  // Far longer than the scene change takes, so it can be over afterwards just because the change
  // cleared it.
  audio->StartCoolDownTimer("name", 100);

  ChangeScene();
  EXPECT_TRUE(loading && MusicSource(0)->isPlaying());
  EXPECT_FALSE(MusicSource(1)->inUse || audio->IsSfxPlaying("name"));
  EXPECT_TRUE(audio->IsCoolDownEnded("name"));
}

}  // namespace
}  // namespace tide
