/*
 * Works out the colour of single points from a stack of shape layers and writes them into a
 * bitmap. For each pixel of an area, `PaintSprite` finds the matching point in canvas units,
 * `Blend` goes through the layers from first to last, and `ColorAt` turns the distance to a
 * layer's shape into cover and colour. Pixels share no state. A layer with a glyph must have its
 * `field` filled in beforehand.
 */
#include "pack/ui/sprite_painter.h"

namespace tide {
namespace {

// These answer the distance to the shape's edge, negative inside.

float ToBox(Vec2 point, Rect box, float radius) {
  // Capped at half the shorter side: a 10 by 4 box that asks for 8 gets 2, and so round ends.
  radius = std::min({radius, box.width / 2, box.height / 2});
  const Vec2 fromCentre = point - box.center();
  const float x = std::abs(fromCentre.x) - box.width / 2 + radius, y = std::abs(fromCentre.y) - box.height / 2 + radius;
  return Vec2(std::max(x, 0.0f), std::max(y, 0.0f)).magnitude() + std::min(std::max(x, y), 0.0f) - radius;
}

float ToPolygon(Vec2 point, Rect box, const List<Vec2>& corners) {
  float nearest = kInfinity;
  bool inside = false;
  // Starting at the last corner brings in the edge that closes the outline.
  Vec2 from = box.min() + corners.back() * box.size();
  for (Vec2 corner : corners) {
    const Vec2 to = box.min() + corner * box.size(), edge = to - from;
    nearest = std::min(nearest, Distance(point, from + edge * Clamp01(Dot(point - from, edge) / edge.sqrMagnitude())));
    // Counts the edges crossed to the right of the point; an odd number means inside. A level edge
    // fails the first test, so `edge.y` is not zero in the division.
    if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
      inside = !inside;
    from = to;
  }
  return inside ? -nearest : nearest;
}

float ToGlyph(Vec2 point, Rect box, const Font::GlyphPicture& field) {
  const float em = std::min(box.width, box.height);
  // Puts the middle of the field on the middle of the box, whatever the glyph's own extent.
  const Vec2 inEms = (point - box.center()) / em + field.area.size() / 2;
  const float x = inEms.x / field.area.width * field.size.x - 0.5f,
              y = inEms.y / field.area.height * field.size.y - 0.5f;
  const int left = FloorToInt(x), bottom = FloorToInt(y);
  // The blend below reads the next column and row too. Beyond the field the point counts as far
  // outside.
  if (left < 0 || bottom < 0 || left + 1 >= field.size.x || bottom + 1 >= field.size.y) return kMaxFloat;
  const auto row = [&](int at) {
    return Lerp(field.pixels[at * field.size.x + left], field.pixels[at * field.size.x + left + 1], x - left);
  };
  // A sample of 128 is the edge, and 0 lies `kFieldReach` ems outside it.
  return (1 - Lerp(row(bottom), row(bottom + 1), y - bottom) / 128) * Font::kFieldReach * em;
}

float ToShape(const SpriteLayer& layer, Vec2 point, Rect box) {
  if (!layer.glyph.empty()) return ToGlyph(point, box, layer.field) - layer.radius;
  if (!layer.points.empty()) return ToPolygon(point, box, layer.points) - layer.radius;
  return ToBox(point, box, layer.radius);
}

Color ColorAt(const SpriteLayer& layer, Vec2 point, Vec2 spriteSize, float pixel) {
  // Moving the point back moves the shape and its gradient forward.
  point -= layer.offset;
  const Rect box = layer.inset.Shrink({0, 0, spriteSize.x, spriteSize.y});
  float distance = ToShape(layer, point, box);
  // With a stroke of 2, a point 1 inside stays at -1, while one 3 inside becomes 1, which is
  // outside.
  if (layer.stroke > 0) distance = std::max(distance, -distance - layer.stroke);
  // Cover is one half at the edge. A blur of 4 fades from 4 inside to 4 outside; without blur the
  // fade is one pixel wide.
  const float cover =
      layer.blur > 0 ? SmoothStep(0, 1, 0.5f - distance / (2 * layer.blur)) : Clamp01(0.5f - distance / pixel);
  const Color color = Lerp(layer.to.value_or(layer.color), layer.color, InverseLerp(box.y, box.max().y, point.y));
  return color.WithAlpha(color.a * cover);
}

/// A clear pixel takes the colour of the first layer, so that filtering adds no dark fringe.
Color Blend(const SpriteDescription& sprite, Vec2 point, float pixel) {
  Color result = sprite.layers.front().color.WithAlpha(0);
  for (const SpriteLayer& layer : sprite.layers) {
    const Color paint = ColorAt(layer, point, sprite.size, pixel);
    // Also keeps `alpha` above zero for the division below.
    if (paint.a <= 0) continue;
    // Half over half gives an alpha of 0.75, with the new paint weighing 2/3. An `inside` layer
    // leaves the alpha as it was.
    const float alpha = layer.inside ? result.a : paint.a + result.a * (1 - paint.a);
    result = Lerp(result, paint, layer.inside ? paint.a : paint.a / alpha).WithAlpha(alpha);
  }
  return result;
}

}  // namespace

// `field` is not listed, as it is derived from `glyph`.
REFLECT(SpriteLayer) {
  FIELD(inset);
  FIELD(offset);
  FIELD(radius);
  FIELD(points);
  FIELD(glyph);
  FIELD(stroke);
  FIELD(blur);
  FIELD(color);
  FIELD(to);
  FIELD(inside);
}

REFLECT(SpriteDescription) {
  FIELD(size);
  FIELD(border);
  FIELD(overhang);
  FIELD(layers);
}

void PaintSprite(const SpriteDescription& sprite, Vec2 origin, float pixelsPerUnit, Rect area, Bitmap& sheet) {
  for (int y = ToInt(area.y); y < area.max().y; ++y) {
    for (int x = ToInt(area.x); x < area.max().x; ++x) {
      // Samples the middle of the pixel. At 1.5 pixels per unit a pixel is 2/3 of a unit wide,
      // which sets the width of the edge fade.
      const Vec2 point = (Vec2(x + 0.5f, y + 0.5f) - origin) / pixelsPerUnit;
      sheet.At(x, y) = Color32::From(Blend(sprite, point, 1 / pixelsPerUnit));
    }
  }
}

}  // namespace tide
