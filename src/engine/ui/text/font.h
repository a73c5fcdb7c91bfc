#pragma once

#include <memory>

#include "engine/engine.h"

namespace tide {

/// A typeface. Its measures are in ems, so they hold at every size.
class Font : public Asset {
  REFLECTED(Font, Asset)

 public:
  /// Glyph pictures hold the distance to the outline, out to this many ems on either side.
  static constexpr float kFieldReach = 0.1875f;

  struct ShapedGlyph {
    uint32_t index = 0;
    /// Which of the characters it stands for.
    int character = 0;
    float advance = 0;
    Vec2 offset;
  };
  /// One byte a pixel, bottom row first.
  struct GlyphPicture {
    Vec2Int size;
    /// Where it lies from the pen.
    Rect area;
    std::vector<uint8_t> pixels;
  };

  Font();
  ~Font() override;

  /// The bytes that `LoadBytes` reads: a font file, the path of the font for the characters that it lacks, and the
  /// names of its icons.
  static std::string Pack(std::string_view file, const std::string& fallback, const Map<std::string, int>& names);
  void LoadBytes(std::string_view bytes) override;

  float ascent() const;
  float descent() const;
  /// The font along the chain of fallbacks that has the character; this one if none has.
  Font& FontFor(char32_t code);
  /// 0 for an unknown name.
  char32_t CodeOf(const std::string& iconName) const { return names_.Get(iconName); }
  uint32_t GlyphIndexOf(char32_t code) const;
  List<ShapedGlyph> Shape(std::u32string_view characters) const;
  /// At most 160 pixels to the em.
  GlyphPicture RenderDistanceField(uint32_t glyphIndex, int pixelsPerEm) const;

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  std::string fallbackPath_;
  Ref<Font> fallback_;
  Map<std::string, int> names_;
};

}  // namespace tide
