/*
 * Once a frame, in the effects phase, walks the list of playing sources, drops those that have
 * ended or are gone, and moves on the time of those not paused. Begin and End edit that list. A
 * new entry has no voice until the walk reaches it, when Mirror starts one with the mix from
 * MixOf. Without a device only the voices are left out.
 */
#include "engine/audio/audio_system.h"

#include "engine/render/camera.h"

namespace tide {

RUNTIME_SYSTEM(AudioSystem);

void AudioSystem::OnStart() {
  if (!Runtime::Current().options().headless) OpenDevice();
}

bool AudioSystem::OpenDevice() {
  device_ = AudioDevice::Open();
  if (!device_) Log::Warning("No sound device was found; the game runs silent");
  return device_ != nullptr;
}

void AudioSystem::Begin(AudioSource& source) {
  // A source that is played again while it sounds gives up its old voice and keeps a single entry.
  End(source);
  // Only upwards, so that a sound is never longer than its clip says.
  playing_.Add({&source, 1 + random_.Range(0.0f, source.pitchVariation)});
}

void AudioSystem::End(const AudioSource& source) {
  const int index = playing_.FindIndex([&](const Playing& playing) { return playing.source == &source; });
  if (index < 0) return;
  Release(playing_[index]);
  playing_.RemoveAt(index);
}

void AudioSystem::Release(const Playing& playing) {
  if (device_) device_->Release(playing.voice);
}

void AudioSystem::OnPhase(Phase phase) {
  if (phase != Phase::Effects || playing_.empty()) return;
  FindListener();
  // Backwards, so that RemoveAt does not make the walk skip an entry.
  for (int i = playing_.count() - 1; i >= 0; --i) {
    AudioSource* source = playing_[i].source.get();
    if (source && !source->loop && source->time_ >= source->clip_->length()) source->playing_ = false;
    if (!source || !source->playing_) {
      Release(playing_[i]);
      playing_.RemoveAt(i);
      continue;
    }
    // Before the time moves on: Mirror starts a sound that does not loop only while its time is
    // still 0.
    if (device_) Mirror(playing_[i]);
    if (!source->paused_) source->time_ += Time::unscaledDelta();
    if (source->loop) source->time_ = Repeat(source->time_, source->clip_->length());
  }
}

void AudioSystem::FindListener() {
  listener_.reset();
  const Handle<Camera> camera = Camera::main();
  if (!camera) return;
  const Ray sight{camera->position(), camera->object()->forward()};
  // A sight that misses the ground counts as distance 0, and a far hit is cut to the far clip
  // plane.
  listener_ = sight.GetPoint(std::fmin(Plane().Raycast(sight).value_or(0), camera->farClipPlane));
  listenerRight_ = camera->object()->right();
}

VoiceMix AudioSystem::MixOf(const AudioSource& source) const {
  VoiceMix mix{.loop = source.loop, .paused = source.paused_ || Runtime::Current().paused()};
  mix.gain = Clamp01(source.volume) * (source.outputGroup ? source.outputGroup->gain() : 1);
  if (source.spatialBlend <= 0 || !listener_) return mix;

  const Vec3 offset = source.position() - *listener_;
  // With distances 10 and 40, a source 25 away has nearness 0.5, so its gain is multiplied by 0.25
  // at full blend and by 0.625 at half.
  const float nearness = 1 - InverseLerp(source.minDistance, source.maxDistance, offset.magnitude());
  mix.gain *= Lerp(1, nearness * nearness, source.spatialBlend);
  // Fully to one side at twice the minimum distance; the floor of 1 prevents a division by zero.
  mix.pan = Clamp(Dot(offset, listenerRight_) / std::fmax(2 * source.minDistance, 1.0f), -1, 1) * source.spatialBlend;
  return mix;
}

void AudioSystem::Mirror(Playing& playing) {
  VoiceMix mix = MixOf(*playing.source);
  mix.pitch = playing.pitch;
  if (playing.voice != 0) {
    device_->Update(playing.voice, mix);
  } else if (playing.source->time_ == 0 || mix.loop) {
    playing.voice = device_->Start(playing.source->clip_, mix);
  }
}

}  // namespace tide
