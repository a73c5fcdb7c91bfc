/*
 * Sets the replacement shader before enabling the camera, so that one kept disabled until then
 * does not start drawing with the objects' own shaders.
 */
#include "game/presentation/overlays/set_camera_shader.h"

#include "engine/render/camera.h"
#include "game/data/bundles/asset_bundle_manager.h"

namespace tide {

REFLECT(SetCameraShader) {}

void SetCameraShader::OnEnable() {
  const Handle<Camera> camera = GetComponent<Camera>();
  if (!camera) return;
  camera->replacementShader = AssetBundleManager::Instance()->LoadAsset<Shader>("Shader/DepthOnly");
  camera->SetEnabled(true);
}

}  // namespace tide
