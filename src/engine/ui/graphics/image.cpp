/*
 * Builds the quads for sprites and raw textures, and tests touches on sprites against their
 * pixels. Image::slices lays out four lines per axis, in positions and matching uvs, which cut the
 * picture into nine patches. BuildMesh clips those patches for full and linear fills, or builds
 * wedges for radial ones, while IsHit uses the same lines to find the pixel under a touch. An
 * overhang is drawn outside the rectangle and left out of the native size.
 */
#include "engine/ui/graphics/image.h"

#include "engine/ui/graphics/ui_sprite.h"

namespace tide {
namespace {

/// A sprite with this many pixels to the world unit has one pixel to the canvas unit.
constexpr float kCanvasPixelsPerUnit = 100;

/// Copies of the textures that touches were tested against.
struct HitPictures {
  // Read at the first test and kept, so later changes to a texture's pixels do not reach the hit
  // test.
  const Bitmap& Of(const Ref<Texture>& texture) {
    if (!pictures.Contains(texture)) pictures[texture] = texture->ReadPixels();
    return pictures[texture];
  }
  Map<Handle<Texture>, Bitmap> pictures;
};

float OverhangOf(const Sprite& sprite) {
  const auto* sheetSprite = dynamic_cast<const UISprite*>(&sprite);
  return sheetSprite ? sheetSprite->overhang : 0;
}

float UnitsPerPixel(const Sprite& sprite) { return kCanvasPixelsPerUnit / sprite.pixelsPerUnit; }

// The overhang comes off both sides: a sprite 68 pixels wide with an overhang of 2 measures 64
// canvas units at 100 pixels per unit, and 32 at 200.
Vec2 NativeSize(const Sprite& sprite) {
  return (sprite.rect.size() - Vec2::one * (2 * OverhangOf(sprite))) * UnitsPerPixel(sprite);
}

Rect Grown(Rect rect, Vec2 by) { return Rect::MinMax(rect.min() - by, rect.max() + by); }

Rect WithAspect(Rect area, Vec2 shape) {
  const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  return Rect::MinMax(area.center() - size / 2, area.center() + size / 2);
}

Image::Slices Uncut(Rect area, Rect uv) {
  // Both inner lines sit on the outer ones, so the outer patches are empty and the middle one is
  // the whole picture.
  return {{area.min(), area.min(), area.max(), area.max()}, {uv.min(), uv.min(), uv.max(), uv.max()}};
}

Image::Slices Cut(const Sprite& sprite, Rect area, float borderScale) {
  const float overhang = OverhangOf(sprite);
  const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
  // Borders that do not fit shrink together, so that corners stay round.
  float scale = UnitsPerPixel(sprite) * borderScale;
  for (int axis : {0, 1}) {
    // Only the part of the borders inside the area must fit. With borders of 20 and 20, an
    // overhang of 2 and an area 18 wide, that is 36, and the scale falls from 1 to 0.5; both axes
    // share the smaller scale.
    const float inside = low[axis] + high[axis] - 2 * overhang;
    if (inside > 0) scale = std::min(scale, area.size()[axis] / inside);
  }
  const Rect outer = Grown(area, Vec2::one * (overhang * scale)), uv = sprite.uvRect();
  const Vec2 uvPerPixel{uv.width / sprite.rect.width, uv.height / sprite.rect.height};
  return {{outer.min(), outer.min() + low * scale, outer.max() - high * scale, outer.max()},
          {uv.min(), uv.min() + low * uvPerPixel, uv.max() - high * uvPerPixel, uv.max()}};
}

Vec2 UvAt(const Image::Slices& slices, Vec2 point) {
  Vec2 uv;
  for (int axis : {0, 1}) {
    // Points on an inner line belong to the middle band. In an uncut picture that takes in the
    // outer edges too, so no band of zero width is measured for them.
    const int band = point[axis] < slices.positions[1][axis] ? 0 : point[axis] <= slices.positions[2][axis] ? 1 : 2;
    const float along = InverseLerp(slices.positions[band][axis], slices.positions[band + 1][axis], point[axis]);
    uv[axis] = Lerp(slices.uvs[band][axis], slices.uvs[band + 1][axis], along);
  }
  return uv;
}

/// Adds as much of the nine patches as lies within `window`.
void AddPatches(GraphicMesh& mesh, const Image::Slices& slices, Rect window, bool centre) {
  const auto inWindow = [&](int column, int row) {
    return Vec2(Clamp(slices.positions[column].x, window.x, window.max().x),
                Clamp(slices.positions[row].y, window.y, window.max().y));
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vec2 min = inWindow(column, row), max = inWindow(column + 1, row + 1);
      if (min.x >= max.x || min.y >= max.y || (!centre && row == 1 && column == 1)) continue;
      // Taking the uvs at the clipped corners crops a patch at the window's edge instead of
      // squashing it.
      mesh.AddRect(Rect::MinMax(min, max), Rect::MinMax(UvAt(slices, min), UvAt(slices, max)));
    }
  }
}

Rect AreaOf(const Image::Slices& slices) { return Rect::MinMax(slices.positions[0], slices.positions[3]); }

}  // namespace

REFLECT(Image) {
  PROPERTY(sprite, SetSprite);
  PROPERTY(type, SetType);
  PROPERTY(preserveAspect, SetPreserveAspect);
  PROPERTY(fillCenter, SetFillCenter);
  PROPERTY(borderScale, SetBorderScale);
  PROPERTY(fillMethod, SetFillMethod);
  PROPERTY(fillOrigin, SetFillOrigin);
  PROPERTY(fillClockwise, SetFillClockwise);
  PROPERTY(fillAmount, SetFillAmount);
  FIELD(alphaHitTestMinimumThreshold);
}

void Image::SetSprite(Ref<Sprite> sprite) {
  // The sprite also decides the size that Measure asks for, so the layout must be marked too.
  if (Assign(sprite_, sprite)) MarkAllDirty();
}

void Image::SetNativeSize() {
  if (sprite_) rectTransform()->SetSize(NativeSize(*sprite_));
}

Image::Slices Image::slices() const {
  Rect area = rectTransform()->rect();
  if (!sprite_) return Uncut(area, {0, 0, 1, 1});
  const bool radial = type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360;
  // Borders count for neither simple nor radial images, and a cut image ignores the aspect setting
  // below.
  if (type_ != ImageType::Simple && !radial && sprite_->border != Vec4()) return Cut(*sprite_, area, borderScale_);

  const Vec2 native = NativeSize(*sprite_);
  if (preserveAspect_) area = WithAspect(area, native);
  const float overhang = OverhangOf(*sprite_) * UnitsPerPixel(*sprite_);
  // The overhang stretches with the picture: at twice the native width, 2 units become 4 on each
  // side.
  return Uncut(Grown(area, Vec2(area.width / native.x, area.height / native.y) * overhang), sprite_->uvRect());
}

bool Image::IsHit(Vec2 localPoint) const {
  if (!Graphic::IsHit(localPoint)) return false;
  if (alphaHitTestMinimumThreshold <= 0 || !sprite_ || !sprite_->texture) return true;
  const Bitmap& picture = RunState<HitPictures>().Of(sprite_->texture);
  const Vec2 uv = UvAt(slices(), localPoint);
  // A uv of 1 would index one past the last pixel: in a picture 64 wide, 64 is clamped to 63.
  const Color32 pixel = picture.At(Clamp(ToInt(uv.x * picture.size.x), 0, picture.size.x - 1),
                                   Clamp(ToInt(uv.y * picture.size.y), 0, picture.size.y - 1));
  return pixel.ToColor().a >= alphaHitTestMinimumThreshold;
}

LayoutSize Image::Measure(int axis) {
  // A frame takes the size of what it frames.
  if (!sprite_ || sprite_->border != Vec4()) return {};
  return {.preferred = NativeSize(*sprite_)[axis]};
}

void Image::BuildMesh(GraphicMesh& mesh) {
  mesh.texture = sprite_ ? sprite_->texture : nullptr;
  const Vec2 size = rectTransform()->size();
  if (size.x <= 0 || size.y <= 0) return;
  const Slices cuts = slices();
  if (type_ != ImageType::Filled || fillAmount_ >= 1) {
    AddPatches(mesh, cuts, AreaOf(cuts), fillCenter_ || type_ != ImageType::Sliced);
  } else if (fillMethod_ == FillMethod::Radial360) {
    AddRadialFill(mesh, cuts);
  } else {
    AddLinearFill(mesh, cuts);
  }
}

void Image::AddLinearFill(GraphicMesh& mesh, const Slices& slices) const {
  const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
  Vec2 min = slices.positions[0], max = slices.positions[3];
  const float length = (max[axis] - min[axis]) * fillAmount_;
  if (fillOrigin_ == (axis == 0 ? FillOrigin::Right : FillOrigin::Top)) {
    min[axis] = max[axis] - length;
  } else {
    max[axis] = min[axis] + length;
  }
  AddPatches(mesh, slices, Rect::MinMax(min, max), true);
}

void Image::AddRadialFill(GraphicMesh& mesh, const Slices& slices) const {
  const Rect area = AreaOf(slices);
  // An origin value of 0 starts straight down at -90 degrees, and each step adds a quarter turn
  // counterclockwise.
  const float start = static_cast<float>(fillOrigin_) * 90 - 90, sweep = fillAmount_ * 360;
  const auto onEdge = [&](float swept) {
    const float angle = (fillClockwise_ ? start - swept : start + swept) * kDegToRad;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component puts the direction on the edge of a square, which is then
    // stretched to the area. So 45 degrees meets a corner whatever the shape: (100, 50) from the
    // centre of a 200 by 100 area.
    return area.center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.size() / 2;
  };
  // Steps of 45 degrees put the corners between two wedges, so no straight edge cuts one off. A
  // fill of 0.3 sweeps 108 degrees in wedges of 45, 45 and 18.
  for (float swept = 0; swept < sweep; swept += 45) {
    const Vec2 end = onEdge(std::min(swept + 45, sweep));
    GraphicQuad& wedge = mesh.quads.emplace_back(GraphicQuad{{area.center(), onEdge(swept), end, end}});
    for (int corner = 0; corner < 4; ++corner) wedge.uvs[corner] = UvAt(slices, wedge.positions[corner]);
  }
}

REFLECT(RawImage) {
  PROPERTY(texture, SetTexture);
  PROPERTY(uvRect, SetUvRect);
}

void RawImage::SetTexture(Ref<Texture> texture) {
  if (Assign(texture_, texture)) MarkMeshDirty();
}

void RawImage::SetUvRect(Rect uv) {
  if (Assign(uvRect_, uv)) MarkMeshDirty();
}

void RawImage::BuildMesh(GraphicMesh& mesh) {
  mesh.texture = texture_;
  mesh.AddRect(rectTransform()->rect(), uvRect_);
}

}  // namespace tide
