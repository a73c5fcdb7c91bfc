#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/alignment.h"
#include "engine/ui/text/font.h"

namespace tide {

/// One shape of a sprite: a rounded box, unless it has `points` or a `glyph`. Lengths are canvas units, y is up.
struct SpriteLayer {
  REFLECTED_STRUCT(SpriteLayer)

  Padding inset;
  Vec2 offset;
  /// Rounds a box's corners; grows a polygon or a glyph.
  float radius = 0;
  /// Corners, as shares of the inset area.
  List<Vec2> points;
  std::string glyph;
  /// Keeps only a band this wide inside the edge.
  float stroke = 0;
  float blur = 0;
  Color color = Color::white;
  /// The colour at the bottom, for a gradient.
  std::optional<Color> to;
  /// Paints only where something is painted already.
  bool inside = false;

  /// Filled in for a glyph before it is painted.
  Font::GlyphPicture field;
};

struct SpriteDescription {
  REFLECTED_STRUCT(SpriteDescription)

  Vec2 size{64, 64};
  /// Not stretched; measured from the edges of `size`.
  Padding border;
  float overhang = 0;
  List<SpriteLayer> layers;
};

/// Paints the layers over `area` of the sheet, with the lower left corner of the sprite's `size` at `origin`.
void PaintSprite(const SpriteDescription& sprite, Vec2 origin, float pixelsPerUnit, Rect area, Bitmap& sheet);

}  // namespace tide
