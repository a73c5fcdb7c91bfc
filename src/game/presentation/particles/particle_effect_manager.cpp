#include "game/presentation/particles/particle_effect_manager.h"

#include "game/presentation/particles/particle_effect_controller.h"
#include "game/units/control/camera_gesture_control.h"

namespace tide {

REFLECT(ParticleEffectManager) { FIELD(enableParticleZoomLevel); }

void ParticleEffectManager::SingletonInitialize() {
  // Menus have decorative particles too, but no camera rig, and must not be given one.
  if (const auto rig = FindComponent<CameraGestureControl>()) {
    rig->OnZoomEnded.Add(this, &ParticleEffectManager::HandleZoomEnded);
  }
}

void ParticleEffectManager::HandleZoomEnded(float zoomLevel) {
  Log::Info("Zoom level:{}", zoomLevel);
  const bool enable = zoomLevel < enableParticleZoomLevel;
  if (std::exchange(particleEnabled_, enable) == enable) return;
  for (Handle<ParticleEffectController> controller : particleEffectControllers_.Copy()) {
    if (controller) controller->SetActive(enable);
  }
}

}  // namespace tide
