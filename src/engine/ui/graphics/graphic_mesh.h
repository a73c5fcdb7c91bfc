#pragma once

#include <array>

#include "engine/render/texture.h"

namespace tide {

/// Four corners, going round. A triangle repeats its last one.
struct GraphicQuad {
  std::array<Vec2, 4> positions;
  std::array<Vec2, 4> uvs;
  Color color = Color::white;
  /// Takes only the alpha of the graphic's colour.
  bool ownColor = false;
  /// For a glyph, the level of the distance field at which its shape ends; 0 for a picture.
  float glyphEdge = 0;
};

/// What a graphic draws, in its own space.
struct GraphicMesh {
  GraphicQuad& AddRect(Rect area, Rect uv);

  /// None for plain colour and for glyphs.
  Ref<Texture> texture;
  std::vector<GraphicQuad> quads;
};

}  // namespace tide
