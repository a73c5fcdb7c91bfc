/*
 * Checks sounds from their stored samples up to what a device would play. Playing starts a source
 * in a mixer group, and MixOf reads the gain and pan that the audio system gives it, so most
 * mixing needs no device. Clips are tested apart from that, for reading, releasing and encoding
 * their samples. The last test joins the two by recording the real output to a file and measuring
 * its peaks.
 */
#include <cstring>

#include "engine/audio/audio_system.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

class Audio : public RuntimeTest {
 protected:
  Handle<AudioSource> Playing(const std::string& clip, const std::string& group = "audio/effects") {
    const Handle<AudioSource> source = Spawn<AudioSource>();
    source->SetClip(Assets::Load<AudioClip>(clip));
    source->outputGroup = Assets::Load<AudioMixerGroup>(group);
    source->Play();
    return source;
  }
  // Runs a frame first, so that changes to the mixer, camera or source have reached the voice
  // before its mix is read.
  VoiceMix MixOf(Handle<AudioSource> source) {
    RunFrames();
    return RunState<AudioSystem>().MixOf(*source);
  }
  Ref<AudioMixer> mixer = Assets::Load<AudioMixer>("audio/mixer");
};

TEST_F(Audio, ASourceKeepsRealTimeWithoutADeviceAndStandsStillWhilePaused) {
  // Game time stands still, yet the sound must go on. The one-second clip has played 0.5 + 0.4 =
  // 0.9 s at the first check, as the pause of 2 s does not count, and is over at 1.1 s.
  Time::SetScale(0);
  const Handle<AudioSource> source = Playing("motion/second");
  Advance(0.5);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Advance(2);
  source->UnPause();
  Advance(0.4);
  EXPECT_TRUE(source->isPlaying());
  Advance(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, GroupsMultiplyAndAPlacedSoundFadesAwayFromTheMiddleOfTheView) {
  const Handle<AudioSource> source = Playing("motion/hum", "audio/fade_in");
  const float full = MixOf(source).gain;
  mixer->SetFloat("BGMVol", -20);
  // Volumes are in decibels: -20 gives a factor of 10^(-20 / 20) = 0.1.
  EXPECT_NEAR(MixOf(source).gain, full / 10, 0.0001f);
  mixer->SetFloat("BGMVol", 0);

  const Handle<Camera> camera = Spawn<Camera>();
  camera->object()->tag = "MainCamera";
  camera->object()->SetPosition({0, 60, -60});
  camera->object()->LookAt(Vec3::zero);
  source->spatialBlend = 1;
  // The camera is about 85 units away, yet the gain is full, since distance is measured from the
  // point looked at and not from the camera.
  EXPECT_FLOAT_EQ(MixOf(source).gain, full);
  source->object()->SetPosition({25, 0, 0});
  EXPECT_NEAR(MixOf(source).gain, full / 4, 0.001f);
  EXPECT_GT(MixOf(source).pan, 0.5f);
}

TEST_F(Audio, ANoteIsBakedAtItsPitch) {
  const Ref<AudioClip> clip = Assets::Load<AudioClip>("motion/second");
  int rises = 0;
  // Counts the rises through zero in half a second. 220 of them make a tone of 440 Hz; the
  // tolerance of 1 allows for a rise at either edge.
  for (int i = 1; i < AudioClip::kSampleRate / 2; ++i) rises += clip->samples()[i - 1] < 0 && clip->samples()[i] >= 0;
  EXPECT_NEAR(rises, 220, 1);
}

TEST_F(Audio, AStoredSoundReadsItsSamplesWhenAskedAndAgainOnceLetGoWhileOneMadeInCodeKeepsThem) {
  const Ref<AudioClip> stored = Assets::Load<AudioClip>("motion/second");
  // A copy and not a reference, because it is compared after the clip has let its own samples go.
  const std::vector<int16_t> first = stored->samples();
  ASSERT_FALSE(first.empty());
  EXPECT_FLOAT_EQ(stored->length(), static_cast<float>(first.size() / stored->channels) / AudioClip::kSampleRate);
  stored->ReleaseSamples();
  EXPECT_EQ(stored->samples(), first);

  const Ref<AudioClip> made = MakeRef<AudioClip>();
  made->LoadBytes(AudioClip::Encode({0.5f, -0.5f, 1, -1}, 2));
  made->ReleaseSamples();
  // Samples are scaled by 32767 and rounded, so 0.5 becomes 16384 and -1 becomes -32767. Four
  // samples in two channels make a length of two.
  EXPECT_EQ(made->samples(), (std::vector<int16_t>{16384, -16384, INT16_MAX, -INT16_MAX}));
  EXPECT_FLOAT_EQ(made->length(), 2.0f / AudioClip::kSampleRate);
  // The length is given because the bytes include a zero, where a plain literal would end.
  EXPECT_THROW(made->LoadBytes(std::string("\x02\x01\x00\x02", 4)), FormatError);
}

TEST_F(Audio, AStoredSoundWhoseFileNoLongerGivesItStaysSilentAndKeepsItsLength) {
  const std::string mono = AudioClip::Encode({0.5f, -0.5f}, 1);
  std::string file;
  const Ref<AudioClip> clip = MakeRef<AudioClip>();
  // Length and channels come from the bytes given here; samples are read later through the
  // function, which returns whatever `file` holds by then.
  clip->LoadStoredBytes(mono, [&file] { return file; });
  const float length = clip->length();
  // Damaged, then longer, then as long but in two channels: each time no samples and one error line, however often
  // it is asked.
  for (const std::string& changed :
       {std::string("\x01"), AudioClip::Encode({0.5f, -0.5f, 1}, 1), AudioClip::Encode({0.5f, -0.5f, 1, -1}, 2)}) {
    file = changed;
    for (int ask = 0; ask < 2; ++ask) {
      EXPECT_TRUE(clip->samples().empty());
      ExpectError("Sound");
      EXPECT_EQ(clip->channels, 1);
      EXPECT_FLOAT_EQ(clip->length(), length);
    }
  }
  // A failed read is not final: once the file fits again, the next request succeeds.
  file = mono;
  EXPECT_EQ(clip->samples(), (std::vector<int16_t>{16384, -16384}));
}

TEST_F(Audio, EverySoundIsAudibleUnclippedAndFreeOfAClickAtItsSeam) {
  for (const std::string& path : Assets::PathsIn("", AudioClip::StaticType())) {
    const Ref<AudioClip> clip = Assets::Load<AudioClip>(path);
    const std::vector<int16_t>& samples = clip->samples();
    int peak = 0;
    for (int sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(3000), testing::Lt(28000))) << path;
    // Compares the first channel of the last frame with that of the first. With a peak of 8000 the
    // jump must stay below 1000, or a loop would click.
    EXPECT_LT(std::abs(samples[samples.size() - clip->channels] - samples[0]), peak / 8) << path;
  }
}

// Records through the sound library's file output, which runs on real time.
TEST_F(Audio, TheDeviceCarriesMusicAndEffectsAndNothingAtVolumeZero) {
  const TemporaryFolder folder;
  const std::string recording = folder.path() + "/out.wav";
  Files::Write(folder.path() + "/conf", "drivers=wave\nsample-type=float32\n[wave]\nfile=" + recording + "\n");
  // Must be set before the device opens, as OpenAL Soft reads its configuration when it starts.
  setenv("ALSOFT_CONF", (folder.path() + "/conf").c_str(), 1);
  ASSERT_TRUE(RunState<AudioSystem>().OpenDevice());

  const auto peakOfNextMoment = [&] {
    // Both are counts of bytes in the recording, not times; a float sample takes 4 bytes.
    constexpr int64_t kLatency = 60'000, kMoment = 80'000;
    RunFrames();
    // Skips what may still carry the previous volumes, then rounds down to a whole sample: 160,002
    // becomes 160,000.
    const int64_t start = (Files::SizeOf(recording) + kLatency) / 4 * 4;
    for (int i = 0; i < 1000 && Files::SizeOf(recording) < start + kMoment; ++i) usleep(10'000);
    std::vector<float> samples(kMoment / 4);
    std::memcpy(samples.data(), Files::Read(recording).substr(start, kMoment).data(), kMoment);
    return std::max(*std::ranges::max_element(samples), -*std::ranges::min_element(samples));
  };
  Playing("bgm/boss", "audio/music")->loop = true;
  Playing("motion/hum")->loop = true;
  // Both together, then music alone, then effects alone.
  for (auto [music, effects] : {std::pair(0, 0), std::pair(0, -80), std::pair(-80, 0)}) {
    mixer->SetFloat("BGMVol", music);
    mixer->SetFloat("SFXVol", effects);
    EXPECT_THAT(peakOfNextMoment(), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.95f))) << music << effects;
  }
  mixer->SetFloat("SFXVol", -80);
  // Music is still at -80 from the last round. As a plain factor -80 dB would leave 0.0001, so a
  // peak of exactly 0 shows that it counts as off.
  EXPECT_EQ(peakOfNextMoment(), 0);
  Quit();
}

}  // namespace
}  // namespace tide
