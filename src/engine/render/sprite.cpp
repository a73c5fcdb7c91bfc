/*
 * Makes sprites from a texture or from picture bytes, and converts their pixel rectangle to
 * texture coordinates.
 */
#include "engine/render/sprite.h"

namespace tide {

REFLECT(Sprite) {
  FIELD(texture);
  FIELD(rect);
  FIELD(pivot);
  FIELD(pixelsPerUnit);
  FIELD(border);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  Ref<Sprite> sprite = MakeRef<Sprite>();
  sprite->texture = std::move(texture);
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->OnLoaded();
  return sprite;
}

void Sprite::LoadBytes(std::string_view bytes) {
  texture = Texture::Create(Bitmap::Decode(bytes));
  texture->mipmaps = true;
}

void Sprite::OnLoaded() {
  // A width of zero marks a rectangle that was left empty; one given in content is kept.
  if (texture && rect.width == 0) rect = {0, 0, 1.0f * texture->width(), 1.0f * texture->height()};
}

Rect Sprite::uvRect() const {
  if (!texture) return {0, 0, 1, 1};
  const Vec2 perPixel(1.0f / texture->width(), 1.0f / texture->height());
  // In a texture 256 pixels wide, a rectangle from 64 to 128 becomes 0.25 to 0.5.
  return Rect::MinMax(rect.min() * perPixel, rect.max() * perPixel);
}

}  // namespace tide
