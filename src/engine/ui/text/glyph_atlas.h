#pragma once

#include "engine/render/gl/gl.h"
#include "engine/ui/text/font.h"

namespace tide {

/// One texture with the distance field of every glyph drawn so far, of all fonts. It starts over when it is full.
class GlyphAtlas {
 public:
  struct Entry {
    /// In ems from the pen; empty for a blank.
    Rect area;
    Rect uv;
  };

  Entry Find(Font& font, uint32_t glyphIndex);
  /// Changes when the entries handed out before stop being valid.
  int version() const { return version_; }
  /// Needs a context.
  void Bind(int unit);

 private:
  Entry Add(const Font::GlyphPicture& picture);
  Vec2Int Reserve(Vec2Int size);

  Map<Handle<Font>, Map<uint32_t, Entry>> entries_;
  std::vector<uint8_t> pixels_;
  Vec2Int cursor_;
  int shelfHeight_ = 0;
  /// The first row that the card has not seen.
  std::optional<int> staleFrom_;
  int version_ = 0;
  GlObject texture_{GlObject::Kind::Texture};
};

}  // namespace tide
