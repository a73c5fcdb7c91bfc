#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/list.h"
#include "engine/base/vector.h"

namespace tide {

/// A colour in four bytes, as pictures and meshes hold it.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Color32 From(Color color);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};

/// Pixels in memory with straight alpha, the bottom row first.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Vec2Int size, Color32 fill = {});

  /// Throws `FormatError` for anything but a PNG or JPEG picture.
  static Bitmap Decode(std::string_view bytes);
  /// The size that a picture file gives, without decoding it; none for anything but a PNG or JPEG picture.
  static std::optional<Vec2Int> SizeOf(std::string_view bytes);
  std::string EncodePng() const;

  Color32& At(int x, int y) { return pixels[static_cast<long long>(y) * size.x + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<long long>(y) * size.x + x]; }

  Vec2Int size;
  List<Color32> pixels;
};

}  // namespace tide
