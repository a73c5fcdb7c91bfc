/*
 * Draws a sprite as a quad that `QuadMatrix` stretches and shifts; the bounds use the same matrix,
 * so they match what is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace tide {

REFLECT(SpriteRenderer) {
  FIELD(sprite);
  FIELD(color);
  FIELD(size_);
}

Vec2 SpriteRenderer::size() const { return size_.value_or(sprite ? sprite->size() : Vec2::zero); }

Mat4 SpriteRenderer::QuadMatrix() const {
  const Vec2 extent = size();
  // Puts the pivot at the object's origin: a pivot of {0.5, 0} with an extent of {2, 4} moves the
  // quad up by 2.
  const Vec2 center = sprite ? (Vec2(0.5f, 0.5f) - sprite->pivot) * extent : Vec2::zero;
  return object()->localToWorld() * Mat4::TRS({center.x, center.y, 0}, {}, {extent.x, extent.y, 1});
}

Bounds SpriteRenderer::bounds() const { return Mesh::Quad()->bounds().Transformed(QuadMatrix()); }

void SpriteRenderer::Collect(DrawList& list) {
  if (!sprite) return;
  list.Add({Mesh::Quad().get(), MaterialAt(0), QuadMatrix(), color, sprite->uvRect(), sprite->texture.get()});
}

}  // namespace tide
