#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace tide {

/// What the element information panel shows when this object is touched.
class GameElementInfo : public Component {
  REFLECTED(GameElementInfo, Component)

 public:
  std::string titleKey;
  Ref<Sprite> iconSprite;
  std::string descKey;
  Vec2 offset;
};

}  // namespace tide
