/*
 * Makes and copies materials and ties each to its shader. `defaults_` points into the shader that
 * `shader_` holds, so the two must change together, as they do in `SetShader`.
 */
#include "engine/render/material.h"

namespace tide {

REFLECT(Material) {
  PROPERTY(shader, SetShader);
  FIELD(floats_);
  FIELD(vectors_);
  FIELD(colors_);
  FIELD(textures_);
  FIELD(keywords_);
  FIELD(renderQueue);
  FIELD(enableInstancing);
}

Ref<Material> Material::Create(Ref<Shader> shader) {
  Ref<Material> material = MakeRef<Material>();
  if (shader) material->name = shader->shaderName;
  material->SetShader(std::move(shader));
  return material;
}

Ref<Material> Material::Lit() { return Assets::Load<Material>("render/materials/lit"); }

Ref<Material> Material::Unlit() { return Assets::Load<Material>("render/materials/unlit"); }

Ref<Material> Material::Copy() const {
  Ref<Material> copy = MakeRef<Material>(*this);
  // The copy is no longer the asset at that path.
  copy->assetPath.clear();
  return copy;
}

void Material::SetShader(Ref<Shader> shader) {
  shader_ = std::move(shader);
  // Without a shader there are no defaults to point to.
  defaults_ = shader_ ? &shader_->properties : nullptr;
}

}  // namespace tide
