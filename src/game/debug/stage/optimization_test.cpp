/*
 * Builds a menu of buttons that take parts of a stage out of the frame and put them back, so that
 * their cost can be compared. Init ties most buttons to a flag through Switch; a press flips the
 * flag, then runs an action that carries the new value into the scene. The camera, ocean and
 * lighting are looked up once in Init, the effects and grass on their first press. Shader,
 * Instancing and Outline all edit shared materials, so what one has changed decides what the
 * others pick up.
 */
#include "game/debug/stage/optimization_test.h"

#include "engine/assets/assets.h"
#include "engine/fog/fog_notifier.h"
#include "engine/fog/fog_of_war.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/frame_rate_counter.h"
#include "engine/render/gl/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/ui/canvas.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/presentation/overlays/fog_of_war_layer_controller.h"
#include "game/presentation/particles/particle_effect_controller.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {

// Keeps no record of earlier states, so switching on also enables components that were off before
// the test. It works only as far as the search with true returns disabled components too.
template <class T>
void SetAllEnabled(bool enabled) {
  for (const Handle<T>& component : FindComponents<T>(true)) component->SetEnabled(enabled);
}

Ref<Shader> ShaderOfMaterial(const std::string& path) {
  const Ref<Material> material = AssetBundleManager::Instance()->LoadAsset<Material>(path);
  return material ? material->shader() : nullptr;
}

// A true result also tells the caller that the shared material exists, so it may be dereferenced
// without another check.
bool Uses(const Renderer& renderer, std::string_view shaderName) {
  const Ref<Material> material = renderer.sharedMaterial();
  return material && material->shader() && material->shader()->shaderName == shaderName;
}

}  // namespace

REFLECT(OptimizationTest) {
  FIELD(enableCam);
  FIELD(camForceRT);
  FIELD(camDepth);
  FIELD(enableUI);
  FIELD(enableCol);
  FIELD(enableRenderer);
  FIELD(enableTexture);
  FIELD(enableFog);
  FIELD(fogRenderMode);
  FIELD(enableTerrain);
  FIELD(enableRes);
  FIELD(enableOcean);
  FIELD(enableLighting);
  FIELD(enableScript);
  FIELD(enableParticles);
  FIELD(enableGrass);
  FIELD(useDefaultShader);
  FIELD(enableInstancing);
  FIELD(enableOutline);
}

// The button holds a pointer to the flag itself, so flag must be a member that lives as long as
// this object, never a local. The flip comes before apply because the actions read the flag: with
// enableCam at true, the first press makes it false and apply disables the camera.
void OptimizationTest::Switch(bool& flag, Action<> apply, StringWrapper label) {
  bool* target = &flag;
  AddOnGUIButton({this,
                  [target, apply] {
                    *target = !*target;
                    apply();
                  }},
                 label);
}

void OptimizationTest::Init() {
  Log::Info("Graphics device: {}", Gl::available() ? Gl::version() : "none");
  // Without shared objects cam is left unset, and the three camera buttons then flip their flags
  // and nothing else.
  if (const Handle<StageSharedObjects> shared = StageSharedObjects::instance()) cam = shared->mainCam;
  ocean_ = FindObject("OceanLow");
  lighting_ = FindObject("Lighting");

  Switch(enableCam,
         {this,
          [this] {
            if (cam) cam->SetEnabled(enableCam);
          }},
         "Camera");
  Switch(camForceRT,
         {this,
          [this] {
            if (cam) cam->forceIntoRenderTexture = camForceRT;
          }},
         "camForceRT");
  Switch(camDepth,
         {this,
          [this] {
            if (cam) cam->depthTexture = camDepth;
          }},
         "camDepth");
  Switch(enableUI, {this, &OptimizationTest::ApplyUI}, "UI");
  Switch(enableCol, {this, [this] { SetAllEnabled<Collider>(enableCol); }}, "Collider");
  Switch(enableRenderer, {this, [this] { SetAllEnabled<Renderer>(enableRenderer); }}, "Render");
  Switch(enableTexture,
         {this,
          [this] {
            if (enableTexture) return;
            for (const Handle<Renderer>& renderer : FindComponents<Renderer>(true)) {
              for (const Ref<Material>& material : renderer->materials()) material->SetMainTexture(nullptr);
            }
          }},
         "Texture");
  Switch(enableFog,
         {this,
          [this] {
            SetAllEnabled<FogOfWar>(enableFog);
            // What draws the fog over the world.
            if (FogOfWarLayerController::Exists()) {
              if (const Handle<MeshRenderer> layer = FogOfWarLayerController::Instance()->fowLayerRenderer())
                layer->SetEnabled(enableFog);
            }
            SetAllEnabled<HideInFog>(enableFog);
          }},
         "Fog");
  fogModeLabel_.SetValue("Fog old");
  Switch(fogRenderMode, {this, &OptimizationTest::ApplyFogMode}, fogModeLabel_);
  Switch(enableTerrain,
         {this,
          [this] {
            if (const Handle<Terrain> terrain = FindComponent<Terrain>(true)) terrain->SetEnabled(enableTerrain);
          }},
         "Terrain");
  // Hides only the renderers under the object, which itself stays active, so its other components
  // carry on.
  Switch(enableRes,
         {this,
          [this] {
            if (const Handle<SceneObject> props = FindObject("PreplaceObject")) {
              for (const Handle<Renderer>& renderer : props->GetComponentsInChildren<Renderer>(true))
                renderer->SetEnabled(enableRes);
            }
          }},
         "Res");
  Switch(enableOcean,
         {this,
          [this] {
            if (ocean_) ocean_->SetActive(enableOcean);
          }},
         "Ocean");
  Switch(enableLighting,
         {this,
          [this] {
            if (lighting_) lighting_->SetActive(enableLighting);
          }},
         "light");
  Switch(enableScript,
         {this,
          [this] {
            // Stops time by a scale of 0 and a fixed step of 2^31 seconds. Switching on writes 1
            // and 0.02, or 50 fixed steps a second, whatever values were in force before.
            Time::SetScale(enableScript ? 1.0f : 0.0f);
            Time::SetFixedDelta(enableScript ? 0.02f : 2147483648.0f);
          }},
         "script");
  const List<std::string> levels = Quality::names();
  for (int i = 0; i < levels.count(); ++i) AddOnGUIButton({nullptr, [i] { Quality::SetLevel(i); }}, "Q:" + levels[i]);
  Switch(enableParticles,
         {this,
          [this] {
            // exchange sets the flag and hands back its old value, so the search runs on the first
            // press alone. Effects made after that are not in the list, and those destroyed since
            // are skipped by the handle check.
            if (!std::exchange(particlesFound_, true)) particles_ = FindComponents<ParticleEffectController>(true);
            for (const Handle<ParticleEffectController>& effect : particles_)
              if (effect) effect->SetActive(enableParticles);
          }},
         "particles");
  Switch(enableGrass,
         {this,
          [this] {
            if (!std::exchange(grassFound_, true)) {
              for (const Handle<GrassTimer>& grass : FindComponents<GrassTimer>(true)) grass_.Add(grass);
            }
            for (const Handle<ParticleEffectController>& grass : grass_)
              if (grass) grass->SetActive(enableGrass);
          }},
         "grass");
  Switch(useDefaultShader, {this, &OptimizationTest::ApplyShader}, "Shader");
  AddOnGUIButton({nullptr,
                  [] {
                    if (const Handle<SceneObject> items = FindObject("DungeonItems"))
                      items->AddOrGetComponent<StaticBatch>()->Combine();
                  }},
                 "Static");
  Switch(enableInstancing, {this, &OptimizationTest::ApplyInstancing}, "Instancing");
  AddOnGUIButton({this, [this] { collectorMode_ = (collectorMode_ + 1) % 2; }}, "GCMode");
  AddOnGUIButton({nullptr, [] { Assets::ReleaseUnused(); }}, "GC");
  // The name is read when Destroy is pressed. Left untouched it is this prompt, and the button
  // looks for an object of that name.
  destroyName_.SetValue("Object to destroy");
  const Ref<OnGUIData> field = MakeRef<OnGUIData>();
  field->onGUIType = OnGUIType::TextField;
  field->label = destroyName_;
  AddOnGUIAction(field);
  AddOnGUIButton({this,
                  [this] {
                    if (destroyName_.value().empty()) return;
                    if (const Handle<SceneObject> target = FindObject(destroyName_.value())) Destroy(target);
                  }},
                 "Destroy");
  AddOnGUIButton({nullptr,
                  [] {
                    if (const Handle<FrameRateCounter> counter = FindComponent<FrameRateCounter>(true))
                      counter->object()->SetActive(true);
                  }},
                 "FPS");
  Switch(enableOutline, {this, &OptimizationTest::ApplyOutline}, "Outline");
  AddOnGUIButton({nullptr,
                  [] {
                    // Flips the layer's own state instead of a flag here, so it stays right when
                    // other code changes the layer.
                    if (!GameUtils::GetFogOfWar() || !FogOfWarLayerController::Exists()) return;
                    const Handle<FogOfWarLayerController> layer = FogOfWarLayerController::Instance();
                    layer->SetActiveFowLayer(!layer->ActiveFowLayer());
                  }},
                 "FowLayer");
}

// Only canvases that were enabled are recorded and disabled, so switching on brings back those and
// leaves alone the ones that were hidden already. The null check covers canvases destroyed in
// between.
void OptimizationTest::ApplyUI() {
  if (!enableUI) {
    for (const Handle<Canvas>& canvas : FindComponents<Canvas>()) {
      if (!canvas->enabled()) continue;
      disabledCanvas.Add(canvas);
      canvas->SetEnabled(false);
    }
  } else {
    for (const Handle<Canvas>& canvas : disabledCanvas)
      if (canvas) canvas->SetEnabled(true);
  }
}

void OptimizationTest::ApplyFogMode() {
  fogModeLabel_.SetValue(fogRenderMode ? "Fog old" : "Fog New");
  List<Handle<SceneObject>> cameras;
  for (const Handle<Camera>& camera : FindComponents<Camera>(true)) {
    if (camera->object()->tag == "MainCamera") cameras.Add(camera->object());
  }
  // Two cameras tagged MainCamera are needed, and their order in the search decides their roles:
  // true activates the first and turns the second off, false the reverse. With fewer than two,
  // only the label has changed.
  if (cameras.count() < 2) return;
  cameras[0]->SetActive(fogRenderMode);
  cameras[1]->SetActive(!fogRenderMode);
}

// useDefaultShader starts at true, so the first press makes it false and puts Mobile/Diffuse on
// every mesh renderer's shared material. The next press puts Standard on those that use
// Mobile/Diffuse by then. Once a shared material is on Standard, the other renderers that use it
// fail the test and are skipped.
void OptimizationTest::ApplyShader() {
  meshRenderers = FindComponents<MeshRenderer>(true);
  const Ref<Shader> replacement = Shader::Find(useDefaultShader ? replaceShaderName : toReplaceShaderName);
  if (!replacement) return;
  for (const Handle<MeshRenderer>& renderer : meshRenderers) {
    if (!renderer->sharedMaterial() || (useDefaultShader && !Uses(*renderer, toReplaceShaderName))) continue;
    renderer->sharedMaterial()->SetShader(replacement);
    Log::Info("Shader replaced: {}", renderer->object()->name());
  }
}

void OptimizationTest::ApplyInstancing() {
  meshRenderers = FindComponents<MeshRenderer>(true);
  for (const Handle<MeshRenderer>& renderer : meshRenderers) {
    // Reaches just the materials on Mobile/Diffuse at this moment, so one that ApplyShader has
    // moved to Standard keeps the instancing setting it had.
    if (Uses(*renderer, toReplaceShaderName)) renderer->sharedMaterial()->enableInstancing = enableInstancing;
  }
}

// Switching off has to come first, since it fills the list that switching on restores from: once
// the plain shader is set, a search by shader name would no longer find these renderers.
void OptimizationTest::ApplyOutline() {
  meshRenderers = FindComponents<MeshRenderer>(true);
  if (enableOutline) {
    const Ref<Shader> outline = ShaderOfMaterial("Material/EdgeOutline");
    for (const Handle<Renderer>& renderer : outlineMeshRenderers)
      if (renderer && outline) renderer->sharedMaterial()->SetShader(outline);
    return;
  }
  outlineMeshRenderers.clear();
  const Ref<Shader> plain = ShaderOfMaterial("Material/Diffuse");
  List<Handle<Renderer>> candidates;
  for (const Handle<MeshRenderer>& renderer : meshRenderers) candidates.Add(renderer);
  for (const Handle<SkinnedMeshRenderer>& renderer : FindComponents<SkinnedMeshRenderer>(true))
    candidates.Add(renderer);
  for (const Handle<Renderer>& renderer : candidates) {
    // When several renderers share a material, the first one changes its shader and the others no
    // longer match. One entry then stands for the material, which is enough to restore it for all
    // of them.
    if (!Uses(*renderer, "Outline/EdgeOutline")) continue;
    outlineMeshRenderers.Add(renderer);
    if (plain) renderer->sharedMaterial()->SetShader(plain);
  }
}

}  // namespace tide
