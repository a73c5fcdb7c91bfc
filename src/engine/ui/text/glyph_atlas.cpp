/*
 * Packs glyph pictures into one square texture, on shelves filled from left to right and stacked
 * along y. Find returns a known entry or renders and adds the glyph, which changes only the copy
 * in memory. Bind later sends the changed rows to the card, so it has to follow the Find calls
 * whose glyphs are to be drawn.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <GLES3/gl3.h>

namespace tide {
namespace {

constexpr int kSide = 2048;
constexpr int kPixelsPerEm = 64;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(Font& font, uint32_t glyphIndex) {
  // Blanks are remembered too, with an empty entry, so they are rendered once.
  if (const Entry* known = entries_[&font].Find(glyphIndex)) return *known;
  const Entry entry = Add(font.RenderDistanceField(glyphIndex, kPixelsPerEm));
  // The map is looked up again because Add may have cleared it.
  return entries_[&font][glyphIndex] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::GlyphPicture& picture) {
  if (picture.pixels.empty()) return {};
  pixels_.resize(kSide * kSide);
  // The extra texel on both axes keeps linear filtering from mixing in the neighbouring glyph.
  const Vec2Int at = Reserve(picture.size + Vec2Int{1, 1});
  for (int row = 0; row < picture.size.y; ++row) {
    std::copy_n(&picture.pixels[row * picture.size.x], picture.size.x, &pixels_[(at.y + row) * kSide + at.x]);
  }
  staleFrom_ = std::min(at.y, staleFrom_.value_or(kSide));
  constexpr float kTexel = 1.0f / kSide;
  return {picture.area, {at.x * kTexel, at.y * kTexel, picture.size.x * kTexel, picture.size.y * kTexel}};
}

Vec2Int GlyphAtlas::Reserve(Vec2Int size) {
  // With the cursor at 2000, a width of 60 would reach 2060, past 2048, so a new shelf starts
  // beyond the tallest picture of this one.
  if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (cursor_.y + size.y > kSide) {
    entries_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    cursor_ = {};
    shelfHeight_ = 0;
    // Tells holders of earlier entries that their places now belong to other glyphs.
    ++version_;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

void GlyphAtlas::Bind(int unit) {
  const bool isNew = !texture_.exists();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  if (isNew) {
    pixels_.resize(kSide * kSide);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  } else if (staleFrom_) {
    // Rows past the current shelf hold nothing new.
    const int rows = std::min(cursor_.y + shelfHeight_, kSide) - *staleFrom_;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, *staleFrom_, kSide, rows, GL_RED, GL_UNSIGNED_BYTE,
                    &pixels_[*staleFrom_ * kSide]);
  }
  staleFrom_.reset();
}

}  // namespace tide
