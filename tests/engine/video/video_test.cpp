/*
 * Plays a clip and reads subtitles with game time stopped, and checks the order of what they
 * report. Each test drives the frames itself; the callbacks append to one shared list, which is
 * compared at the end.
 */
#include "engine/render/camera.h"
#include "engine/video/subtitle_reader.h"
#include "engine/video/video_player.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class Video : public RuntimeTest {
 protected:
  Video() {
    // Playback and subtitles must advance even at a time scale of 0.
    Time::SetScale(0);
    player->Prepared.Add(this, [this] { events.Add("prepared"); });
    player->EndReached.Add(this, [this] { events.Add("end"); });
    player->ErrorReceived.Add(this, [this] { events.Add("error"); });
  }

  Handle<VideoPlayer> player = Spawn<VideoPlayer>();
  List<std::string> events;
};

TEST_F(Video, PlaysItsCameraPathToTheEndAndHoldsTheLastShotUntilStopped) {
  player->clip = Assets::Load<VideoClip>("motion/film");
  player->Prepare();
  RunFrames(2);
  EXPECT_FALSE(FindComponent<Camera>()) << "nothing shows before the play";
  player->Play();
  const Handle<Camera> camera = FindComponent<Camera>();
  // The frame counts add up, so the checks fall after 30, 110 and 310 frames, the last one well
  // past the end.
  for (auto [frames, position] : {std::pair(30, Vec3(2, 0, 0)), {80, {4, 0, 0}}, {200, {0, 9, 0}}}) {
    RunFrames(frames);
    EXPECT_THAT(camera->position(), IsNear(position));
  }
  EXPECT_THAT(events, ElementsAre("prepared", "end"));
  player->Stop();
  RunFrames();
  EXPECT_FALSE(camera);
}

TEST_F(Video, PreparingWhatCannotBePlayedEndsInAnError) {
  // Both a null clip and an empty one must report an error, once per attempt.
  for (const Ref<VideoClip>& clip : {Ref<VideoClip>(), MakeRef<VideoClip>()}) {
    player->clip = clip;
    player->Play();
    RunFrames(2);
  }
  EXPECT_THAT(events, ElementsAre("error", "error"));
}

TEST_F(Video, SubtitlesShowOnTimeAndDamagedBlocksAreLeftOut) {
  const Handle<SubtitleReader> reader = Spawn<SubtitleReader>();
  reader->file = MakeRef<TextAsset>();
  reader->file->text =
      "\xEF\xBB\xBF"
      "1\r\n00:00:00,500 --> 00:00:01,000\r\nLand!\r\nAt last.\r\n\r\n"
      "2\n00:01 --> soon\nLost\n\n3\n00:00:01,500 --> 00:00:02,000\n42";
  reader->onTextChanged.Add(this, [this](const std::string& text) { events.Add(text); });
  reader->Start();
  Advance(1.7);
  // The byte order mark is skipped and line ends become plain. The empty text clears the first
  // block at 1.0; the block with the unreadable time is dropped. The reading stops at 1.7, before
  // the last block would end at 2.0.
  EXPECT_THAT(events, ElementsAre("Land!\nAt last.", "", "42"));
}

}  // namespace
}  // namespace tide
