/*
 * Looks values up by name, first in this object's own maps and then along the chain of
 * `defaults_`. Floats, vectors and colours all leave `FindValue` as a `Vec4`, and the getters add
 * what a missing one reads as. Tiling is kept as an ordinary vector, so it follows the same path.
 */
#include "engine/render/shader_properties.h"

namespace tide {

REFLECT(ShaderProperties) {
  FIELD(floats_);
  FIELD(vectors_);
  FIELD(colors_);
  FIELD(textures_);
}

namespace {

Vec4 TilingOf(const ShaderProperties& properties, const std::string& texture) {
  return properties.FindValue(texture + "_ST").value_or(Vec4{1, 1, 0, 0});
}

}  // namespace

// A name set as a float hides a vector or colour of that name, since the setters leave the other
// maps alone.
std::optional<Vec4> ShaderProperties::FindValue(const std::string& name) const {
  if (const float* value = floats_.Find(name)) return Vec4{*value};
  if (const Vec4* value = vectors_.Find(name)) return *value;
  if (const Color* value = colors_.Find(name)) return Vec4{value->r, value->g, value->b, value->a};
  return defaults_ ? defaults_->FindValue(name) : std::nullopt;
}

const Ref<Texture>* ShaderProperties::FindTexture(const std::string& name) const {
  // The pointer tells "set to none" from "not set": a null texture stored here still hides the
  // default.
  if (const Ref<Texture>* texture = textures_.Find(name)) return texture;
  return defaults_ ? defaults_->FindTexture(name) : nullptr;
}

Vec4 ShaderProperties::GetVector(const std::string& name) const { return FindValue(name).value_or(Vec4{}); }

Color ShaderProperties::GetColor(const std::string& name) const {
  const Vec4 value = FindValue(name).value_or(Vec4{1, 1, 1, 1});
  return {value.x, value.y, value.z, value.w};
}

Ref<Texture> ShaderProperties::GetTexture(const std::string& name) const {
  const Ref<Texture>* texture = FindTexture(name);
  return texture ? *texture : nullptr;
}

Vec2 ShaderProperties::GetTextureScale(const std::string& name) const {
  const Vec4 tiling = TilingOf(*this, name);
  return {tiling.x, tiling.y};
}

Vec2 ShaderProperties::GetTextureOffset(const std::string& name) const {
  const Vec4 tiling = TilingOf(*this, name);
  return {tiling.z, tiling.w};
}

void ShaderProperties::SetTextureScale(const std::string& name, Vec2 scale) {
  // Both halves share one vector, so the other is read first and written back. Setting a scale of
  // {2, 2} on an untouched texture stores {2, 2, 0, 0}.
  const Vec2 offset = GetTextureOffset(name);
  SetVector(name + "_ST", {scale.x, scale.y, offset.x, offset.y});
}

void ShaderProperties::SetTextureOffset(const std::string& name, Vec2 offset) {
  const Vec2 scale = GetTextureScale(name);
  SetVector(name + "_ST", {scale.x, scale.y, offset.x, offset.y});
}

}  // namespace tide
