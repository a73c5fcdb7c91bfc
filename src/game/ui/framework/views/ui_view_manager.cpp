/*
 * Loads views by id, keeps their order from back to front, and takes them away again.
 * `viewInCanvas_` is keyed by the id that was asked for, while `viewSequence_` holds the view's
 * own `Id()`, so a template's id must equal its name under "UI/View/" for the two to agree.
 * Removal runs through the view's exit, and the bookkeeping is cleared when that has ended.
 */
#include "game/ui/framework/views/ui_view_manager.h"

#include "engine/ui/canvas.h"

namespace tide {

REFLECT(UIViewManager) {
  FIELD(viewRoot_);
  FIELD(uiCanvas_);
}

void UIViewManager::OnWake() {
  Super::OnWake();
  // One that was made on demand has no canvas.
  if (viewRoot_) FitToScreen();
}

void UIViewManager::FitToScreen() {
  const float aspect = static_cast<float>(Screen::width()) / Screen::height();
  const bool isVeryWide = aspect > 2.16f;
  // A 1920 x 1080 screen (1.78) scales by width and a 4:3 one by height. At 2400 x 1080 (2.22) the
  // scaler keeps its setting, and the root is inset at the bottom and top instead.
  if (!isVeryWide) uiCanvas_->GetComponent<CanvasScaler>()->matchWidthOrHeight = aspect > 1.7f ? 0 : 1;
  viewRoot_->SetOffsets({viewRoot_->offsetMin().x, isVeryWide ? 70.0f : 0},
                        {viewRoot_->offsetMax().x, isVeryWide ? -90.0f : 0});
}

Handle<UIView> UIViewManager::addView(const std::string& id) {
  if (const Handle<UIView> loaded = GetExistedView(id)) {
    loaded->object()->SetActive(true);
    return loaded;
  }
  const Handle<UIView> original = Assets::LoadTemplate<UIView>("UI/View/" + id);
  if (!original) return nullptr;
  const Handle<UIView> view = Instantiate(original, viewRoot_->object());
  view->object()->SetLocalScale(Vec3::one);
  view->CacheTransform()->SetSizeDelta(Vec2::zero);
  view->object()->SetLocalPosition(Vec3::zero);
  viewInCanvas_[id] = view;
  MoveViewToTop(view);
  return view;
}

void UIViewManager::AddView(const std::string& id, UIView::StateCallback callback) {
  const Handle<UIView> view = addView(id);
  if (!view) return callback(nullptr, UIView::ViewState::FailToAdd);
  // The callback is added before `Init` so that it hears that state too.
  if (callback) view->ViewStateCallback.Add(callback);
  view->Init();
  view->PlayEnterAnimation({view, &UIView::OnTop});
}

void UIViewManager::RemoveView(const std::string& id, UIView::StateCallback callback) {
  const Handle<UIView> view = GetExistedView(id);
  if (!view) {
    callback.SafeInvoke(nullptr, UIView::ViewState::FailToRemove);
    return;
  }
  if (callback) view->ViewStateCallback.Add(callback);
  view->PlayExitAnimation({this, [this, view, id] {
                             view->DestroyView();
                             viewInCanvas_.Remove(id);
                             viewSequence_.Remove(id);
                           }});
}

bool UIViewManager::RemoveTopView() {
  if (viewSequence_.empty()) return false;
  // A copy, because the removal can take this very entry out of the list while the id is still
  // needed.
  const std::string id = viewSequence_.back();
  RemoveView(id);
  // A view whose exit nobody follows stays; the key then goes on to what is behind it.
  return !viewSequence_.Contains(id);
}

void UIViewManager::MoveViewToTop(Handle<UIView> view) {
  view->object()->SetAsLastSibling();
  // Taking the id out first keeps it in the list once, however often the view is raised.
  viewSequence_.Remove(view->Id());
  viewSequence_.Add(view->Id());
}

void UIViewManager::MoveViewToTop(const std::string& id) {
  if (const Handle<UIView> view = GetExistedView(id)) MoveViewToTop(view);
}

}  // namespace tide
