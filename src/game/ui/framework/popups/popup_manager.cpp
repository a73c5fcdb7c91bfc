/*
 * Finds or copies popups, shows them and keeps the open ones in a list, oldest first. Requests by
 * name or by template end in Show, unless an open popup of the class is merely refilled. HidePopup
 * takes a popup off the list again, and both ends raise an event.
 */
#include "game/ui/framework/popups/popup_manager.h"

#include "engine/ui/canvas.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"

namespace tide {

namespace {

Handle<SceneObject> LoadTemplate(const std::string& path, const std::string& nameForLog) {
  const Handle<SceneObject> original = Assets::LoadTemplate(path);
  if (!original) Log::Error("{} doesnt exist", nameForLog);
  return original;
}

Handle<UIPopup> CopyPopup(const TypeInfo& type, Handle<SceneObject> original, Handle<SceneObject> parent) {
  // Checked on the template, so a wrong class throws before a copy is left in the scene.
  if (!original->GetComponent(type)) throw Error(fmt::format("{} is no {}", original->name(), type.name));
  return Instantiate(original, parent)->GetComponent(type).As<UIPopup>();
}

void KeepCurrencyBarInFront() {
  constexpr const char* kCurrencyBar = "CurrencyInfoPanel";
  if (UIPanelManager::Exists() && UIPanelManager::Instance()->IsPanelShowing(kCurrencyBar)) {
    UIPanelManager::Instance()->MoveToTop(kCurrencyBar);
  }
}

}  // namespace

REFLECT(PopupManager) {
  FIELD(popupContainer);
  FIELD(canvas);
  FIELD(destroyPopupOnHide);
}

void PopupManager::SingletonInitialize() {
  if (!canvas) canvas = GetComponent<Canvas>();
  // Inactive children count too. They start hidden and outlive their hiding, so that one object
  // serves many showings. Of two with the same name the first stays in the lookup.
  for (Handle<UIPopup> popup : GetComponentsInChildren<UIPopup>(true)) {
    popup->SetVisibility(false);
    popup->destoryOnHide = false;
    if (!preloadPopupLookup_.TryAdd(popup->name(), popup)) Log::Error("Two popups are named {}", popup->name());
  }
}

Handle<UIPopup> PopupManager::ShowByName(const TypeInfo& type, const std::string& popupName, Ref<PopupInfo> info,
                                         bool allowDuplicate) {
  const std::string& name = popupName.empty() ? type.name : popupName;
  if (const Handle<UIPopup> preloaded = preloadPopupLookup_.Get(name); preloaded && !allowDuplicate) {
    return Show(preloaded, info);
  }
  // The template is loaded before ShowCopy looks for an open popup, so a missing template answers
  // none even while one of that class is open.
  return ShowCopy(type, LoadTemplate("UI/Popup/" + name, name), info, allowDuplicate);
}

Handle<UIPopup> PopupManager::ShowCopy(const TypeInfo& type, Handle<SceneObject> original, Ref<PopupInfo> info,
                                       bool allowDuplicate) {
  if (!original) return nullptr;
  if (!allowDuplicate) {
    // The template's own name is looked up here, which covers callers that pass a template
    // directly instead of a name.
    if (const Handle<UIPopup> preloaded = preloadPopupLookup_.Get(original->name())) return Show(preloaded, info);
    if (const Handle<UIPopup> open = FindActivePopup(type)) {
      open->HandlePopupInfo(info);
      return open;
    }
  }
  // Beside the preloaded ones, so that the newest can be moved in front of them all.
  const Handle<SceneObject> parent = popupContainer ? popupContainer : canvas ? canvas->object() : object();
  return Show(CopyPopup(type, original, parent), info);
}

Handle<UIPopup> PopupManager::Show(Handle<UIPopup> popup, Ref<PopupInfo> info) {
  // Only ever turned on here, so a popup that already destroys itself keeps doing so when the
  // manager's flag is off.
  if (destroyPopupOnHide) popup->destoryOnHide = true;
  // The info is set before Show, so it is already there while the popup opens.
  popup->popupInfo = info;
  popup->Show();
  popup->object()->SetAsLastSibling();
  if (popupContainer) popupContainer->SetAsLastSibling();
  // A popup that is shown again while open keeps its single entry and raises no second event.
  if (!popupList_.Contains(popup)) {
    popupList_.Add(popup);
    onShowPopup.SafeInvoke(*this, {popup});
  }
  // This must come after the moves to the front above, or the popup would cover the bar.
  KeepCurrencyBarInFront();
  return popup;
}

Handle<UIPopup> PopupManager::CreateBelow(const TypeInfo& type, const std::string& path, Handle<SceneObject> parent,
                                          Ref<PopupInfo> info) {
  const Handle<SceneObject> original = LoadTemplate(path, path);
  const Handle<UIPopup> popup = original ? CopyPopup(type, original, parent) : nullptr;
  UpdataPopupInfo(popup, info);
  return popup;
}

void PopupManager::UpdataPopupInfo(Handle<UIPopup> popup, Ref<PopupInfo> info) {
  if (popup) popup->HandlePopupInfo(info);
}

void PopupManager::HidePopup(Handle<UIPopup> popup) {
  // Removal comes before the null check and before Hide, so while the popup hides, CurrentPopup
  // already answers the next one.
  popupList_.Remove(popup);
  if (!popup) return;
  popup->Hide();
  onHidePopup.SafeInvoke(*this, {popup});
}

bool PopupManager::CloseLastPopup() {
  const Handle<UIPopup> notice = notice_;
  // notice_ is not cleared when the notice closes, so the list decides whether it still counts.
  const Handle<UIPopup> front = notice && popupList_.Contains(notice) ? notice : CurrentPopup();
  return front && front->HandleBackButtonClose();
}

void PopupManager::HideAllPopup() {
  // Walks a copy, because HidePopup removes entries from the list itself.
  for (Handle<UIPopup> popup : popupList_.Copy()) HidePopup(popup);
}

Handle<UIPopup> PopupManager::FindActivePopup(const TypeInfo& type) const {
  // Comparing the addresses of the type infos leaves subclasses out; empty handles are skipped.
  return popupList_.Find([&](Handle<UIPopup> popup) { return popup && &popup->GetType() == &type; });
}

bool PopupManager::IsPreloadPopupVisible(const std::string& popupKey) const {
  const Handle<UIPopup> popup = preloadPopupLookup_.Get(popupKey);
  return popup && popup->Visibility();
}

}  // namespace tide
