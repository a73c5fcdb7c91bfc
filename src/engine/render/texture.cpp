/*
 * Holds a picture's pixels in memory and sends them to OpenGL at the first bind after a change.
 * The pixels may be present, still decoding on a worker, or merely known to be blank; `pixels()`
 * settles which when something reads them. A render texture instead uploads blank storage, is
 * drawn into through a framebuffer built on first use, and is read back from the card.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <condition_variable>
#include <mutex>

#include "engine/base/workers.h"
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

Ref<Texture> Texture::Blank(Vec2Int size) {
  Ref<Texture> texture = MakeRef<Texture>();
  texture->size_ = size;
  texture->blank_ = true;
  return texture;
}

Ref<Texture> Texture::White() { return RunState<WhiteTexture>().texture; }

/// Whoever comes to it first decodes the picture: a worker, or the main thread when it needs the pixels first.
struct Texture::Decoding {
  enum class Stage { Waiting, Decoding, Done };

  /// On the worker, or on the main thread.
  void Run() {
    {
      const std::scoped_lock lock(mutex);
      // Returns even if the other thread is still decoding, so a caller that needs the result has
      // to wait for `Done` as well.
      if (stage != Stage::Waiting) return;
      stage = Stage::Decoding;
    }
    Bitmap decoded;
    std::exception_ptr failure;
    try {
      decoded = Bitmap::Decode(bytes);
    } catch (...) {
      // Kept so that `Take` can rethrow it on the thread that asks for the pixels.
      failure = std::current_exception();
    }
    const std::scoped_lock lock(mutex);
    // The file's bytes are not needed once decoded, and the decoding may be kept a long while before its pixels are.
    std::string().swap(bytes);
    result = std::move(decoded);
    error = failure;
    stage = Stage::Done;
    finished.notify_all();
  }

  Bitmap Take() {
    // Decodes right here if no worker has started; otherwise it returns at once and the wait below
    // covers the rest.
    Run();
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return stage == Stage::Done; });
    if (error) std::rethrow_exception(error);
    return std::move(result);
  }

  std::string bytes;
  std::mutex mutex;
  std::condition_variable finished;
  Stage stage = Stage::Waiting;
  Bitmap result;
  std::exception_ptr error;
};

// Reads just the size at once, so `width()` and `height()` are right before the decoding ends. A
// picture whose size cannot be read throws here, while damage found later is logged by `pixels()`.
void Texture::LoadBytes(std::string_view bytes) {
  const std::optional<Vec2Int> size = Bitmap::SizeOf(bytes);
  if (!size) throw FormatError("The picture is damaged");
  auto decoding = std::make_shared<Decoding>();
  decoding->bytes = bytes;
  // The job holds its own share of the decoding, so the texture may be destroyed or given other
  // pixels meanwhile.
  Workers::PostAhead([decoding] { decoding->Run(); });
  // Resets the size and drops any earlier decoding, so it has to come before the two lines that
  // set them.
  SetPixels({});
  size_ = *size;
  decoding_ = std::move(decoding);
  repeats = true;
  mipmaps = true;
}

void Texture::SetPixels(Bitmap bitmap) {
  decoding_ = nullptr;
  blank_ = false;
  size_ = bitmap.size;
  bitmap_ = std::move(bitmap);
  stale_ = true;
}

const Bitmap& Texture::pixels() {
  if (const std::shared_ptr<Decoding> decoding = std::exchange(decoding_, nullptr)) {
    try {
      bitmap_ = decoding->Take();
    } catch (const std::exception& error) {
      Log::Error("Texture {}: {}", name, error.what());
      // Blank pixels of the announced size keep the upload in step with `size_`. The decoding was
      // already let go, so the error is logged once.
      bitmap_ = Bitmap(size_);
    }
  }
  if (std::exchange(blank_, false)) bitmap_ = Bitmap(size_);
  return bitmap_;
}

void Texture::Bind(int unit) {
  // A released texture has no OpenGL object, so its pixels must be sent again even if they have
  // not changed.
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
  // The smaller levels are computed from the one just uploaded, so this has to follow `Upload`.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload() {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels().pixels.data());
}

Ref<RenderTexture> RenderTexture::Create(Vec2Int size, bool hasDepth) {
  Ref<RenderTexture> texture = MakeRef<RenderTexture>();
  // A side of zero would leave the framebuffer incomplete, so {0, 50} becomes {1, 50}.
  texture->size_ = {std::max(size.x, 1), std::max(size.y, 1)};
  texture->hasDepth_ = hasDepth;
  return texture;
}

void RenderTexture::Upload() {
  // Passing no data would allocate the storage but leave its contents undefined.
  const Bitmap blank(size_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
}

unsigned RenderTexture::framebuffer() {
  if (framebuffer_.exists()) return framebuffer_.id();
  // Gives the texture its storage, which must exist before it is attached.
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

Ref<Texture> RenderTexture::Copy() {
  if (Gl::available()) return Texture::Create(ReadPixels());
  return Blank(size_);
}

// Needs no other reset: `framebuffer()` rebuilds what is missing, and `Bind` sees that the texture
// is gone and uploads blank pixels.
void RenderTexture::Release() {
  framebuffer_.Release();
  depth_.Release();
  texture_.Release();
}

}  // namespace tide
