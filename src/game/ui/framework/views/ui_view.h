#pragma once

#include "engine/engine.h"

namespace tide {

class RectTransform;

/// A part of a screen that the `UIViewManager` loads by its id. Without a listener it never finishes entering or
/// leaving.
class UIView : public Component {
  REFLECTED(UIView, Component)

 public:
  MEMBER_ENUM(ViewState, Init, EnterStart, EnterEnd, OnTop, Covered, ExitStart, ExitEnd, Destroy, FailToAdd,
              FailToRemove);
  using StateCallback = Action<Handle<UIView>, ViewState>;

  Event<Handle<UIView>, ViewState> ViewStateCallback;

  const std::string& Id() const { return id_; }
  Handle<RectTransform> CacheTransform() const;

  virtual void Init() { Raise(ViewState::Init); }
  virtual void OnTop() { Raise(ViewState::OnTop); }
  virtual void DestroyView();
  virtual void PlayEnterAnimation(Action<> callback);
  virtual void PlayExitAnimation(Action<> callback);

 protected:
  /// False without a listener, and if one threw.
  bool Raise(ViewState state) { return ViewStateCallback.SafeInvoke(this, state); }

 private:
  std::string id_;
};

}  // namespace tide
