#pragma once

#include "engine/render/sprite.h"

namespace tide {

/// A sprite of an interface sheet.
class UISprite : public Sprite {
  REFLECTED(UISprite, Sprite)

 public:
  void OnLoaded() override;

  /// How many of its pixels, on every side, an image draws outside its rectangle: room for a shadow or a glow.
  float overhang = 0;
};

}  // namespace tide
