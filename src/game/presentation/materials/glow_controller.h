#pragma once

#include "engine/render/image_effect.h"

namespace tide {

class CommandBuffer;
class GlowObjectCmd;

/// On the camera: draws the glowing objects into a texture and blurs it, for `GlowComposite` to add to the picture.
class GlowController : public Component {
  REFLECTED(GlowController, Component)

 public:
  /// Does nothing in a scene without a controller.
  static void RegisterObject(Handle<GlowObjectCmd> glowObj);

  /// The size of the blurred texture, and the step of the blur across it.
  Vec2Int renderSize() const { return renderSize_; }
  Vec2 blurTexelSize() const { return blurTexelSize_; }
  /// False in a frame in which nothing glows, when the passes are spared.
  bool HasHalos() const;

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  void MeasureScreen();

  Ref<CommandBuffer> commandBuffer_;
  List<Handle<GlowObjectCmd>> glowableObjects_;
  Ref<Material> glowMat_;
  Ref<Material> blurMaterial_;
  Vec2 blurTexelSize_;
  // Shader properties are looked up by name, so a property's id is its name.
  std::string prePassRenderTexID_;
  std::string blurPassRenderTexID_;
  std::string tempRenderTexID_;
  std::string blurSizeID_;
  std::string glowColorID_;
  Vec2Int renderSize_;
};

/// On the camera: adds the halos to its picture.
class GlowComposite : public ImageEffect {
  REFLECTED(GlowComposite, ImageEffect)

 public:
  void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
  bool ChangesPicture() const override;

  float Intensity = 2;

 protected:
  void OnEnable() override;

 private:
  Ref<Material> compositeMat_;
};

}  // namespace tide
