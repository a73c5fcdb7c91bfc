#pragma once

#include "game/core/singleton.h"
#include "game/ui/framework/views/ui_view.h"

namespace tide {

class Canvas;

/// Keeps the views that are loaded from "UI/View/", and fits their root to the screen's shape.
class UIViewManager : public Singleton<UIViewManager> {
  REFLECTED(UIViewManager, Singleton<UIViewManager>)

 public:
  Handle<Canvas> UiCanvas() const { return uiCanvas_; }

  void AddView(const std::string& id, UIView::StateCallback callback = nullptr);
  void RemoveView(const std::string& id, UIView::StateCallback callback = nullptr);
  /// Removes the view in front, for the back key; false when none is open.
  bool RemoveTopView();
  Handle<UIView> GetExistedView(const std::string& id) const { return viewInCanvas_.Get(id); }
  void MoveViewToTop(Handle<UIView> view);
  void MoveViewToTop(const std::string& id);

 protected:
  void OnWake() override;

 private:
  Handle<UIView> addView(const std::string& id);
  void FitToScreen();

  Map<std::string, Handle<UIView>> viewInCanvas_;
  /// From the back to the front.
  List<std::string> viewSequence_;
  Handle<RectTransform> viewRoot_;
  Handle<Canvas> uiCanvas_;
};

}  // namespace tide
