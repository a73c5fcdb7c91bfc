#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/renderer.h"

namespace tide {

/// The depth of the scene as the sun sees it, over the ground that one camera sees; reach it as
/// `RunState<ShadowMap>()`. For the main camera, what settled renderers cast is kept in a second map, over a
/// somewhat larger area; each frame starts from a copy of it and adds what moves. When the settled renderers or the
/// area change, the next kept map is drawn a share a frame, so that no frame draws all of it, while the last one
/// stays in use.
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

  /// A map of settled casters, and what it was drawn from.
  struct Kept {
    Target target;
    /// Over the casters, their looks and the projection.
    uint64_t key = 0;
    Viewpoint sun;
    /// In the sun's space.
    Bounds area;
    /// Only compared, never followed: a caster that went is simply not drawn any more.
    Set<const Renderer*> casters;
  };

  void Fill(Target& target, int size, const DrawList& casters, float time, bool clear);
  /// Draws the next share of the kept map under way; makes it the one in use once it is whole, if it covers
  /// `seenArea`.
  void DrawShare(LayerMask layers, int size, float time, const Bounds& seenArea);

  Target map_;
  /// The one in use, and the next.
  Kept kept_[2];
  int inUse_ = 0;
  bool keptReady_ = false;
  /// The frame that last drew the main camera's map.
  int keptFrame_ = 0;
  /// Of the next kept map: how many shares it takes, how many are drawn, and how many casters each share holds.
  int shares_ = 0;
  int sharesDrawn_ = 0;
  int castersPerShare_ = 0;
  Ref<Material> material_;
};

}  // namespace tide
