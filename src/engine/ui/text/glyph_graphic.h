#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/font.h"

namespace tide {

/// A graphic made of a font's glyphs, which stay sharp at any scale.
class GlyphGraphic : public Graphic {
  REFLECTED(GlyphGraphic, Graphic)

 public:
  GlyphGraphic() { raycastTarget = false; }

  const Ref<Font>& font() const { return font_; }
  void SetFont(Ref<Font> font);
  /// These three are shares of the font size. The weight thickens the strokes; the shadow falls straight down.
  float weight() const { return weight_; }
  void SetWeight(float weight) { SetLook(weight_, weight); }
  float outline() const { return outline_; }
  void SetOutline(float width) { SetLook(outline_, width); }
  float shadow() const { return shadow_; }
  void SetShadow(float distance) { SetLook(shadow_, distance); }
  /// Also the shadow's.
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { SetLook(outlineColor_, color); }

 protected:
  struct PlacedGlyph {
    Font* font = nullptr;
    uint32_t index = 0;
    Vec2 pen;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
  };

  void AddGlyphs(GraphicMesh& mesh, const List<PlacedGlyph>& glyphs, float size);
  bool IsMeshStale() const override;
  virtual void OnFontChanged() { MarkAllDirty(); }

 private:
  template <class T>
  void SetLook(T& field, T value) {
    if (Assign(field, value)) MarkMeshDirty();
  }

  Ref<Font> font_;
  float weight_ = 0;
  float outline_ = 0;
  float shadow_ = 0;
  Color outlineColor_ = Color::black;
  int atlasVersion_ = 0;
};

/// One icon of an icon font, as large as its rectangle allows.
class Glyph : public GlyphGraphic {
  REFLECTED(Glyph, GlyphGraphic)

 public:
  const std::string& icon() const { return icon_; }
  void SetIcon(const std::string& name);

  void CheckContent(ContentCheck& check) const override;

 protected:
  void BuildMesh(GraphicMesh& mesh) override;

 private:
  std::string icon_;
};

}  // namespace tide
