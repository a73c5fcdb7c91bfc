/*
 * Holds the controllers that have registered themselves and, when a zoom ends on the other side of
 * the threshold, passes the change on to them all.
 */
#pragma once

#include "game/core/singleton.h"

namespace tide {

class ParticleEffectController;

/// Switches decorative particles off while the camera is zoomed far out.
class ParticleEffectManager : public Singleton<ParticleEffectManager> {
  REFLECTED(ParticleEffectManager, Singleton<ParticleEffectManager>)

 public:
  void Add(Handle<ParticleEffectController> controller) { particleEffectControllers_.Add(controller); }
  void Remove(Handle<ParticleEffectController> controller) { particleEffectControllers_.Remove(controller); }
  void HandleZoomEnded(float zoomLevel);

  // The limit itself counts as far out: 1.4 shows the particles, 1.5 hides them.
  float enableParticleZoomLevel = 1.5f;

 protected:
  void SingletonInitialize() override;

 private:
  List<Handle<ParticleEffectController>> particleEffectControllers_;
  // The last answer passed on, so zooming within one side of the limit switches nothing.
  bool particleEnabled_ = true;
};

}  // namespace tide
