/*
 * Builds the ready-made dialogs. Each method fills an info object with texts, picture, buttons and
 * callbacks, then hands it to ShowPopup with the name of a template. Message, Question and Offer
 * do the shared filling. The loading, quit and notice dialogs are also remembered in fields, so
 * that later calls can find them.
 */
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/ui/framework/popups/game_reward_popup.h"
#include "game/ui/framework/popups/rating_popup.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/shop/featured_package_popup.h"
#include "game/ui/menus/shop/gacha_reward_popup.h"

namespace tide {

namespace {

using Buttons = MessagePopupInfo::Buttons;

// Info may be a derived type, which gets the same four shared fields. Everything else keeps its
// default until the caller sets it.
template <class Info = MessagePopupInfo>
Ref<Info> Message(const std::string& title, const std::string& message, Ref<Sprite> icon, Buttons buttons) {
  const Ref<Info> info = MakeRef<Info>();
  info->title = title;
  info->message = message;
  info->icon = std::move(icon);
  info->buttonActions = std::move(buttons);
  return info;
}

/// Only its buttons close it.
Ref<MessagePopupInfo> Question(const std::string& title, const std::string& message, Buttons answers) {
  const Ref<MessagePopupInfo> info = Message(title, message, nullptr, std::move(answers));
  info->tapBgToClose = false;
  return info;
}

/// Adds nothing without a callback. A fault in the callback is logged, and does not reach the click.
void Offer(Buttons& buttons, const Action<>& callback, const std::string& text, int color, Ref<Sprite> icon = nullptr) {
  // The callback is captured by value, so it lives as long as the button does. Callers can pass an
  // optional callback straight through and get a shorter list of buttons, with no check of their
  // own.
  if (callback) buttons.Add({{nullptr, [callback] { callback.SafeInvoke(); }}, text, std::move(icon), color});
}

Ref<Sprite> PictureOf(const ShopPackageConfig& package) {
  UIResourceManager& pictures = *UIResourceManager::Instance();
  const Ref<Sprite> picture = pictures.GetShopItemIcon(package.packageIcon);
  // Only character point packages have a second source for their picture, the icon of the
  // character they are for. Other packages without an icon of their own answer none.
  if (picture || package.packageType != ShopPackageType::CharacterPoint) return picture;
  // Both the parameters and the character's config may be missing, and either case ends in no
  // picture rather than a fault.
  const auto parameters = package.GetParameters<ShopPackageConfig::CharacterPointPackageParams>();
  if (!parameters) return nullptr;
  const Ref<CharacterConfig> character = GameConfigManager::Instance()->characterConfig[parameters->charid];
  return character ? pictures.GetPlayerIcon(character->playerIcon) : nullptr;
}

}  // namespace

Handle<MessagePopup> PopupManager::ShowMessage(Ref<MessagePopupInfo> info) {
  // Duplicates are not allowed, so messages share one popup: a second message replaces the content
  // of the one that is open instead of lying on top of it.
  return ShowPopup<MessagePopup>("MessagePopup", info);
}

Handle<MessagePopup> PopupManager::ShowNotice(const std::string& title, const std::string& msg) {
  const Ref<MessagePopupInfo> info = Message(title, msg, nullptr, {});
  info->hideBackButton = false;
  // Allowing duplicates passes over both the preloaded popup and any open one, so a notice is a
  // fresh copy and the dialog behind it keeps its info. notice_ holds the newest notice, which
  // CloseLastPopup offers the back key first.
  return notice_ = ShowPopup<MessagePopup>("NoticePopup", info, true);
}

Handle<MessagePopup> PopupManager::ShowMessagePopup(const std::string& title, const std::string& msg, Ref<Sprite> icon,
                                                    Action<> closeCallback, bool hideBackButton) {
  return ShowMessagePopup(title, msg, icon, Buttons(), closeCallback, hideBackButton);
}

Handle<MessagePopup> PopupManager::ShowMessagePopup(const std::string& title, const std::string& msg, Ref<Sprite> icon,
                                                    Buttons buttonActions, Action<> closeCallback,
                                                    bool hideBackButton) {
  return ShowMessagePopup("MessagePopup", title, msg, icon, std::move(buttonActions), closeCallback, hideBackButton);
}

Handle<MessagePopup> PopupManager::ShowMessagePopup(const std::string& popupname, const std::string& title,
                                                    const std::string& msg, Ref<Sprite> icon, Buttons buttonActions,
                                                    Action<> closeCallback, bool hideBackButton) {
  // The tap on the background is left at the info's default here, unlike in the dialogs built by
  // Question.
  const auto info = Message(title, msg, icon, std::move(buttonActions));
  info->onClose = closeCallback;
  info->hideBackButton = hideBackButton;
  return ShowPopup<MessagePopup>(popupname, info);
}

Handle<MessagePopup> PopupManager::ShowMessagePopup(const std::string& title, const std::string& msg, Ref<Sprite> icon,
                                                    const std::string& buttonText, Action<> buttonCallback) {
  Buttons buttons;
  Offer(buttons, buttonCallback, buttonText, 1);
  // With no callback the list is still empty at this point, and the message is shown without a
  // button.
  return ShowMessage(Message(title, msg, icon, buttons));
}

Handle<MessagePopup> PopupManager::ShowConfirmMessagePopup(const std::string& title, const std::string& msg,
                                                           const std::string& confirmText, Action<> confirmCallback,
                                                           const std::string& cancelText, Action<> cancelCallback) {
  Buttons buttons;
  // Cancel is added first, so it comes before confirm in the list. With an empty cancelText and a
  // complete confirm pair, the dialog has one button, of colour 0.
  if (!cancelText.empty()) Offer(buttons, cancelCallback, cancelText, 1);
  if (!confirmText.empty()) Offer(buttons, confirmCallback, confirmText, 0);
  return ShowMessage(Question(title, msg, buttons));
}

Handle<MessagePopup> PopupManager::ShowNotEnoughCurrencyMsg(CurrencyType currencyType, Action<> gotoShopCallback) {
  // The keys are built from the currency's name in lower case: a name of "Gem" gives
  // "msg_not_enough_gem_title" and "msg_not_enough_gem". Each currency that can run short needs
  // both texts.
  const std::string currency = ToLower(GetName(currencyType));
  // For currencies other than gems and coins the shop callback is dropped, which also removes the
  // button, as the overload called below adds none without a callback.
  const bool isSold = currencyType == CurrencyType::Gem || currencyType == CurrencyType::Coin;
  return ShowMessagePopup(Format("msg_not_enough_{0}_title", currency), Format("msg_not_enough_{0}", currency), nullptr,
                          "go_to_shop_button", isSold ? gotoShopCallback : nullptr);
}

Handle<MessagePopup> PopupManager::ShowConfirmPurchaseMsg(Ref<ShopPackageConfig> config, Action<> confirmed) {
  const char* title = config->costType == CurrencyType::None ? "msg_free_purchase_title" : "msg_confirm_purchase_title";
  // The null shop callback leaves the confirm button as the only possible one. Free packages
  // differ in their title, not in the message.
  return ShowConfirmPurchaseMsg(title, "msg_confirm_purchase", config, confirmed, nullptr, nullptr);
}

Handle<MessagePopup> PopupManager::ShowConfirmPurchaseMsg(const std::string& title, const std::string& msg,
                                                          Ref<ShopPackageConfig> config, Action<> confirmed,
                                                          Action<> gotoShop, Action<> closed) {
  // A featured package is shown in its own dialog as a list of one, so index 0 is valid. The title
  // and message are not used there, and closed runs when that dialog closes.
  if (config->featured) return ShowFeaturedPackages({config}, 0, nullptr, closed);
  // The price is the text of the confirm button. A package with cost type None gets an empty text
  // there.
  const std::string price = config->costType == CurrencyType::None ? "" : Format("{0}", config->cost);
  Buttons buttons;
  Offer(buttons, confirmed, price, 1, UIResourceManager::Instance()->GetCurrencyIcon(config->costType));
  Offer(buttons, gotoShop, "shop", 0);
  const auto info = Message<ConfirmPurchasePopupInfo>(title, msg, PictureOf(*config), buttons);
  // The popup receives the whole config besides the shared fields, which is why this needs the
  // derived info type.
  info->packageConfig = config;
  info->onClose = closed;
  return ShowPopup<ConfirmPurchasePopup>("ConfirmPurchasePopup", info);
}

Handle<MessagePopup> PopupManager::ShowConfirmPurchaseMsg(Ref<PowerupConfig> config, Action<> confirmed) {
  UIResourceManager& pictures = *UIResourceManager::Instance();
  Buttons buttons;
  Offer(buttons, confirmed, std::to_string(config->cost), 1, pictures.GetCurrencyIcon(config->costType));
  // The description serves as the message. There is no free case as there is for packages, so the
  // title is the same whatever the cost type.
  return ShowMessage(Message("msg_confirm_purchase_title", config->desc(), pictures.GetPowerupIcon(*config), buttons));
}

Handle<MessagePopup> PopupManager::ShowPurchaseFailMsgPopup(Ref<ShopPackageConfig> config, const std::string& msg,
                                                            Action<> closeCallback) {
  // This reason has its own dialog, which names the currency, so it is sorted out before a text
  // key is built.
  if (msg == "NotEnoughCurrency") return ShowNotEnoughCurrencyMsg(config->costType);
  const char* title = msg == "Purchasing" ? "" : "msg_purchase_fail_title";
  // The reason becomes part of the key: "Purchasing" gives "msg_store_purchasing", shown without a
  // title. A new reason needs a text under such a key.
  return ShowMessagePopup(title, "msg_store_" + ToLower(msg), nullptr, closeCallback, false);
}

Handle<MessagePopup> PopupManager::ShowConfirmMissingOutVideoRewardPopup(Action<> agreeWatchVideo,
                                                                         Action<> denyWatchVideo) {
  // The buttons are listed directly instead of through Offer, so both appear even if a callback is
  // null.
  return ShowMessage(Question("ask_watch_video_title", "ask_watch_video_msg",
                              {{agreeWatchVideo, "agree_watch_video_btn"}, {denyWatchVideo, "deny_watch_video_btn"}}));
}

Handle<RatingPopup> PopupManager::ShowRatingPopup() {
  // The info brings no texts and no buttons; what it does set is that a tap on the background does
  // not close the popup.
  return ShowPopup<RatingPopup>("RatingPopup", Question("", "", {}));
}

Handle<MessagePopup> PopupManager::ShowLoadingPopup(Action<> timeoutCallback, const std::string& msg, float timeout,
                                                    bool hideBackButton) {
  // The message, timeout and callback of this call are then ignored, and the countdown that is
  // running goes on.
  if (loadingPopup_) return loadingPopup_;
  // The local copy lets the hide handler below refer to exactly this popup, whatever the field
  // holds by then.
  const Handle<MessagePopup> popup = loadingPopup_ = ShowMessagePopup("", msg, nullptr, Action<>(), hideBackButton);
  if (!popup) return nullptr;
  // Set on the open popup, because the overload used above has no parameter for it.
  popup->SetTapBgToClose(false);
  popup->StartTimeoutCountdown(timeout, timeoutCallback);
  popup->OnPopupHide({this, [this, popup] {
                        // Hiding ends the countdown, so a popup that was closed early does not go
                        // on to report a timeout.
                        popup->StopTimeoutCountdown();
                        // Another may have been opened while this one was closing.
                        if (loadingPopup_ == popup) loadingPopup_ = nullptr;
                      }});
  return popup;
}

void PopupManager::HideLoadingPopup() {
  // The field is emptied before hiding starts. A loading popup requested meanwhile is therefore
  // opened anew instead of being answered with the one that is closing, and the hide handler
  // leaves the new one in the field.
  if (loadingPopup_) HidePopup(std::exchange(loadingPopup_, nullptr));
}

Handle<MessagePopup> PopupManager::ShowConfirmQuitAppPopup() {
  // A repeated request answers the open question instead of building another.
  if (confirmQuitAppPopup_) return confirmQuitAppPopup_;
  const Action<> quit(nullptr, [] { Runtime::Current().RequestQuit(); });
  const auto info = Question("quit_app_title", "quit_app_msg", {{nullptr, "deny_quit_app"}, {quit, "agree_quit_app"}});
  // Set on the info before showing. Without it the field could go on naming a hidden popup, and
  // the check above would then answer that one instead of asking again.
  info->onPopupHide = {this, [this] { confirmQuitAppPopup_ = nullptr; }};
  return confirmQuitAppPopup_ = ShowMessage(info);
}

Handle<MessagePopup> PopupManager::ShowTutorialInfoPopup() {
  const auto info = Question("title_info_skip_tutorial", "msg_info_skip_tutorial", {{nullptr, "OK", nullptr, 1}});
  // Question passes no picture, so the icon is added afterwards, before the popup reads the info.
  info->icon = Assets::Load<Sprite>("UI/Icon/MainPage_icon_SkipTut");
  return ShowMessage(info);
}

Handle<MessagePopup> PopupManager::ShowLowMemoryPopup() {
  // Quality changes only when OK is chosen; the other button carries no callback.
  const Action<> lowerQuality(nullptr, [] { PlayerSaveManager::Instance()->SetQualityLevel(0); });
  return ShowMessage(Question("video_memory_too_low_title", "video_memory_too_low_msg",
                              {{lowerQuality, "OK", nullptr, 1}, {nullptr, "NO", nullptr, 1}}));
}

Handle<GameRewardPopup> PopupManager::ShowGameRewardPopup(const std::string& title, const std::string& msg,
                                                          List<GameReward> rewards) {
  // The short form has a single OK button without a callback, and a tap on the background closes
  // it too.
  return ShowGameRewardPopup(title, msg, std::move(rewards), {{nullptr, "OK", nullptr, 1}}, true);
}

Handle<GameRewardPopup> PopupManager::ShowGameRewardPopup(const std::string& title, const std::string& msg,
                                                          List<GameReward> rewardList, Buttons buttonActions,
                                                          bool tapBgToClose) {
  const auto info = Message<GameRewardPopupInfo>(title, msg, nullptr, std::move(buttonActions));
  // The rewards are moved into the info, so the popup's list does not depend on the caller's.
  info->rewards = std::move(rewardList);
  info->tapBgToClose = tapBgToClose;
  return ShowPopup<GameRewardPopup>("GameRewardPopup", info);
}

Handle<UIPopup> PopupManager::ShowGachaRewardPopup(List<GameReward> rewards, Ref<ShopPackageConfig> config,
                                                   bool canBuyAgain, Action<const std::string&> onClickDraw,
                                                   Action<> closeCallback) {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  // Checked before anything is built. On another stage, or with none, the caller gets no popup and
  // closeCallback is not run, so work that must happen either way cannot rely on it.
  if (!stage || stage->type != StageType::RecruitIsland) return nullptr;
  const auto info = MakeRef<GachaRewardPopupInfo>();
  info->rewards = std::move(rewards);
  info->config = config;
  info->canBuyAgain = canBuyAgain;
  info->onClickDraw = onClickDraw;
  info->onClose = closeCallback;
  return ShowPopup<GachaRewardPopup>("GachaRewardPopup", info);
}

Handle<MessagePopup> PopupManager::ShowFeaturedPackages(List<Ref<ShopPackageConfig>> configs, int idx,
                                                        Action<Ref<ShopPackageConfig>> confirmed,
                                                        Action<> endCallback) {
  // With three packages, index 3 is past the end: endCallback runs at once and there is no popup.
  // An empty list ends the same way at index 0, so a caller can step through the list without
  // checking its length.
  if (!configs.HasIndex(idx)) {
    endCallback.SafeInvoke();
    return nullptr;
  }
  const auto info = MakeRef<FeaturedPackagePopupInfo>();
  info->packageConfigs = std::move(configs);
  info->currentIndex = idx;
  info->onStartPurchase = confirmed;
  // The same callback that runs past the end is also the close callback, so the caller hears of
  // the end by either way.
  info->onClose = endCallback;
  return ShowPopup<FeaturedPackagePopup>("FeaturedPackagePopup", info);
}

}  // namespace tide
