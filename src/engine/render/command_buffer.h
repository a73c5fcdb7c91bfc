#pragma once

#include "engine/render/renderer.h"

namespace tide {

class CameraPass;

/// Drawing steps that a camera runs after its scene. Temporary textures go by name, and shaders see each as the
/// global texture of that name.
class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name) : name(std::move(name)) {}

  void Clear() { commands_.clear(); }
  int count() const { return commands_.count(); }

  /// Without depth, and filtered smoothly.
  void GetTemporaryTexture(std::string texture, Vec2Int size);
  void SetRenderTarget(std::string texture);
  void ClearRenderTarget(Color color);
  void SetGlobalColor(std::string property, Color color);
  void SetGlobalVector(std::string property, Vec4 vector);
  /// As the camera sees it. Skipped if the renderer is gone or disabled by then.
  void DrawRenderer(Handle<Renderer> renderer, Ref<Material> material);
  void Blit(std::string source, std::string destination, Ref<Material> material = nullptr, int pass = 0);

  void Execute(CameraPass& pass);

  std::string name;

 private:
  List<std::function<void(CameraPass&)>> commands_;
  Map<std::string, Ref<RenderTexture>> textures_;
};

}  // namespace tide
