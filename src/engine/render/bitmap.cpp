/*
 * Converts between picture files and pixels in memory by way of the stb libraries. Files start
 * with the top row and a `Bitmap` with the bottom one, so decoding and encoding both go through
 * `CopyRowsFlipped`. Damaged input makes `Decode` throw, but `SizeOf` answers none.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace tide {

namespace {

// Clamping keeps values above 1 from wrapping round in the byte; 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(ToInt(Clamp01(value) * 255 + 0.5f)); }

/// Picture files hold the top row first.
void CopyRowsFlipped(const Color32* from, Color32* to, Vec2Int size) {
  // Of three rows, row 0 goes to 2 and row 1 stays. The two buffers must not overlap.
  for (size_t y = 0; y < size.y; ++y) std::copy_n(from + y * size.x, size.x, to + (size.y - 1 - y) * size.x);
}

}  // namespace

Color32 Color32::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// `size` is declared before `pixels`, so the clamped size is ready for the count, which is widened
// before multiplying to avoid overflowing an `int`.
Bitmap::Bitmap(Vec2Int size, Color32 fill)
    : size{std::max(size.x, 0), std::max(size.y, 0)}, pixels(static_cast<size_t>(this->size.x) * this->size.y, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  Vec2Int size;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                            &size.y, nullptr, 4),
      stbi_image_free);
  if (!decoded) throw FormatError("The picture is damaged");
  Bitmap bitmap(size);
  CopyRowsFlipped(reinterpret_cast<const Color32*>(decoded.get()), bitmap.pixels.data(), size);
  return bitmap;
}

std::optional<Vec2Int> Bitmap::SizeOf(std::string_view bytes) {
  Vec2Int size;
  int channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                             &size.y, &channels)) {
    return std::nullopt;
  }
  return size;
}

std::string Bitmap::EncodePng() const {
  std::vector<Color32> rows(pixels.size());
  CopyRowsFlipped(pixels.data(), rows.data(), size);
  std::string png;
  const auto append = [](void* out, void* data, int count) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), count);
  };
  // The last argument is the bytes from row to row.
  if (rows.empty() || !stbi_write_png_to_func(append, &png, size.x, size.y, 4, rows.data(), size.x * 4)) {
    throw Error("The picture cannot be encoded");
  }
  return png;
}

}  // namespace tide
