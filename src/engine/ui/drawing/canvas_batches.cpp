/*
 * Turns canvas items into one list of vertices and a list of batches that index it by quad. Add
 * skips what can't be seen, has BatchFor choose a batch, and then appends four vertices per quad.
 * Only the last batch can be extended, so items are drawn in the order they were added.
 */
#include "engine/ui/drawing/canvas_batches.h"

#include "engine/ui/graphics/image.h"

namespace tide {
namespace {

/// Shadows and overflowing text reach beyond their rectangle by up to this many pixels.
constexpr float kOverhangAllowance = 256;

bool IsOutOfSight(const CanvasItem& item, Rect screen) {
  // The rectangles of world canvases aren't in screen pixels, so they can't be compared with the
  // screen.
  if (item.root->renderMode == CanvasRenderMode::World) return false;
  const Padding allowance{-kOverhangAllowance, -kOverhangAllowance, -kOverhangAllowance, -kOverhangAllowance};
  return !allowance.Shrink(item.graphic->rectTransform()->worldRect()).Overlaps(item.clip.value_or(screen));
}

bool CanShare(const CanvasBatches::Batch& a, const CanvasBatches::Batch& b) {
  // A missing texture fits with any other. Items with effects stay apart even if their values are
  // equal.
  return (!a.texture || !b.texture || a.texture == b.texture) && a.clip == b.clip && a.shape == b.shape &&
         a.shapeIsHole == b.shapeIsHole && a.additive == b.additive && a.inWorld == b.inWorld && !a.effects &&
         !b.effects;
}

}  // namespace

void CanvasBatches::Add(const CanvasItem& item, Rect screen) {
  Graphic& graphic = *item.graphic;
  Color color = graphic.color() * graphic.tint();
  color.a *= item.alpha;
  if (!item.drawn || color.a <= 0 || IsOutOfSight(item, screen)) return;
  const GraphicMesh& mesh = graphic.mesh();
  if (mesh.quads.empty()) return;

  // Must come before the vertices are added, because BatchFor takes `firstQuad` from their number.
  BatchFor(item, mesh.texture.get()).quadCount += static_cast<int>(mesh.quads.size());
  const Mat4& matrix = graphic.object()->localToWorld();
  const Vec3 origin = matrix.position(), right = matrix.column(0), up = matrix.column(1);
  for (const GraphicQuad& quad : mesh.quads) {
    // A quad with its own colour takes only the opacity of the graphic, not its hue.
    const Color32 quadColor = Color32::From(quad.color * (quad.ownColor ? Color::white.WithAlpha(color.a) : color));
    const float kind = quad.glyphEdge > 0 ? quad.glyphEdge : mesh.texture ? 0 : -1;
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 at = quad.positions[corner];
      vertices.push_back({origin + right * at.x + up * at.y, quad.uvs[corner], quadColor, kind});
    }
  }
}

void CanvasBatches::Clear() {
  vertices.clear();
  batches.clear();
}

CanvasBatches::Batch& CanvasBatches::BatchFor(const CanvasItem& item, Texture* texture) {
  const Graphic& graphic = *item.graphic;
  Batch wanted{texture, item.clip};
  wanted.shapeIsHole = static_cast<bool>(graphic.hole);
  // A graphic's own hole takes the place of the mask it inherits from the item.
  wanted.shape = graphic.hole ? graphic.hole.get() : item.shape;
  wanted.additive = graphic.material && graphic.material->additive;
  wanted.inWorld = item.root->renderMode == CanvasRenderMode::World;
  // With 40 vertices stored, the next batch starts at quad 10.
  wanted.firstQuad = static_cast<int>(vertices.size() / 4);
  if (!graphic.effects.empty()) wanted.effects.emplace();
  // All effects write in list order into one set of values.
  for (const Handle<GraphicEffect>& effect : graphic.effects) effect->Apply(*wanted.effects);

  if (batches.empty() || !CanShare(batches.back(), wanted)) batches.Add(wanted);
  // A run begun without a texture adopts the first that comes: plain colour, sheet A and glyphs
  // share a run, and sheet B then starts another.
  if (texture) batches.back().texture = texture;
  return batches.back();
}

}  // namespace tide
