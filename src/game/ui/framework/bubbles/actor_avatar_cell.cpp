/*
 * Shows a speaker's picture on a background colour and puts the cell first or last among its
 * siblings, depending on the side.
 */
#include "game/ui/framework/bubbles/actor_avatar_cell.h"

#include "engine/ui/graphics/image.h"

namespace tide {

REFLECT(ActorAvatarCell) {
  FIELD(avatarIamge);
  FIELD(bgImage);
}

Ref<Sprite> ActorAvatarCell::AvatarSp() const { return avatarIamge->sprite(); }
void ActorAvatarCell::SetAvatarSp(Ref<Sprite> sprite) { avatarIamge->SetSprite(std::move(sprite)); }
Color ActorAvatarCell::BGColor() const { return bgImage->color(); }
void ActorAvatarCell::SetBGColor(Color color) { bgImage->SetColor(color); }

void ActorAvatarCell::SetPos(AvatarPosition pos) {
  // Visibility is decided here and not in `SetAvatarSp`, so the picture has to be set before the
  // position.
  if (!AvatarSp()) return object()->SetActive(false);
  if (pos == AvatarPosition::LEFT) {
    object()->SetAsFirstSibling();
    avatarIamge->object()->SetLocalScale(Vec3::one);
  } else if (pos == AvatarPosition::RIGHT) {
    object()->SetAsLastSibling();
  }
  // `DEFAULT` gets here with its sibling order and scale untouched.
  object()->SetActive(true);
}

}  // namespace tide
