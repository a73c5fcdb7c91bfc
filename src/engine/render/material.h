#pragma once

#include "engine/render/shader.h"

namespace tide {

/// A shader with values for its properties. The floats "_SrcBlend" and "_DstBlend" (0 zero, 1 one, 5 source alpha,
/// 10 one minus it), "_ZWrite" and "_ZTest" (0 for off) override the state of the shader's passes.
class Material : public Asset, public ShaderProperties {
  REFLECTED(Material, Asset)

 public:
  static Ref<Material> Create(Ref<Shader> shader);
  /// Lit vertex colours: what a renderer without a material of its own gets. In content: render/materials/lit.
  static Ref<Material> Lit();
  /// Unlit and blended, for sprites, lines and particles: render/materials/unlit. Its sibling is `additive`.
  static Ref<Material> Unlit();

  Ref<Material> Copy() const;

  const Ref<Shader>& shader() const { return shader_; }
  void SetShader(Ref<Shader> shader);

  Color color() const { return GetColor("_Color"); }
  using ShaderProperties::SetColor;
  void SetColor(Color color) { SetColor("_Color", color); }
  Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  void EnableKeyword(const std::string& keyword) { keywords_.Add(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.Remove(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.Contains(keyword); }

  /// Lower queues are drawn first. -1 takes the shader's.
  int renderQueue = -1;
  /// Whether equal meshes with this material are drawn in one call.
  bool enableInstancing = true;

 private:
  Ref<Shader> shader_;
  Set<std::string> keywords_;
};

}  // namespace tide
