/*
 * Finds shaders by name and compiles their passes on demand, keeping one program for each pass and
 * variant. Compiling happens in `Program` alone; both `WarmUp` methods reach it with the variants
 * that `UsualVariants` lists, so a later draw with the same key finds its program ready. The
 * global properties belong to the run, not to a shader.
 */
#include "engine/render/shader.h"

#include "engine/render/gl/shader_program.h"

namespace tide {

REFLECT(ShaderPass) {
  FIELD(common);
  FIELD(vertex);
  FIELD(fragment);
  FIELD(lit);
  FIELD(blend);
  FIELD(cull);
  FIELD(depthWrite);
  FIELD(depthTest);
  FIELD(onlyWith);
}

REFLECT(Shader) {
  FIELD(shaderName);
  FIELD(queue);
  FIELD(properties);
  FIELD(passes);
}

REFLECT(ShaderVariantCollection) { FIELD(shaders); }

namespace {

struct GlobalProperties {
  ShaderProperties properties;
};

/// The variants that play soon asks of a pass.
List<unsigned> UsualVariants(const ShaderPass& pass) {
  if (!pass.lit) return {0};
  const unsigned day = ShaderProgram::ShadowVariant();
  const unsigned night = day | ShaderProgram::kPointLights;
  return {day, day | ShaderProgram::kSkinned, night, night | ShaderProgram::kSkinned};
}

}  // namespace

// Loads shader assets one by one until a name matches, so a miss has gone through them all.
Ref<Shader> Shader::Find(std::string_view shaderName) {
  for (const std::string& path : Assets::PathsIn("", StaticType())) {
    Ref<Shader> shader = Assets::Load<Shader>(path);
    if (shader && shader->shaderName == shaderName) return shader;
  }
  return nullptr;
}

ShaderProperties& Shader::globals() { return RunState<GlobalProperties>().properties; }

void Shader::WarmUp() {
  if (!Gl::available()) return;
  for (int pass = 0; pass < passes.count(); ++pass) {
    for (unsigned variant : UsualVariants(passes[pass])) Program(pass, variant);
  }
}

ShaderProgram& Shader::Program(int pass, unsigned variant) {
  // Without this, an unlit pass would be compiled again for each mix of lighting bits.
  if (!passes[pass].lit) variant &= ~ShaderProgram::kLighting;
  // The pass fills the low eight bits of the key: variant 3 of pass 2 gives 3 << 8 | 2 = 770.
  std::shared_ptr<ShaderProgram>& program = programs_[variant << 8 | pass];
  try {
    if (!program) program = std::make_shared<ShaderProgram>(passes[pass], variant);
  } catch (const Error& error) {
    throw Error(fmt::format("{}: {}", shaderName, error.what()));
  }
  return *program;
}

int ShaderVariantCollection::variantCount() const {
  int count = 0;
  for (const Ref<Shader>& shader : shaders) {
    for (const ShaderPass& pass : shader->passes) count += UsualVariants(pass).count();
  }
  return count;
}

void ShaderVariantCollection::WarmUp() {
  for (const Ref<Shader>& shader : shaders) shader->WarmUp();
}

}  // namespace tide
