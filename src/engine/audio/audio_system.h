#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/runtime.h"

namespace tide {

/// Keeps time for the playing sources and mirrors them on the sound device, if there is one.
/// The listener stands where the main camera's line of sight meets the ground.
class AudioSystem : public System {
 public:
  void OnStart() override;
  void OnPhase(Phase phase) override;

  /// Done at the start of a run that is not headless. Without a device it logs one line and the run is silent.
  bool OpenDevice();
  void Begin(AudioSource& source);
  void End(const AudioSource& source);
  /// What the source's volume, group and place make of it.
  VoiceMix MixOf(const AudioSource& source) const;

 private:
  struct Playing {
    Handle<AudioSource> source;
    float pitch = 1;
    /// 0 until the end of the frame in which it began, when its volume and group are final.
    unsigned voice = 0;
  };

  void FindListener();
  void Mirror(Playing& playing);
  void Release(const Playing& playing);

  std::unique_ptr<AudioDevice> device_;
  List<Playing> playing_;
  RandomGenerator random_;
  std::optional<Vec3> listener_;
  Vec3 listenerRight_ = Vec3::right;
};

}  // namespace tide
