#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl.h"

namespace tide {

/// A picture to draw with; v = 0 is its bottom row. It reaches the graphics card when it is first bound.
class Texture : public Asset {
  REFLECTED(Texture, Asset)

 public:
  static Ref<Texture> Create(Bitmap bitmap);
  static Ref<Texture> White();

  void LoadBytes(std::string_view bytes) override;

  Vec2Int size() const { return size_; }
  int width() const { return size_.x; }
  int height() const { return size_.y; }

  virtual Bitmap ReadPixels() { return pixels(); }
  /// A texture of what it holds now. Unlike a texture made of `ReadPixels`, one taken without a context keeps no
  /// pixels until they are read, since they are blank.
  virtual Ref<Texture> Copy() { return Create(ReadPixels()); }
  void SetPixels(Bitmap bitmap);

  /// Needs a context.
  void Bind(int unit = 0);

  // These count when the pixels are next sent to the card.
  bool smooth = true;
  bool repeats = false;
  bool mipmaps = false;

 protected:
  /// Blank pixels of the size, made only when something reads them.
  static Ref<Texture> Blank(Vec2Int size);
  /// Brings the bound OpenGL texture up to date.
  virtual void Upload();

  Vec2Int size_;
  GlObject texture_{GlObject::Kind::Texture};
  bool stale_ = true;

 private:
  struct Decoding;

  /// Waits for a decode that `LoadBytes` began, or does it here if no worker has taken it up yet.
  const Bitmap& pixels();

  Bitmap bitmap_;
  /// Blank pixels of `size_` that are made only when something reads them.
  bool blank_ = false;
  /// A picture read from its file is decoded on a worker while the rest of the load goes on.
  std::shared_ptr<Decoding> decoding_;
};

/// A texture that cameras and blits draw into; its colours are multiplied by their alpha. Without a context
/// drawing does nothing and it reads as blank. In content: `kind: RenderTexture` with `size` and `hasDepth`.
class RenderTexture : public Texture {
  REFLECTED(RenderTexture, Texture)

 public:
  static Ref<RenderTexture> Create(Vec2Int size, bool hasDepth = true);

  Bitmap ReadPixels() override;
  Ref<Texture> Copy() override;
  /// Frees its memory; it comes back blank when it is next used.
  void Release();
  bool hasDepth() const { return hasDepth_; }

  /// Needs a context.
  virtual unsigned framebuffer();
  /// Makes it what is drawn into, and sets the viewport. Needs a context.
  void BindAsTarget();

 protected:
  void Upload() override;

 private:
  bool hasDepth_ = true;
  GlObject framebuffer_{GlObject::Kind::Framebuffer};
  GlObject depth_{GlObject::Kind::Renderbuffer};
};

}  // namespace tide
