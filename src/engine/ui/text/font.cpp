/*
 * Loads a packed font and answers questions about it in ems. LoadBytes splits the pack into a JSON
 * header and the font file, then opens the file with both libraries; the other member functions
 * that read the face need that to have succeeded. FontFor picks the font for a character, Shape
 * turns a run of characters into placed glyphs, and RenderDistanceField draws one glyph by its
 * index. Rendering changes the size and the glyph slot kept in the shared FreeType face, so two
 * renders of one font must not overlap.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

namespace tide {

/// FreeType draws the glyphs and HarfBuzz places them; both read the same bytes.
struct Font::Face {
  // Closing the FreeType library also frees the outlines opened from it. The file bytes are a
  // member, so they are released after this body has run and outlast both readers.
  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  float ToEms(int units) const { return static_cast<float>(units) / outlines->units_per_EM; }

  // Neither library copies these bytes, so they must stay unchanged and in place as long as the
  // face lives.
  std::string file;
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
};

REFLECT(Font) {}

Font::Font() = default;
Font::~Font() = default;

// A line of JSON, then the font file.
std::string Font::Pack(std::string_view file, const std::string& fallback, const Map<std::string, int>& names) {
  return fmt::format("[{},{}]\n", ToJson(fallback), ToJson(names)).append(file);
}

// Only the first newline separates the two parts; later ones belong to the font file.
void Font::LoadBytes(std::string_view bytes) {
  const size_t lineEnd = bytes.find('\n');
  const Json header = Json::Parse(bytes.substr(0, lineEnd));
  fallbackPath_ = header.items()[0].AsText();
  names_ = FromJsonTree<Map<std::string, int>>(header.items()[1]);

  face_ = std::make_unique<Face>();
  const std::string& file = face_->file = bytes.substr(lineEnd + 1);
  // FreeType returns 0 for success, so the second call runs only if the first one worked.
  if (FT_Init_FreeType(&face_->library) ||
      FT_New_Memory_Face(face_->library, reinterpret_cast<const FT_Byte*>(file.data()), file.size(), 0,
                         &face_->outlines)) {
    throw FormatError("Not a font file");
  }
  hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  face_->shaper = hb_font_create(face);
  // The shaper keeps its own reference to the face, and the face to the blob, so the local
  // references can go.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

float Font::ascent() const { return face_->ToEms(face_->outlines->ascender); }
// FreeType counts the descender upwards, usually below zero; the sign is turned to give a distance
// below the baseline.
float Font::descent() const { return face_->ToEms(-face_->outlines->descender); }

uint32_t Font::GlyphIndexOf(char32_t code) const { return FT_Get_Char_Index(face_->outlines, code); }

// The fallback is loaded when a character first needs it. The recursion ends at a font that has
// the character or names no fallback, so the chain must not loop. Its answer may still lack the
// character, hence the second look.
Font& Font::FontFor(char32_t code) {
  if (GlyphIndexOf(code) != 0 || fallbackPath_.empty()) return *this;
  if (!fallback_) fallback_ = Assets::Load<Font>(fallbackPath_);
  Font& other = fallback_->FontFor(code);
  return other.GlyphIndexOf(code) != 0 ? other : *this;
}

List<Font::ShapedGlyph> Font::Shape(std::u32string_view characters) const {
  // Without ligatures every character keeps a place of its own.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  const int length = static_cast<int>(characters.size());
  // HarfBuzz numbers clusters by position in this array, which makes them character indexes within
  // the run.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(characters.data()), length, 0, length);
  // Shaping needs a direction and a script, which are derived here from the characters.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(face_->shaper, buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  List<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.Add({infos[i].codepoint,
                static_cast<int>(infos[i].cluster),
                face_->ToEms(places[i].x_advance),
                {face_->ToEms(places[i].x_offset), face_->ToEms(places[i].y_offset)}});
  }
  return glyphs;
}

Font::GlyphPicture Font::RenderDistanceField(uint32_t glyphIndex, int pixelsPerEm) const {
  const int spread = RoundToInt(kFieldReach * pixelsPerEm);
  // The spread is in pixels: at 64 pixels to the em, 0.1875 gives 12. It goes to the renderer that
  // makes fields from bitmaps, as the slot already holds one by then.
  FT_Property_Set(face_->library, "bsdf", "spread", &spread);
  FT_Set_Pixel_Sizes(face_->outlines, 0, pixelsPerEm);
  // By way of a plain picture, which copes with overlapping contours.
  const FT_GlyphSlot slot = face_->outlines->glyph;
  // A glyph without ink, such as a space, has no rows and yields an empty picture, as does a
  // failure.
  if (FT_Load_Glyph(face_->outlines, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) || slot->bitmap.rows == 0 ||
      FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
    return {};
  }
  GlyphPicture picture{{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)}};
  const float em = static_cast<float>(pixelsPerEm);
  // The top is counted up from the baseline, so the lower edge is top minus height: 50 minus 74
  // rows at 64 pixels is -0.375 ems.
  picture.area = {slot->bitmap_left / em, (slot->bitmap_top - picture.size.y) / em, picture.size.x / em,
                  picture.size.y / em};
  // FreeType's rows start at the top, so they are copied in reverse. The pitch may exceed the
  // width, and the padding is left behind.
  for (int row = picture.size.y - 1; row >= 0; --row) {
    const uint8_t* start = slot->bitmap.buffer + row * slot->bitmap.pitch;
    picture.pixels.insert(picture.pixels.end(), start, start + picture.size.x);
  }
  return picture;
}

}  // namespace tide
