#pragma once

#include "game/core/singleton.h"
#include "game/persistence/game_reward.h"
#include "game/ui/framework/popups/message_popup_info.h"

namespace tide {

class GameRewardPopup;
class MessagePopup;
class PowerupConfig;
class RatingPopup;
class ShopPackageConfig;

struct PopupEventArgs {
  Handle<UIPopup> popup;
};

/// Opens and closes the scene's popups, keeps the stack of those that are open, and has the ready-made dialogs.
/// Whatever shows a popup answers none if its template is missing.
class PopupManager : public Singleton<PopupManager> {
  REFLECTED(PopupManager, Singleton<PopupManager>)

 public:
  using ButtonInfo = PopupButtonInfo;
  using PopupEventArgs = tide::PopupEventArgs;
  using Buttons = MessagePopupInfo::Buttons;

  // The names of popups that a stage places below the manager.
  static constexpr const char* BACKPACK_POPUP_KEY = "CharInventoryPopup";
  static constexpr const char* EXINVENTORY_POPUP_KEY = "ExInventoryPopup";
  static constexpr const char* ENTITY_INFO_POPUP_KEY = "EntityInfoPopup";
  static constexpr const char* FACILITY_INFO_POPUP_KEY = "FacilityInfoPopup";
  static constexpr const char* COOKING_POPUP_KEY = "CookingPopup";
  static constexpr const char* MAINCAMP_POPUP_KEY = "MainCampPopup";
  static constexpr const char* MAINCAMPCAR_POPUP_KEY = "MainCampCarPopup";
  static constexpr const char* CRAFTING_POPUP_KEY = "CraftingPopup";
  static constexpr const char* REPAIR_POPUP_KEY = "RepairPopup";

  /// A popup was pushed on the stack.
  Event<PopupManager&, const PopupEventArgs&> onShowPopup;
  /// A popup is being hidden, whether or not it was on the stack.
  Event<PopupManager&, const PopupEventArgs&> onHidePopup;

  Handle<SceneObject> popupContainer;
  /// The one on the manager's object unless set.
  Handle<Canvas> canvas;
  /// Preloaded popups are then destroyed after hiding too.
  bool destroyPopupOnHide = false;

  Handle<Canvas> GetCanvas() const { return canvas; }
  /// Oldest first.
  const List<Handle<UIPopup>>& GetPopupList() const { return popupList_; }
  Handle<UIPopup> CurrentPopup() const { return popupList_.ElementAtSafe(popupList_.count() - 1); }

  /// Shows the preloaded popup of that name; else refills an open popup of the class; else shows a copy of the
  /// template "UI/Popup/" + `popupName`. An empty name stands for the class's.
  template <class T>
  Handle<T> ShowPopup(const std::string& popupName = {}, Ref<PopupInfo> info = nullptr, bool allowDuplicate = false) {
    return ShowByName(TypeOf<T>(), popupName, std::move(info), allowDuplicate).template As<T>();
  }
  template <class T>
  Handle<T> ShowPopup(Handle<SceneObject> original, Ref<PopupInfo> info, bool allowDuplicate = false) {
    return ShowCopy(TypeOf<T>(), original, std::move(info), allowDuplicate).template As<T>();
  }
  /// Filled, but neither shown nor on the stack.
  template <class T>
  Handle<T> CreatePopupToPanel(const std::string& path, Handle<SceneObject> parent, Ref<PopupInfo> info) {
    return CreateBelow(TypeOf<T>(), path, parent, std::move(info)).template As<T>();
  }
  void UpdataPopupInfo(Handle<UIPopup> popup, Ref<PopupInfo> info);

  /// None is harmless.
  void HidePopup(Handle<UIPopup> popup);
  void HideCurrentPopup() { HidePopup(CurrentPopup()); }
  void HideAllPopup();
  /// Offers the back key to the newest popup, or to an open notice, which stands in front of the newer ones too, and
  /// answers whether that used it.
  bool CloseLastPopup();

  /// The open popup whose class is exactly `T`.
  template <class T>
  Handle<T> FindActivePopup() const {
    return FindActivePopup(TypeOf<T>()).template As<T>();
  }
  /// Subclasses count.
  template <class T>
  bool IsPopupShowing() const {
    return popupList_.Any([](Handle<UIPopup> popup) { return popup.Is<T>(); });
  }
  template <class T>
  Handle<T> GetPreloadPopup(const std::string& key) const {
    return preloadPopupLookup_.Get(key).template As<T>();
  }
  bool IsPreloadPopupVisible(const std::string& popupKey) const;

  // Ready-made dialogs. Their texts are keys.

  Handle<MessagePopup> ShowMessagePopup(const std::string& title, const std::string& msg, Ref<Sprite> icon = nullptr,
                                        Action<> closeCallback = nullptr, bool hideBackButton = false);
  Handle<MessagePopup> ShowMessagePopup(const std::string& title, const std::string& msg, Ref<Sprite> icon,
                                        Buttons buttonActions, Action<> closeCallback, bool hideBackButton);
  Handle<MessagePopup> ShowMessagePopup(const std::string& popupname, const std::string& title, const std::string& msg,
                                        Ref<Sprite> icon, Buttons buttonActions, Action<> closeCallback,
                                        bool hideBackButton);
  /// Without a callback there is no button.
  Handle<MessagePopup> ShowMessagePopup(const std::string& title, const std::string& msg, Ref<Sprite> icon,
                                        const std::string& buttonText, Action<> buttonCallback);
  /// Each button needs both its text and its callback.
  Handle<MessagePopup> ShowConfirmMessagePopup(const std::string& title, const std::string& msg,
                                               const std::string& confirmText, Action<> confirmCallback,
                                               const std::string& cancelText, Action<> cancelCallback);
  Handle<MessagePopup> ShowNotEnoughCurrencyMsg(CurrencyType currencyType, Action<> gotoShopCallback = nullptr);
  /// A message in a popup of its own, in front of any open dialog, which it leaves as it was, and of all else on the
  /// screen.
  Handle<MessagePopup> ShowNotice(const std::string& title, const std::string& msg);
  Handle<MessagePopup> ShowConfirmPurchaseMsg(Ref<ShopPackageConfig> config, Action<> confirmed);
  Handle<MessagePopup> ShowConfirmPurchaseMsg(const std::string& title, const std::string& msg,
                                              Ref<ShopPackageConfig> config, Action<> confirmed, Action<> gotoShop,
                                              Action<> closed);
  Handle<MessagePopup> ShowConfirmPurchaseMsg(Ref<PowerupConfig> config, Action<> confirmed);
  /// `msg` is the name of the reason.
  Handle<MessagePopup> ShowPurchaseFailMsgPopup(Ref<ShopPackageConfig> config, const std::string& msg,
                                                Action<> closeCallback = nullptr);
  Handle<MessagePopup> ShowConfirmMissingOutVideoRewardPopup(Action<> agreeWatchVideo, Action<> denyWatchVideo);
  Handle<RatingPopup> ShowRatingPopup();
  /// One that is open already is answered as it is. The timeout is in real seconds.
  Handle<MessagePopup> ShowLoadingPopup(Action<> timeoutCallback, const std::string& msg, float timeout,
                                        bool hideBackButton = true);
  void HideLoadingPopup();
  Handle<MessagePopup> ShowConfirmQuitAppPopup();
  Handle<MessagePopup> ShowTutorialInfoPopup();
  Handle<MessagePopup> ShowLowMemoryPopup();
  Handle<GameRewardPopup> ShowGameRewardPopup(const std::string& title, const std::string& msg,
                                              List<GameReward> rewards);
  Handle<GameRewardPopup> ShowGameRewardPopup(const std::string& title, const std::string& msg,
                                              List<GameReward> rewardList, Buttons buttonActions, bool tapBgToClose);
  /// Only on the recruit island.
  Handle<UIPopup> ShowGachaRewardPopup(List<GameReward> rewards, Ref<ShopPackageConfig> config, bool canBuyAgain,
                                       Action<const std::string&> onClickDraw, Action<> closeCallback);
  /// With `idx` past the end it only runs `endCallback`.
  Handle<MessagePopup> ShowFeaturedPackages(List<Ref<ShopPackageConfig>> configs, int idx,
                                            Action<Ref<ShopPackageConfig>> confirmed, Action<> endCallback);

 protected:
  void SingletonInitialize() override;

 private:
  Handle<UIPopup> ShowByName(const TypeInfo& type, const std::string& popupName, Ref<PopupInfo> info,
                             bool allowDuplicate);
  Handle<UIPopup> ShowCopy(const TypeInfo& type, Handle<SceneObject> original, Ref<PopupInfo> info,
                           bool allowDuplicate);
  Handle<UIPopup> Show(Handle<UIPopup> popup, Ref<PopupInfo> info);
  Handle<UIPopup> CreateBelow(const TypeInfo& type, const std::string& path, Handle<SceneObject> parent,
                              Ref<PopupInfo> info);
  Handle<UIPopup> FindActivePopup(const TypeInfo& type) const;
  Handle<MessagePopup> ShowMessage(Ref<MessagePopupInfo> info);

  Map<std::string, Handle<UIPopup>> preloadPopupLookup_;
  List<Handle<UIPopup>> popupList_;
  Handle<MessagePopup> loadingPopup_;
  Handle<MessagePopup> confirmQuitAppPopup_;
  Handle<MessagePopup> notice_;
};

}  // namespace tide
