#pragma once

#include "game/ui/framework/bubbles/avatar_position.h"

namespace tide {

class Image;
class Sprite;

/// The picture of whoever speaks in a dialogue.
class ActorAvatarCell : public Component {
  REFLECTED(ActorAvatarCell, Component)

 public:
  Handle<Image> avatarIamge;
  Handle<Image> bgImage;

  Ref<Sprite> AvatarSp() const;
  void SetAvatarSp(Ref<Sprite> sprite);
  Color BGColor() const;
  void SetBGColor(Color color);
  /// Hides the cell while it has no picture.
  void SetPos(AvatarPosition pos);
};

}  // namespace tide
