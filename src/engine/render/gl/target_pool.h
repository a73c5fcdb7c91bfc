#pragma once

#include "engine/render/texture.h"

namespace tide {

/// A target with several samples for each pixel.
class MultisampleTarget {
 public:
  void Bind(Vec2Int size, int samples);
  /// Averages the samples into a texture of the same size.
  void Resolve(RenderTexture& destination);

 private:
  GlObject framebuffer_{GlObject::Kind::Framebuffer};
  GlObject color_{GlObject::Kind::Renderbuffer};
  GlObject depth_{GlObject::Kind::Renderbuffer};
};

/// The targets that pictures pass through, kept from frame to frame; reach it as `RunState<TargetPool>()`.
class TargetPool {
 public:
  /// The same texture for the same size and slot. That of slot 0 has a depth buffer.
  Ref<RenderTexture> Get(Vec2Int size, int slot);
  MultisampleTarget& Multisampled(Vec2Int size) { return multisampled_[size]; }
  void Clear();

 private:
  Map<Vec3Int, Ref<RenderTexture>> textures_;
  Map<Vec2Int, MultisampleTarget> multisampled_;
};

}  // namespace tide
