/*
 * Recolours images without touching their alpha, and hides a button by switching off its children,
 * the button component and its target graphic instead of its own object.
 */
#include "game/core/components/ui_util.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/core/component_extensions.h"

namespace tide {

void ImageUtil::SetColor(Handle<Image> image, Color color, bool) { image->SetColor(color.WithAlpha(image->color().a)); }

void ButtonUtil::SetButtonActiveWithoutAffectLayout(Handle<Button> button, bool active) {
  for (Handle<SceneObject> child : button->object()->children()) child->SetActive(active);
  button->SetEnabled(active);
  SetEnable(button->targetGraphic, active);
}

}  // namespace tide
