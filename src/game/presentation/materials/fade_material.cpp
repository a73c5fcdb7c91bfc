/*
 * Fades an object by giving its renderers temporary copies of their materials and animating the
 * alpha of those. StartFading swaps the copies in and runs the animation; OnFadeFinish puts the
 * shared materials back, and hides the object after a fade out. Every swap must be paired with
 * that restore, because the map from renderer to original is the only record of what was there.
 */
#include "game/presentation/materials/fade_material.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/geometry/material_extensions.h"
#include "game/core/timing/animated_value.h"
#include "game/data/bundles/asset_bundle_manager.h"

namespace tide {

namespace {

bool CanBlend(const Material& material) { return material.HasProperty("_SrcBlend"); }

}  // namespace

REFLECT(FadeMaterial) {
  FIELD(duration);
  FIELD(excludeShaders);
  METHOD(StartFadingIn);
  METHOD(StartFadingOut);
}

const List<Handle<Renderer>>& FadeMaterial::renderers() {
  // The result is cached, so renderers added later are missed until SearchRenderers is called
  // again.
  if (!renderers_) SearchRenderers();
  return *renderers_;
}

void FadeMaterial::SearchRenderers() {
  List<Handle<Renderer>> found;
  found.AddRange(GetComponentsInChildren<SkinnedMeshRenderer>());
  found.AddRange(GetComponentsInChildren<MeshRenderer>());
  // The material swap reads the shared material without a check, so renderers that have none are
  // left out here.
  renderers_ = found.Where([](Handle<Renderer> renderer) { return renderer->enabled() && renderer->sharedMaterial(); });
}

void FadeMaterial::StartFading(bool fadeIn, Action<> finishAction) {
  // The originals must be back before the swap below, or the half-faded copies would be recorded
  // as originals. Passing true keeps the object active.
  if (fadingStarted_) StopFading(true);
  if (materialColorFading_) materialColorFading_->StopAnimatingValue();
  if (fadeIn) object()->SetActive(true);
  SwapMaterials();
  fadingIn_ = fadeIn;

  const Action<float> step(this, [this, fadeIn](float progress) { SetAlpha(fadeIn ? progress : 1 - progress); });
  const Action<> finish(this, [this, fadeIn, finishAction] {
    // Materials are restored before the caller's action runs, so that action can start another
    // fade.
    OnFadeFinish(fadeIn);
    finishAction.SafeInvoke();
  });
  // Sets the first alpha right away: 0 for a fade in, which would otherwise show fully at first,
  // and 1 for a fade out.
  step(0);
  materialColorFading_ = MakeRef<AnimatedValue>(this, step, finish, true);
  materialColorFading_->StartAnimatingValue(duration);
}

void FadeMaterial::StopFading(bool fadeIn) {
  StopAllRoutines();
  OnFadeFinish(fadeIn);
}

void FadeMaterial::SwapMaterials() {
  const Ref<Shader> fadeShader = AssetBundleManager::Instance()->LoadAsset<Material>("Material/Fade")->shader();
  for (Handle<Renderer> renderer : renderers()) {
    if (!renderer) continue;
    rendererMaterialMapping_[renderer] = renderer->sharedMaterial();
    // A fresh copy even where the renderer has a material of its own: that one must come back as it was.
    const Ref<Material> fading = renderer->sharedMaterial()->Copy();
    const std::string& shaderName = fading->shader()->shaderName;
    if (!excludeShaders.Any([&](const std::string& part) { return Contains(shaderName, part); })) {
      fading->SetShader(fadeShader);
      if (CanBlend(*fading)) SetMaterialRenderingMode(*fading, MaterialRenderingMode::Fade);
    }
    renderer->SetSharedMaterial(fading);
  }
  fadingStarted_ = true;
}

void FadeMaterial::SetAlpha(float alpha) {
  for (const auto& [renderer, original] : rendererMaterialMapping_) {
    // Materials without the blend property keep their look until the fade ends.
    if (!renderer || !CanBlend(*renderer->sharedMaterial())) continue;
    const Ref<Material> material = renderer->material();
    material->SetColor(material->color().WithAlpha(Clamp01(alpha)));
  }
}

void FadeMaterial::OnFadeFinish(bool fadeIn) {
  // Without a fade under way this does nothing, so a stray StopFading(false) does not hide the
  // object.
  if (!std::exchange(fadingStarted_, false)) return;
  for (const auto& [renderer, original] : std::exchange(rendererMaterialMapping_, {})) {
    if (renderer) renderer->SetSharedMaterial(original);
  }
  if (!fadeIn) object()->SetActive(false);
}

}  // namespace tide
