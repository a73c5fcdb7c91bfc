#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/shader_program.h"

namespace tide {

/// The depth of the scene as the sun sees it, over the ground that one camera sees; reach it as
/// `RunState<ShadowMap>()`. For the main camera, what settled renderers cast is kept in a second map, over a
/// somewhat larger area, and drawn again only when they or that area change; each frame starts from a copy of it and
/// adds what moves.
class ShadowMap {
 public:
  /// Draws the map, leaves it bound for the lit shaders, and fills in the shadow members of `view`.
  void Draw(const Camera& camera, Quat sunRotation, ViewUniforms& view);

 private:
  /// A depth texture and the framebuffer that draws into it.
  struct Target {
    void Bind(int size);

    int size = 0;
    GlObject depth{GlObject::Kind::Texture};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
  };

  void Fill(Target& target, int size, const DrawList& casters, float time, bool clear);

  Target map_;
  Target settled_;
  /// What `settled_` holds: the settled casters and the projection that they were drawn with.
  uint64_t settledKey_ = 0;
  Ref<Material> material_;
};

}  // namespace tide
