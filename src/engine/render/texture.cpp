#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/frame_renderer.h"

namespace tide {

REFLECT(Texture) {}

REFLECT(RenderTexture) {
  FIELD(size_);
  FIELD(hasDepth_);
}

namespace {

struct WhiteTexture {
  Ref<Texture> texture = Texture::Create(Bitmap({1, 1}, {255, 255, 255, 255}));
};

}  // namespace

Ref<Texture> Texture::Create(Bitmap bitmap) {
  Ref<Texture> texture = MakeRef<Texture>();
  texture->SetPixels(std::move(bitmap));
  return texture;
}

Ref<Texture> Texture::White() { return RunState<WhiteTexture>().texture; }

void Texture::LoadBytes(std::string_view bytes) {
  SetPixels(Bitmap::Decode(bytes));
  repeats = true;
  mipmaps = true;
}

void Texture::SetPixels(Bitmap bitmap) {
  size_ = bitmap.size;
  bitmap_ = std::move(bitmap);
  stale_ = true;
}

void Texture::Bind(int unit) {
  if (!texture_.exists()) stale_ = true;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  if (!stale_) return;
  stale_ = false;
  Upload();
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload() {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap_.pixels.data());
}

Ref<RenderTexture> RenderTexture::Create(Vec2Int size, bool hasDepth) {
  Ref<RenderTexture> texture = MakeRef<RenderTexture>();
  texture->size_ = {std::max(size.x, 1), std::max(size.y, 1)};
  texture->hasDepth_ = hasDepth;
  return texture;
}

void RenderTexture::Upload() {
  const Bitmap blank(size_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
}

unsigned RenderTexture::framebuffer() {
  if (framebuffer_.exists()) return framebuffer_.id();
  Bind();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
  if (hasDepth_) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
  }
  return framebuffer_.id();
}

void RenderTexture::BindAsTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glViewport(0, 0, size_.x, size_.y);
}

Bitmap RenderTexture::ReadPixels() {
  Bitmap bitmap(size_);
  if (!Gl::available()) return bitmap;
  RunState<FrameRenderer>().CatchUp(*this);
  BindAsTarget();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

void RenderTexture::Release() {
  framebuffer_.Release();
  depth_.Release();
  texture_.Release();
}

}  // namespace tide
