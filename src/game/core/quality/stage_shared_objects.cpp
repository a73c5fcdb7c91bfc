/*
 * Makes the stage's component reachable through state kept for the run, and records on waking how
 * its camera was set up. The record later serves to restore the culling mask and to tell which
 * effects the scene uses.
 */
#include "game/core/quality/stage_shared_objects.h"

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"

namespace tide {
namespace {

struct Current {
  Handle<StageSharedObjects> holder;
};

bool IsOn(Handle<Component> effect) { return effect && effect->enabled(); }

}  // namespace

REFLECT(StageSharedObjects) {
  FIELD(directionalLight);
  FIELD(environmentSoftParticle);
  FIELD(mainCam);
  FIELD(uiCanvas);
}

Handle<StageSharedObjects> StageSharedObjects::instance() { return RunState<Current>().holder; }

void StageSharedObjects::OnWake() {
  RunState<Current>().holder = this;
  // Has to be read before a quality level touches the effects: one already switched off by Low
  // would count as unused for the whole stage.
  useEnginePostProcessing = IsOn(mainCam->GetComponent<PostProcessLayer>());
  useMobilePostProcessing = IsOn(mainCam->GetComponent<MobilePostEffect>());
  cullingMask = mainCam->cullingMask;
}

void StageSharedObjects::SetCameraCullingMaskToNothing() { mainCam->cullingMask = {}; }

// Goes back to the mask from waking, so any change made to it since then is lost.
void StageSharedObjects::ResetCameraCullingMask() { mainCam->cullingMask = cullingMask; }

}  // namespace tide
