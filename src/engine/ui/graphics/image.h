#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace tide {

/// `Sliced` keeps the sprite's borders at their size, and is the same as `Simple` for a sprite without any.
ENUM(ImageType, Simple, Sliced, Filled);
ENUM(FillMethod, Horizontal, Vertical, Radial360);
/// Where a fill starts. A horizontal one starts at the left unless this is `Right`, a vertical one at the bottom
/// unless it is `Top`.
ENUM(FillOrigin, Bottom, Right, Top, Left);

/// A sprite, or without one a rectangle of plain colour.
class Image : public Graphic, public ILayoutElement {
  REFLECTED(Image, Graphic)

 public:
  /// Above 0, only the sprite's pixels that are at least this opaque take touches.
  float alphaHitTestMinimumThreshold = 0;

  const Ref<Sprite>& sprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite);
  ImageType type() const { return type_; }
  void SetType(ImageType type) { SetShape(type_, type); }
  /// Ignored while borders are kept.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { SetShape(preserveAspect_, preserve); }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { SetShape(fillCenter_, fill); }
  /// Draws the borders larger or smaller than the sprite has them.
  float borderScale() const { return borderScale_; }
  void SetBorderScale(float scale) { SetShape(borderScale_, scale); }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { SetShape(fillMethod_, method); }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { SetShape(fillOrigin_, origin); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { SetShape(fillClockwise_, clockwise); }
  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount) { SetShape(fillAmount_, std::isnan(amount) ? 0 : Clamp01(amount)); }

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  /// The four lines on each axis at which the sprite is cut: where they are drawn, and where they lie in the texture.
  struct Slices {
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;
  };
  Slices slices() const;

  bool IsHit(Vec2 localPoint) const override;
  LayoutSize Measure(int axis) override;

 protected:
  void BuildMesh(GraphicMesh& mesh) override;

 private:
  template <class T>
  void SetShape(T& field, std::type_identity_t<T> value) {
    if (Assign(field, value)) MarkMeshDirty();
  }
  void AddLinearFill(GraphicMesh& mesh, const Slices& slices) const;
  void AddRadialFill(GraphicMesh& mesh, const Slices& slices) const;

  Ref<Sprite> sprite_;
  ImageType type_ = ImageType::Sliced;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  float borderScale_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Top;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
};

/// A part of any texture, such as a camera's picture.
class RawImage : public Graphic {
  REFLECTED(RawImage, Graphic)

 public:
  const Ref<Texture>& texture() const { return texture_; }
  void SetTexture(Ref<Texture> texture);
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv);

 protected:
  void BuildMesh(GraphicMesh& mesh) override;

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace tide
