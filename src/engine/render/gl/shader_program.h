#pragma once

#include "engine/render/material.h"

namespace tide {

/// What every shader knows of the view and its lights: the uniform block `View`. Light is linear.
struct ViewUniforms {
  static constexpr int kMaxPointLights = 8;

  Mat4 viewProjection;
  Mat4 worldToShadow;
  Vec3 cameraPosition;
  float time = 0;
  Vec3 toSun = Vec3::up;
  float shadowStrength = 0;
  Vec3 sunLight;
  /// The width of a shadow texel in the world, and as a share of the map.
  float shadowTexelSize = 0;
  Vec3 skyLight;
  float shadowTexelShare = 0;
  Vec2 targetSize = Vec2::one;
  int pointLightCount = 0;
  float padding = 0;
  /// Each w is one over the square of the range.
  Vec4 pointPositions[kMaxPointLights];
  Vec4 pointLights[kMaxPointLights];
};

/// One pass of a shader, compiled for one combination of the variant flags.
class ShaderProgram {
 public:
  enum Variant : unsigned {
    kSkinned = 1,
    kTextured = 2,
    kCutout = 4,
    kFullScreen = 8,
    kShadows = 16,
    kSoftShadows = 32,
    kPointLights = 64,
    kLighting = kShadows | kSoftShadows | kPointLights,
  };
  static constexpr int kShadowUnit = 7;

  /// The shadow flags that the quality settings call for.
  static unsigned ShadowVariant();

  ShaderProgram(const ShaderPass& pass, unsigned variant);

  /// Puts it in use with the material's properties, or else the global ones.
  void Use(const Material& material, Texture* mainTexture);
  int bonesLocation() { return program_.Location("bones"); }

 private:
  struct Property {
    std::string name;
    int location;
    unsigned type;
  };

  GlProgram program_;
  List<Property> properties_;
};

}  // namespace tide
