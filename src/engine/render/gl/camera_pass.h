#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/shader_program.h"

namespace tide {

class ImageEffect;
class Renderer;

/// One picture by one camera: shadows, the scene, command buffers, then image effects. Needs a context.
class CameraPass {
 public:
  explicit CameraPass(Camera& camera);

  /// The scene is drawn at `resolution` and stretched over the destination.
  void Draw(const Ref<RenderTexture>& destination, Vec2Int resolution);
  /// Into the bound target.
  void DrawRenderer(Renderer& renderer, Material& material);

 private:
  void PrepareSun();
  void PreparePointLights();
  void DrawScene();
  void AddDebugLines(DrawList& list);
  void RunCommandBuffers();
  void ApplyEffects(const List<Handle<ImageEffect>>& effects, Ref<RenderTexture> picture,
                    const Ref<RenderTexture>& destination);

  Camera& camera_;
  Viewpoint viewpoint_;
  ViewUniforms view_;
  unsigned lighting_ = 0;
  Ref<Mesh> debugLines_;
};

}  // namespace tide
