#pragma once

#include "game/core/singleton.h"
#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class MessagePopup;
class Sprite;

/// Opens and closes the scene's popups, and keeps the stack of those that are open.
class PopupManager : public Singleton<PopupManager> {
  REFLECTED(PopupManager, Singleton<PopupManager>)

 public:
  struct ButtonInfo {
    Action<> action;
    /// A text key.
    std::string desc;
    Ref<Sprite> icon;
  };

  /// Oldest first.
  const List<Handle<UIPopup>>& GetPopupList() const { return popupList_; }

  /// Shows the template "UI/Popup/" + `popupName`, or refills an open popup of that class. None if it is missing.
  template <class T>
  Handle<T> ShowPopup(const std::string& popupName, Ref<PopupInfo> info = nullptr, bool allowDuplicate = false) {
    return ShowPopup(TypeOf<T>(), popupName, std::move(info), allowDuplicate).template As<T>();
  }
  /// The open popup whose class is exactly `T`.
  template <class T>
  Handle<T> FindActivePopup() const {
    return FindActivePopup(TypeOf<T>()).template As<T>();
  }
  /// Offers the back key to the newest popup, and answers whether that used it.
  bool CloseLastPopup() { return !popupList_.empty() && popupList_.back()->HandleBackButtonClose(); }

  Handle<MessagePopup> ShowConfirmQuitAppPopup();
  Handle<MessagePopup> ShowLowMemoryPopup();

 private:
  Handle<UIPopup> ShowPopup(const TypeInfo& type, const std::string& popupName, Ref<PopupInfo> info,
                            bool allowDuplicate);
  Handle<UIPopup> FindActivePopup(const TypeInfo& type) const;

  List<Handle<UIPopup>> popupList_;
  Handle<MessagePopup> confirmQuitAppPopup_;
};

}  // namespace tide
