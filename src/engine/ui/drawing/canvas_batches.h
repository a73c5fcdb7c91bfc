#pragma once

#include "engine/render/texture.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphics/effects.h"

namespace tide {

struct GraphicQuad;

/// What canvases draw, as quads in runs that each take one draw call. Plain colour, glyphs and the sprites of one
/// sheet share a run; another texture, a mask or an effect starts the next.
class CanvasBatches {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    /// Negative for plain colour, 0 for a picture, and for a glyph its edge.
    float kind;
  };
  struct Batch {
    /// None while only glyphs and plain colour are in it.
    Texture* texture = nullptr;
    std::optional<Rect> clip;
    Image* shape = nullptr;
    bool shapeIsHole = false;
    bool additive = false;
    bool inWorld = false;
    std::optional<EffectValues> effects;
    int firstQuad = 0;
    int quadCount = 0;
  };

  /// `screen` is what can be seen, in pixels.
  void Add(const CanvasItem& item, Rect screen);
  void Clear();

  std::vector<Vertex> vertices;
  List<Batch> batches;

 private:
  Batch& BatchFor(const CanvasItem& item, Texture* texture);
};

}  // namespace tide
