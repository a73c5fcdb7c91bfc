/*
 * Runs full-screen effects as chains of blits from a source texture to a destination. Each effect
 * creates its material on first use, keeps it, and writes its fields into a shader vector on each
 * call, so a changed field shows in the next picture.
 */
#include "engine/render/image_effect.h"

#include "engine/render/gl/target_pool.h"
#include "engine/render/graphics.h"

namespace tide {

REFLECT(ImageEffect) {}

REFLECT(MobilePostEffect) {
  FIELD(saturation);
  FIELD(contrast);
  FIELD(vignette);
}

REFLECT(PostProcessLayer) {
  FIELD(bloomThreshold);
  FIELD(bloomIntensity);
  FIELD(vignette);
}

void MobilePostEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  if (!material_) material_ = Material::Create(Assets::Load<Shader>("render/shaders/grade"));
  material_->SetVector("_Grade", {saturation, contrast, vignette});
  Graphics::Blit(source, destination, material_);
}

void PostProcessLayer::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  enum Pass { kExtract, kBlur, kCompose };
  if (!material_) material_ = Material::Create(Assets::Load<Shader>("render/shaders/bloom"));
  // The `+ 1` keeps each side at least one texel: 1920 by 1080 gives 321 by 181, and 4 by 4 gives
  // 1 by 1.
  const Vec2Int size{source->width() / 6 + 1, source->height() / 6 + 1};
  const Ref<RenderTexture> bright = RunState<TargetPool>().Get(size, 0);
  // A blit can't read the texture it draws into, so the blur goes from `bright` to this one and
  // back.
  const Ref<RenderTexture> halfway = RunState<TargetPool>().Get(size, 1);

  material_->SetVector("_Bloom", {bloomThreshold, bloomIntensity, vignette});
  Graphics::Blit(source, bright, material_, kExtract);
  material_->SetVector("_Step", {1.0f / size.x, 0});
  Graphics::Blit(bright, halfway, material_, kBlur);
  material_->SetVector("_Step", {0, 1.0f / size.y});
  Graphics::Blit(halfway, bright, material_, kBlur);
  material_->SetTexture("_BloomTex", bright);
  Graphics::Blit(source, destination, material_, kCompose);
}

}  // namespace tide
