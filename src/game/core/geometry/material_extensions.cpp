/*
 * Switches a material between rendering modes by copying one table row into its properties, and
 * works the mode out again from those properties. The mode itself is not stored, so both
 * directions depend on the same queue and blend constants.
 */
#include "game/core/geometry/material_extensions.h"

#include "engine/render/material.h"

namespace tide {
namespace {

constexpr int kZero = 0, kOne = 1, kSourceAlpha = 5, kOneMinusSourceAlpha = 10;
constexpr int kShaderQueue = -1, kCutoutQueue = 2450, kBlendedQueue = 3000;

struct ModeSettings {
  int sourceBlend;
  int destinationBlend;
  bool depthWrite;
  const char* keyword;
  int renderQueue;
};

/// In the order of `MaterialRenderingMode`.
constexpr ModeSettings kModes[] = {
    {kOne, kZero, true, nullptr, kShaderQueue},
    {kOne, kZero, true, "_ALPHATEST_ON", kCutoutQueue},
    {kSourceAlpha, kOneMinusSourceAlpha, true, "_ALPHABLEND_ON", kBlendedQueue},
    {kOne, kOneMinusSourceAlpha, false, "_ALPHAPREMULTIPLY_ON", kBlendedQueue},
};

}  // namespace

void SetMaterialRenderingMode(Material& material, MaterialRenderingMode mode) {
  // The mode becomes an index into the table, so a value outside the enum must stop here.
  if (!IsDefinedEnum(mode)) return;
  const ModeSettings& settings = kModes[static_cast<int>(mode)];
  material.SetInt("_SrcBlend", settings.sourceBlend);
  material.SetInt("_DstBlend", settings.destinationBlend);
  material.SetInt("_ZWrite", settings.depthWrite);
  // The material may come from any other mode, so every mode's keyword is cleared before the new
  // one is set; otherwise two could be on together.
  for (const ModeSettings& other : kModes) {
    if (other.keyword) material.DisableKeyword(other.keyword);
  }
  if (settings.keyword) material.EnableKeyword(settings.keyword);
  material.renderQueue = settings.renderQueue;
}

MaterialRenderingMode GetMaterialRenderingMode(const Material& material) {
  if (material.renderQueue == kCutoutQueue) return MaterialRenderingMode::Cutout;
  if (material.renderQueue != kBlendedQueue) return MaterialRenderingMode::Opaque;
  // Fade and Transparent share queue 3000, so the source factor decides: 5 is Fade and 1 is
  // Transparent.
  switch (material.GetInt("_SrcBlend")) {
    case kSourceAlpha: return MaterialRenderingMode::Fade;
    case kOne: return MaterialRenderingMode::Transparent;
    default: return MaterialRenderingMode::Opaque;
  }
}

}  // namespace tide
