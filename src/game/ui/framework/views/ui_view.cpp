/*
 * Reports the steps of a view's life to its listeners, and continues after an entry or exit only
 * if raising the end state succeeded; there is no animation in between.
 */
#include "game/ui/framework/views/ui_view.h"

#include "engine/ui/rect_transform.h"

namespace tide {

REFLECT(UIView) { FIELD(id_); }

Handle<RectTransform> UIView::CacheTransform() const { return RectTransform::Of(*object()); }

void UIView::DestroyView() {
  ViewStateCallback.Clear();
  Destroy(object());
}

void UIView::PlayEnterAnimation(Action<> callback) {
  Raise(ViewState::EnterStart);
  if (Raise(ViewState::EnterEnd)) callback();
}

void UIView::PlayExitAnimation(Action<> callback) {
  Raise(ViewState::ExitStart);
  if (Raise(ViewState::ExitEnd)) callback();
}

}  // namespace tide
