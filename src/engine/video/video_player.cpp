/*
 * Builds a clip's set on demand and moves its camera along timed keys. `Play` on an unprepared
 * player only records the wish and calls `Prepare`; `FinishPreparing` then checks the clip, builds
 * the set and carries out the pending play. From there `OnFrame` advances the time up to the
 * clip's length, placing the camera at each step.
 */
#include "engine/video/video_player.h"

#include "engine/render/camera.h"

namespace tide {

REFLECT(CameraKey) {
  FIELD(time);
  FIELD(position);
  FIELD(lookAt);
  FIELD(cut);
}

REFLECT(VideoClip) {
  FIELD(set);
  FIELD(length);
  FIELD(cameraPath);
}

REFLECT(VideoPlayer) { FIELD(clip); }

CameraKey VideoClip::CameraAt(float time) const {
  // Finds the first key later than `time`, so the keys must be in ascending order, and there must
  // be at least one. Index 0 means that the path has not begun, and a negative index that it is
  // over; the nearest end key holds in both cases.
  const int next = cameraPath.FindIndex([&](const CameraKey& key) { return key.time > time; });
  if (next <= 0) return next == 0 ? cameraPath.front() : cameraPath.back();
  const CameraKey& from = cameraPath[next - 1];
  const CameraKey& to = cameraPath[next];
  // The camera stands still at the earlier key until the time of the cut.
  if (to.cut) return from;
  // Eases in and out between keys: at 2.5, between keys at 2 and 4, the linear 0.25 becomes about
  // 0.156.
  const float progress = SmoothStep(0, 1, InverseLerp(from.time, to.time, time));
  return {time, Lerp(from.position, to.position, progress), Lerp(from.lookAt, to.lookAt, progress)};
}

void VideoPlayer::Prepare() {
  if (!preparing_.running()) preparing_ = CallAfter(NextFrame(), {this, &VideoPlayer::FinishPreparing});
}

std::string VideoPlayer::FindFault() const {
  if (!clip) return "There is no video to play";
  if (!clip->set || !clip->set->GetComponentInChildren<Camera>(true)) return clip->name + " has no set with a camera";
  if (clip->length <= 0) return clip->name + " has no length";
  return {};
}

void VideoPlayer::FinishPreparing() {
  preparing_ = {};
  // Cleared before the check, so that a failed preparation leaves no play request behind for the
  // next one.
  const bool play = std::exchange(playWhenPrepared_, false);
  if (const std::string fault = FindFault(); !fault.empty()) {
    ErrorReceived.SafeInvoke(*this, fault);
    return;
  }
  if (!set_) {
    // Held back under an inactive root, so that nothing on the set runs before the video does.
    set_ = SceneObject::Create(clip->name);
    set_->SetActive(false);
    camera_ = Instantiate(clip->set, set_)->GetComponentInChildren<Camera>(true)->object();
  }
  if (play) Play();
  Prepared.SafeInvoke(*this);
}

void VideoPlayer::Play() {
  if (!isPrepared()) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  // Playing again after the end starts over; otherwise play goes on from the current time.
  if (time_ >= clip->length) time_ = 0;
  playing_ = true;
  set_->SetActive(true);
  PlaceCamera();
}

void VideoPlayer::Stop() {
  preparing_.Stop();
  playWhenPrepared_ = playing_ = false;
  time_ = 0;
  if (!set_) return;
  set_->SetActive(false);
  Destroy(std::exchange(set_, nullptr));
}

void VideoPlayer::SetTime(float seconds) {
  // The clamp lands the time exactly on the length, which is what `OnFrame` and `Play` test for
  // the end.
  time_ = Clamp(seconds, 0, clip ? clip->length : 0);
  if (isPrepared()) PlaceCamera();
}

void VideoPlayer::OnFrame() {
  if (!playing_) return;
  SetTime(time_ + Time::unscaledDelta());
  if (time_ < clip->length) return;
  // Cleared before the event, so that a listener can call `Play` to loop the video.
  playing_ = false;
  EndReached.SafeInvoke(*this);
}

void VideoPlayer::PlaceCamera() {
  if (!camera_ || clip->cameraPath.empty()) return;
  const CameraKey key = clip->CameraAt(time_);
  // The first child of the holding root is the copy of the clip's set, whose space the keys are
  // in.
  const Handle<SceneObject> set = set_->GetChild(0);
  camera_->SetPosition(set->TransformPoint(key.position));
  camera_->LookAt(set->TransformPoint(key.lookAt));
}

}  // namespace tide
