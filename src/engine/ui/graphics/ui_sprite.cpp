/*
 * Turns on mipmaps for the sprite's texture once it has loaded.
 */
#include "engine/ui/graphics/ui_sprite.h"

namespace tide {

REFLECT(UISprite) { FIELD(overhang); }

void UISprite::OnLoaded() {
  Sprite::OnLoaded();
  if (texture) texture->mipmaps = true;
}

}  // namespace tide
