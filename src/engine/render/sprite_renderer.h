#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tide {

/// Draws a sprite in the x-y plane of its object, unlit and from both sides.
class SpriteRenderer : public Renderer {
  REFLECTED(SpriteRenderer, Renderer)

 public:
  Bounds bounds() const override;
  void Collect(DrawList& list) override;

  /// In world units; the sprite's own unless it was set.
  Vec2 size() const;
  void SetSize(Vec2 size) { size_ = size; }

  Ref<Sprite> sprite;
  Color color = Color::white;

 protected:
  Ref<Material> DefaultMaterial() const override { return Material::Unlit(); }

 private:
  Mat4 QuadMatrix() const;

  std::optional<Vec2> size_;
};

}  // namespace tide
