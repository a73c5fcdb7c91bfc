#pragma once

#include "engine/render/texture.h"

namespace tide {

/// A rectangle of a texture. Icons are baked as sprites; others are written as `kind: Sprite`.
class Sprite : public Asset {
  REFLECTED(Sprite, Asset)

 public:
  /// Covers the whole texture.
  static Ref<Sprite> Create(Ref<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  /// Takes a PNG picture as its texture.
  void LoadBytes(std::string_view bytes) override;
  void OnLoaded() override;

  /// `rect` as a share of the texture.
  Rect uvRect() const;
  /// In world units.
  Vec2 size() const { return rect.size() / pixelsPerUnit; }

  Ref<Texture> texture;
  /// In pixels from the bottom left. Left empty in content, it is the whole texture.
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  /// The margins that nine-slicing does not stretch, in pixels: left, bottom, right, top.
  Vec4 border;
};

}  // namespace tide
