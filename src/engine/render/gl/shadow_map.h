#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/shader_program.h"

namespace tide {

/// The depth of the scene as the sun sees it, over the ground that one camera sees; reach it as
/// `RunState<ShadowMap>()`.
class ShadowMap {
 public:
  /// Draws the map, leaves it bound for the lit shaders, and fills in the shadow members of `view`.
  void Draw(const Camera& camera, Quat sunRotation, ViewUniforms& view);

 private:
  void BindAsTarget(int size);

  int size_ = 0;
  GlObject depth_{GlObject::Kind::Texture};
  GlObject framebuffer_{GlObject::Kind::Framebuffer};
  Ref<Material> material_;
};

}  // namespace tide
