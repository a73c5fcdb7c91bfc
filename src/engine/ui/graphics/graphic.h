#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/graphics/graphic_mesh.h"
#include "engine/ui/ui_component.h"

namespace tide {

class GraphicEffect;
class Image;

/// How a graphic meets what is behind it.
class UIMaterial : public Asset {
  REFLECTED(UIMaterial, Asset)

 public:
  /// Adds its light, for glows.
  bool additive = false;
};

/// Something that a canvas draws and that touches can hit. An object has at most one.
class Graphic : public UIComponent {
  REFLECTED(Graphic, UIComponent)

 public:
  bool raycastTarget = true;
  /// Positive values narrow the area that takes touches; negative ones widen it.
  Padding raycastPadding;
  Ref<UIMaterial> material;

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Multiplied into the colour as it is drawn. Controls show their state through it.
  Color tint() const;
  /// These run on unscaled time and replace a running fade; a duration of 0 takes effect at once.
  void CrossFadeColor(Color tint, float duration);
  void CrossFadeAlpha(float alpha, float duration) { CrossFadeColor(tintTo_.WithAlpha(alpha), duration); }

  /// Whether a touch at that point of the object's own space lands on it.
  virtual bool IsHit(Vec2 localPoint) const;

  // For drawing.
  const GraphicMesh& mesh();
  List<Handle<GraphicEffect>> effects;
  /// Kept by a `Cutout`: the image whose shape is missing from this graphic, and whether this is such an image.
  Handle<Image> hole;
  bool isHole = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectSizeChanged() override { MarkMeshDirty(); }

  /// Vertex colours are multiplied by `color` later, so a change of colour costs nothing.
  virtual void BuildMesh(GraphicMesh& mesh) {}
  virtual bool IsMeshStale() const { return false; }
  void MarkMeshDirty() { meshDirty_ = true; }
  /// For a change that may also alter the size it asks for.
  void MarkAllDirty();

 private:
  Color color_ = Color::white;
  Color tintFrom_ = Color::white;
  Color tintTo_ = Color::white;
  double fadeStart_ = 0;
  float fadeDuration_ = 0;
  GraphicMesh mesh_;
  bool meshDirty_ = true;
};

}  // namespace tide
