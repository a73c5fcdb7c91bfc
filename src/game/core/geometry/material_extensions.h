#pragma once

#include "engine/engine.h"

namespace tide {

class Material;

ENUM(MaterialRenderingMode, Opaque, Cutout, Fade, Transparent);

/// Sets the material's blending, depth writing, keywords and queue.
void SetMaterialRenderingMode(Material& material, MaterialRenderingMode mode);
MaterialRenderingMode GetMaterialRenderingMode(const Material& material);

}  // namespace tide
