#pragma once

#include "engine/render/texture.h"

namespace tide {

/// Values for a shader's uniforms, by name. A missing one reads as zero, white or none.
class ShaderProperties {
  REFLECTED_STRUCT(ShaderProperties)

 public:
  float GetFloat(const std::string& name) const { return GetVector(name).x; }
  int GetInt(const std::string& name) const { return RoundToInt(GetFloat(name)); }
  Vec4 GetVector(const std::string& name) const;
  Color GetColor(const std::string& name) const;
  Ref<Texture> GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const { return FindValue(name) || FindTexture(name); }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetInt(const std::string& name, int value) { floats_[name] = static_cast<float>(value); }
  void SetVector(const std::string& name, Vec4 value) { vectors_[name] = value; }
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  void SetTexture(const std::string& name, Ref<Texture> texture) { textures_[name] = std::move(texture); }
  /// A shader sees these two as the vector `name`_ST.
  void SetTextureScale(const std::string& name, Vec2 scale);
  void SetTextureOffset(const std::string& name, Vec2 offset);
  Vec2 GetTextureScale(const std::string& name) const;
  Vec2 GetTextureOffset(const std::string& name) const;

  std::optional<Vec4> FindValue(const std::string& name) const;
  const Ref<Texture>* FindTexture(const std::string& name) const;

 protected:
  /// Answers for whatever is not set here.
  const ShaderProperties* defaults_ = nullptr;

  Map<std::string, float> floats_;
  Map<std::string, Vec4> vectors_;
  Map<std::string, Color> colors_;
  Map<std::string, Ref<Texture>> textures_;
};

}  // namespace tide
