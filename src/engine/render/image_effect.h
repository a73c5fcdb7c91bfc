#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tide {

/// While enabled, reworks the picture of the camera on its object. Several run in the order of the components.
class ImageEffect : public Component {
  REFLECTED(ImageEffect, Component)

 public:
  /// Must fill `destination`, usually with `Graphics::Blit`.
  virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
  /// False in a frame in which it would only copy the picture; the copy is then spared.
  virtual bool ChangesPicture() const { return true; }
};

/// The light post effect: richer colour and darker corners, in one pass.
class MobilePostEffect : public ImageEffect {
  REFLECTED(MobilePostEffect, ImageEffect)

 public:
  void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

  float saturation = 1.04f;
  float contrast = 1.04f;
  float vignette = 0.22f;

 private:
  Ref<Material> material_;
};

/// The full post effect: bright things bloom, and the corners darken.
class PostProcessLayer : public ImageEffect {
  REFLECTED(PostProcessLayer, ImageEffect)

 public:
  void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

  float bloomThreshold = 0.9f;
  float bloomIntensity = 0.6f;
  float vignette = 0.35f;

 private:
  Ref<Material> material_;
};

}  // namespace tide
