/*
 * Swaps a stage's look between the usual one and the fortress one, and back on teardown. Camera
 * effects, lights, ambient colour and soft particles are switched together, with one flag telling
 * which look is on. Shared objects that are absent are passed over, while the fortress's own lamps
 * and the ambient light are switched regardless.
 */
#include "game/presentation/overlays/fortress_visual_settings.h"

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "game/core/quality/stage_shared_objects.h"

namespace tide {

REFLECT(FortressVisualSettings) { FIELD(fortressLightingParent); }

Handle<FortressVisualSettings> FortressVisualSettings::instance() { return RunState<Handle<FortressVisualSettings>>(); }

void FortressVisualSettings::OnWake() { RunState<Handle<FortressVisualSettings>>() = this; }

void FortressVisualSettings::SetApplied(bool applied) {
  // Applying twice would save the fortress's black as the ambient colour to give back, and
  // removing a look never applied would set a colour never saved. Teardown relies on this too, as
  // it removes the look without asking.
  if (applied == applied_) return;
  SwitchCamera(applied);
  SwitchLighting(applied);
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  if (shared && shared->environmentSoftParticle) shared->environmentSoftParticle->SetActive(!applied);
  applied_ = applied;
}

void FortressVisualSettings::SwitchCamera(bool fortress) {
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  const Handle<Camera> camera = shared ? shared->mainCam : nullptr;
  if (!camera) return;
  if (const auto lightEffect = camera->GetComponent<MobilePostEffect>()) lightEffect->SetEnabled(!fortress);
  if (const auto fullEffect = camera->GetComponent<PostProcessLayer>()) fullEffect->SetEnabled(fortress);
  camera->forceIntoRenderTexture = fortress;
}

void FortressVisualSettings::SwitchLighting(bool fortress) {
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  if (shared && shared->directionalLight) shared->directionalLight->SetEnabled(!fortress);
  if (fortressLightingParent) fortressLightingParent->SetActive(fortress);
  // The colour has to be read before the next line blackens it. On removal the field is used as it
  // stands by then, including what was written to it meanwhile.
  if (fortress) ambientColor = Ambient::color();
  Ambient::SetColor(fortress ? Color::black : ambientColor);
}

}  // namespace tide
