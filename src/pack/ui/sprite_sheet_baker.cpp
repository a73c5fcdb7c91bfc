/*
 * Packs a document's sprites onto one texture, emits the fields of each sprite, and leaves the
 * painting to a function that it hands over. `BakeSheet` resolves each sprite's pattern, reserves
 * its place, emits it and adds its description to the recipe. `PaintSheet` later renders the
 * glyphs and paints each sprite into the place it was given. The baked icon font has to be among
 * the pack's outputs before a sheet is baked.
 */
#include "engine/base/files.h"
#include "engine/ui/graphics/ui_sprite.h"
#include "pack/pack.h"
#include "pack/template_expander.h"
#include "pack/ui/sprite_painter.h"

namespace tide {
namespace {

// Part of every recipe. A change to the painting or to the constants below does not show in a
// recipe unless this changes too.
constexpr const char* kBakerVersion = "1";
constexpr const char* kIconFont = "ui/fonts/icons";
constexpr int kGlyphPixelsPerEm = 160;
constexpr float kSheetWidth = 1024;
constexpr float kPixelsPerUnit = 1.5f;
/// Keeps neighbours out of each other's smaller mipmaps.
constexpr float kGutter = 4;

// `rect` is in sheet pixels and takes in the overhang but not the gutter. `overhang` is in whole
// pixels here, while the description's is in canvas units.
struct PlacedSprite {
  SpriteDescription description;
  Rect rect;
  float overhang = 0;
};

/// Fills the sheet row by row.
class Shelves {
 public:
  // Places handed out never move, so a caller can use them before the sheet is full.
  Rect Reserve(Vec2 size) {
    const Vec2 cell = size + Vec2::one * (2 * kGutter);
    if (cell.x > kSheetWidth) throw Error("The sprite is wider than a sheet");
    // Starts a new row above the tallest cell so far. Of three sprites of 500 by 50, with cells of
    // 508 by 58, two fit side by side and the third gets its corner at (4, 62).
    if (cursor_.x + cell.x > kSheetWidth) cursor_ = {0, height_};
    height_ = std::max(height_, cursor_.y + cell.y);
    const Vec2 corner = std::exchange(cursor_, cursor_ + Vec2(cell.x, 0)) + Vec2::one * kGutter;
    return Rect::MinMax(corner, corner + size);
  }
  // Rounds the height up, 58 to 64 for instance. It is final only after the last `Reserve`.
  Vec2Int sheetSize() const { return {ToInt(kSheetWidth), CeilToInt(height_ / 16) * 16}; }

 private:
  Vec2 cursor_;
  float height_ = 0;
};

/// A sprite that says `like: NAME` is that pattern, with its other members as the parameters.
SpriteDescription Describe(Pack& pack, const Json& sprite, const Json& patterns) {
  Json source = sprite;
  if (sprite.Contains("like")) {
    source = patterns[sprite["like"].AsText()];
    // Members of the sprite take effect only where the pattern names them as parameters; they are
    // not merged into it.
    SubstituteParameters(source, sprite);
  }
  const auto description = pack.Read<SpriteDescription>(source);
  if (description.layers.empty()) throw ContentError(sprite.location, "A sprite needs layers, or a pattern to be like");
  return description;
}

void RenderGlyphs(List<PlacedSprite>& sprites, const std::string& fontBytes) {
  Font font;
  font.LoadBytes(fontBytes);
  for (PlacedSprite& sprite : sprites) {
    for (SpriteLayer& layer : sprite.description.layers) {
      if (layer.glyph.empty()) continue;
      // A code of 0 means that the font does not know the name.
      if (font.CodeOf(layer.glyph) == 0) throw Error("The font has no icon named " + layer.glyph);
      layer.field = font.RenderDistanceField(font.GlyphIndexOf(font.CodeOf(layer.glyph)), kGlyphPixelsPerEm);
    }
  }
}

// Takes the list by value, because `RenderGlyphs` fills in the fields of the copy.
std::string PaintSheet(List<PlacedSprite> sprites, Vec2Int size, const std::string& fontBytes) {
  RenderGlyphs(sprites, fontBytes);
  Bitmap sheet(size);
  for (const PlacedSprite& sprite : sprites) {
    // Negative padding grows the rectangle by the gutter, so blur can run out into it and its
    // clear pixels take the sprite's own colour.
    const Rect cell = Padding{-kGutter, -kGutter, -kGutter, -kGutter}.Shrink(sprite.rect);
    PaintSprite(sprite.description, sprite.rect.min() + Vec2::one * sprite.overhang, kPixelsPerUnit, cell, sheet);
  }
  return sheet.EncodePng();
}

Json FieldsOf(const PlacedSprite& sprite, const std::string& texture) {
  const Padding& border = sprite.description.border;
  // The rectangle begins an overhang outside the sprite's size, so each side grows by that: a
  // border of 10 with an overhang of 3 pixels gives 18. With no border at all the sides stay 0.
  const auto pixels = [&](float side) { return border == Padding() ? 0 : side * kPixelsPerUnit + sprite.overhang; };
  return Json::MakeObject({
      {"texture", texture},
      {"rect", Json::MakeArray({sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height})},
      {"border",
       Json::MakeArray({pixels(border.left), pixels(border.bottom), pixels(border.right), pixels(border.top)})},
      {"pixelsPerUnit", kPixelsPerUnit * 100},
      {"overhang", sprite.overhang},
  });
}

/// "NAME X Y WIDTH HEIGHT" for each sprite, as shares of the sheet, for texts that show sprites inline.
std::string RegionsOf(const List<std::pair<std::string, Rect>>& placed, Vec2Int sheet) {
  std::string lines;
  for (const auto& [name, rect] : placed) {
    // A sprite 256 pixels wide on a sheet of 1024 has a width of 0.25.
    lines += fmt::format("{} {} {} {} {}\n", name, rect.x / sheet.x, rect.y / sheet.y, rect.width / sheet.x,
                         rect.height / sheet.y);
  }
  return lines;
}

/// One texture at the document's path, and beside it a sprite under each name. With `regions: true`, also a text
/// asset at the path followed by "_regions" that says where each sprite lies on the texture.
void BakeSheet(Pack& pack, const SourceDocument& document) {
  const std::string fontBytes = pack.outputs().At(Archive::KeyOf(kIconFont)).bytes;
  std::string recipe = kBakerVersion + Md5Hex(fontBytes);
  Shelves shelves;
  List<PlacedSprite> sprites;
  List<std::pair<std::string, Rect>> placed;
  for (const auto& [name, source] : document.body["sprites"].members()) {
    PlacedSprite sprite{Describe(pack, source, document.body["patterns"])};
    const Vec2 size = sprite.description.size * kPixelsPerUnit;
    // Rounded by itself, so that the sprite's origin falls on a whole pixel. A size of 64 with an
    // overhang of 1 becomes 96 and 2 pixels, and reserves 100.
    sprite.overhang = std::ceil(sprite.description.overhang * kPixelsPerUnit);
    sprite.rect = shelves.Reserve(Vec2(std::ceil(size.x), std::ceil(size.y)) + Vec2::one * (2 * sprite.overhang));
    pack.Emit(Files::FolderOf(document.path) + "/" + name, UISprite::StaticType(), FieldsOf(sprite, document.path));
    // Added before any glyph is rendered; the icon's name and the font's hash stand for its
    // picture.
    recipe += ToJson(sprite.description);
    sprites.Add(sprite);
    placed.Add({name, sprite.rect});
  }
  if (document.body.Contains("regions") && document.body["regions"].AsBool()) {
    pack.EmitBytes(document.path + "_regions", TextAsset::StaticType(), RegionsOf(placed, shelves.sheetSize()));
  }
  // The function holds copies of all it needs, so it can run after these locals are gone. The size
  // is taken here because the loop above has placed every sprite.
  pack.EmitBaked(document.path, Texture::StaticType(), recipe,
                 [sprites, size = shelves.sheetSize(), fontBytes] { return PaintSheet(sprites, size, fontBytes); });
}

PACK_KIND("sprites", BakeSheet);

}  // namespace
}  // namespace tide
