/*
 * Turns placed glyphs into textured quads, with optional shadow and outline, and draws single
 * icons this way. AddGlyphs takes texture places from the run's shared atlas and notes the atlas
 * version, which IsMeshStale compares later. Positions are worked out in ems and scaled by the
 * font size at the end.
 */
#include "engine/ui/text/glyph_graphic.h"

#include "engine/ui/text/glyph_atlas.h"

namespace tide {
namespace {

constexpr float kBoldWeight = 0.02f;
constexpr float kItalicSlant = 0.2f;

/// The level of the distance field that lies that many ems outside the outline.
float EdgeAt(float distance) { return std::max(0.5f - distance / (2 * Font::kFieldReach), 0.04f); }

}  // namespace

REFLECT(GlyphGraphic) {
  PROPERTY(font, SetFont);
  PROPERTY(weight, SetWeight);
  PROPERTY(outline, SetOutline);
  PROPERTY(shadow, SetShadow);
  PROPERTY(outlineColor, SetOutlineColor);
}

void GlyphGraphic::SetFont(Ref<Font> font) {
  if (Assign(font_, font)) OnFontChanged();
}

bool GlyphGraphic::IsMeshStale() const { return atlasVersion_ != RunState<GlyphAtlas>().version(); }

void GlyphGraphic::AddGlyphs(GraphicMesh& mesh, const List<PlacedGlyph>& glyphs, float size) {
  GlyphAtlas& atlas = RunState<GlyphAtlas>();
  // Read before the first Find: if the atlas starts over midway, the version moves on and this
  // mesh counts as stale.
  atlasVersion_ = atlas.version();
  // Whole layers go down in turn, so that no outline covers a neighbouring glyph.
  const auto addLayer = [&](float growth, float drop, std::optional<Color> backing) {
    for (const PlacedGlyph& glyph : glyphs) {
      const GlyphAtlas::Entry entry = atlas.Find(*glyph.font, glyph.index);
      if (entry.area.width <= 0) continue;
      GraphicQuad& quad = mesh.AddRect(entry.area, entry.uv);
      for (Vec2& corner : quad.positions) {
        // The slant shears around the baseline: a corner 0.7 ems up moves 0.14 ems to the right.
        corner = glyph.pen + Vec2(corner.x + (glyph.italic ? corner.y * kItalicSlant : 0), corner.y - drop) * size;
      }
      // Bold alone gives 0.5 - 0.02 / 0.375, about 0.447; a lower level makes the shape wider.
      quad.glyphEdge = EdgeAt(weight_ + growth + (glyph.bold ? kBoldWeight : 0));
      quad.ownColor = backing || glyph.color;
      quad.color = glyph.color.value_or(Color::white);
      // A half transparent glyph gets a half transparent backing.
      if (backing) quad.color = backing->WithAlpha(backing->a * quad.color.a);
    }
  };
  // The shadow goes down first, to lie beneath the rest, and grows with the outline to match its
  // shape.
  if (shadow_ > 0) addLayer(outline_, shadow_, outlineColor_);
  if (outline_ > 0) addLayer(outline_, 0, outlineColor_);
  addLayer(0, 0, std::nullopt);
}

REFLECT(Glyph) { PROPERTY(icon, SetIcon); }

void Glyph::SetIcon(const std::string& name) {
  if (Assign(icon_, name)) MarkMeshDirty();
}

void Glyph::CheckContent(ContentCheck& check) const {
  // A missing font or an empty name passes; just an unknown name fails.
  if (font() && !icon_.empty() && font()->CodeOf(icon_) == 0) check.Fail("The font has no icon named " + icon_);
}

void Glyph::BuildMesh(GraphicMesh& mesh) {
  const char32_t code = font() ? font()->CodeOf(icon_) : 0;
  if (code == 0) return;
  const Rect area = rectTransform()->rect();
  const float size = std::min(area.width, area.height);
  // Takes the icon to be one em wide. With ascent 0.8 and descent 0.2 this is (0.5, 0.3), so at
  // size 60 the pen stands 30 left of and 18 below the centre.
  const Vec2 middle{0.5f, (font()->ascent() - font()->descent()) / 2};
  AddGlyphs(mesh, {{font().get(), font()->GlyphIndexOf(code), area.center() - middle * size}}, size);
}

}  // namespace tide
