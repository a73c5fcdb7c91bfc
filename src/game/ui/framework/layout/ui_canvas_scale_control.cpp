/*
 * Chooses between two reference heights once, on the first frame, and keeps the width the same.
 */
#include "game/ui/framework/layout/ui_canvas_scale_control.h"

#include "engine/ui/canvas.h"

namespace tide {

REFLECT(UICanvasScaleControl) { FIELD(targetAspect); }

void UICanvasScaleControl::OnFirstFrame() {
  // With the default limit, 1920 by 1080 gives 0.5625 and is not tall, while 2048 by 1536 gives
  // 0.75 and is.
  const bool isTall = static_cast<float>(Screen::height()) / Screen::width() > targetAspect;
  GetComponent<CanvasScaler>()->referenceResolution = isTall ? Vec2(1920, 1640) : Vec2(1920, 1240);
}

}  // namespace tide
