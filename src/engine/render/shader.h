#pragma once

#include <memory>

#include "engine/render/shader_properties.h"

namespace tide {

class ShaderProgram;

ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply);
ENUM(CullMode, Off, Front, Back);

/// One drawing of a mesh: two pieces of GLSL and the state they run in. See docs/rendering.md.
struct ShaderPass {
  REFLECTED_STRUCT(ShaderPass)

  /// Uniforms, functions and `varying` values that both stages see.
  std::string common;
  /// Statements that run once the vertex is placed and before it is projected.
  std::string vertex;
  /// Statements that set `result`.
  std::string fragment;
  /// Whether `fragment` may call `Lit`.
  bool lit = false;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthWrite = true;
  bool depthTest = true;
  /// The pass is left out while the property of this name is zero.
  std::string onlyWith;
};

/// How a material is drawn.
class Shader : public Asset {
  REFLECTED(Shader, Asset)

 public:
  static constexpr int kOpaqueQueue = 2000;
  /// From this queue on, things are drawn back to front and cast no shadow.
  static constexpr int kTransparentQueue = 2500;

  /// By `shaderName`; none if there is none.
  static Ref<Shader> Find(std::string_view shaderName);
  /// What every shader sees unless its material says otherwise.
  static ShaderProperties& globals();

  /// Compiles it now, so that its first use does not stall a frame.
  void WarmUp();
  /// Needs a context.
  ShaderProgram& Program(int pass, unsigned variant);

  std::string shaderName;
  int queue = kOpaqueQueue;
  /// The properties that its materials have, with their defaults.
  ShaderProperties properties;
  List<ShaderPass> passes;

 private:
  Map<unsigned, std::shared_ptr<ShaderProgram>> programs_;
};

/// The shaders to compile ahead of play.
class ShaderVariantCollection : public Asset {
  REFLECTED(ShaderVariantCollection, Asset)

 public:
  int shaderCount() const { return shaders.count(); }
  int variantCount() const;
  void WarmUp();

  List<Ref<Shader>> shaders;
};

}  // namespace tide
