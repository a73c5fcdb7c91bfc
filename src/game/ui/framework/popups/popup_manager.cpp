#include "game/ui/framework/popups/popup_manager.h"

#include "game/data/bundles/asset_bundle_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/popups/message_popup.h"

namespace tide {
namespace {

Ref<MessagePopupInfo> Question(std::string title, std::string message,
                               List<MessagePopupInfo::MessageButtonInfo> answers) {
  const auto info = MakeRef<MessagePopupInfo>();
  info->title = std::move(title);
  info->message = std::move(message);
  info->buttonActions = std::move(answers);
  info->tapBgToClose = false;
  return info;
}

}  // namespace

REFLECT(PopupManager) {}

Handle<UIPopup> PopupManager::ShowPopup(const TypeInfo& type, const std::string& popupName, Ref<PopupInfo> info,
                                        bool allowDuplicate) {
  const std::string& name = popupName.empty() ? type.name : popupName;
  const Handle<SceneObject> original = AssetBundleManager::Instance()->LoadTemplate("UI/Popup/" + name);
  if (!original) {
    Log::Error("{} doesnt exist", name);
    return nullptr;
  }
  if (const Handle<UIPopup> open = allowDuplicate ? nullptr : FindActivePopup(type)) {
    open->HandlePopupInfo(info);
    return open;
  }
  const Handle<UIPopup> popup = Instantiate(original, object())->GetComponent(type).As<UIPopup>();
  popup->popupInfo = info;
  popup->Show();
  popupList_.Add(popup);
  return popup;
}

Handle<UIPopup> PopupManager::FindActivePopup(const TypeInfo& type) const {
  return popupList_.Find([&](Handle<UIPopup> popup) { return popup && &popup->GetType() == &type; });
}

Handle<MessagePopup> PopupManager::ShowConfirmQuitAppPopup() {
  if (confirmQuitAppPopup_) return confirmQuitAppPopup_;
  const Action<> quit(nullptr, [] { Runtime::Current().RequestQuit(); });
  const auto info = Question("quit_app_title", "quit_app_msg", {{nullptr, "deny_quit_app"}, {quit, "agree_quit_app"}});
  return confirmQuitAppPopup_ = ShowPopup<MessagePopup>("MessagePopup", info);
}

Handle<MessagePopup> PopupManager::ShowLowMemoryPopup() {
  const Action<> lowerQuality(nullptr, [] { PlayerSaveManager::Instance()->SetQualityLevel(0); });
  const auto info = Question("video_memory_too_low_title", "video_memory_too_low_msg",
                             {{lowerQuality, "OK", nullptr, 1}, {nullptr, "NO", nullptr, 1}});
  return ShowPopup<MessagePopup>("MessagePopup", info);
}

}  // namespace tide
