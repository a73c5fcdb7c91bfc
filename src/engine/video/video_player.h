#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tide {

/// Where the camera is at one moment of a video, in the space of the video's set.
struct CameraKey {
  REFLECTED_STRUCT(CameraKey)

  float time = 0;
  Vec3 position;
  Vec3 lookAt;
  /// The camera jumps here rather than travelling from the key before.
  bool cut = false;
};

/// A film that the engine plays live: a set, and a camera's path through it.
class VideoClip : public Asset {
  REFLECTED(VideoClip, Asset)

 public:
  CameraKey CameraAt(float time) const;

  /// A template with a `Camera` in it.
  Handle<SceneObject> set;
  float length = 0;
  List<CameraKey> cameraPath;
};

/// Plays a `VideoClip` on real time through the camera of its set. The last shot stays up until `Stop`.
class VideoPlayer : public Component {
  REFLECTED(VideoPlayer, Component)

 public:
  /// Always ends in `Prepared` or `ErrorReceived`, in a later frame, unless `Stop` comes first.
  void Prepare();
  /// Prepares first if need be.
  void Play();
  /// Takes the set down and rewinds.
  void Stop();

  bool isPrepared() const { return static_cast<bool>(set_); }
  /// What the video shows, once prepared: none before, and after `Stop`.
  Handle<SceneObject> set() const { return set_; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  void SetTime(float seconds);

  Ref<VideoClip> clip;
  Event<VideoPlayer&> Prepared;
  Event<VideoPlayer&> EndReached;
  Event<VideoPlayer&, const std::string&> ErrorReceived;

 protected:
  void OnFrame() override;
  void OnDisable() override { Stop(); }
  void OnTeardown() override { Stop(); }

 private:
  void FinishPreparing();
  std::string FindFault() const;
  void PlaceCamera();

  Handle<SceneObject> set_;
  Handle<SceneObject> camera_;
  RoutineHandle preparing_;
  bool playWhenPrepared_ = false;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace tide
