/*
 * Keeps offscreen targets for reuse, by size and, for plain textures, by slot. A multisampled
 * target is bound, drawn into and then resolved into a texture that can be sampled.
 */
#include "engine/render/gl/target_pool.h"

#include <GLES3/gl3.h>

namespace tide {

void MultisampleTarget::Bind(Vec2Int size, int samples) {
  const bool isNew = !framebuffer_.exists();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, size.x, size.y);
  // Storage is made on the first bind alone, so later calls must pass the same size, and a new
  // sample count takes effect only after TargetPool::Clear.
  if (!isNew) return;
  const auto attach = [&](GlObject& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void MultisampleTarget::Resolve(RenderTexture& destination) {
  const Vec2Int size = destination.size();
  destination.BindAsTarget();
  // Comes after BindAsTarget, so that the blit reads the samples and not the destination.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Ref<RenderTexture> TargetPool::Get(Vec2Int size, int slot) {
  Ref<RenderTexture>& texture = textures_[{size.x, size.y, slot}];
  if (!texture) texture = RenderTexture::Create(size, slot == 0);
  return texture;
}

void TargetPool::Clear() {
  textures_.clear();
  multisampled_.clear();
}

}  // namespace tide
