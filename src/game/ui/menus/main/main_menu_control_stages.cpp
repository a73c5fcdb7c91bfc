// What the main menu does with the answers of the main view, the stage screens, the game modes, the currency bar
// and research.

#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/main/main_menu_control.h"
#include "game/ui/menus/main/main_option_panel.h"
#include "game/ui/menus/shop/currency_info_panel.h"

namespace tide {
namespace {

using enum MainMenuOptionEnum;

constexpr int kPlainButton = 0;

PlayerSaveManager& Player() { return *PlayerSaveManager::Instance(); }

/// The order of the first stage, in table order, that unlocks the feature; 0 if none does.
int UnlockingStageOrder(const std::string& feature) {
  for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues()) {
    if (stage->unlockFeatures.Contains(feature)) return stage->stageOrder;
  }
  return 0;
}

}  // namespace

void MainMenuControl::HandleOnMainOptionPanelResponded(UIPanel&, const UIEventArgs& args) {
  const auto& choice = args.As<MainOptionEventArgs>();
  Player().StageSelecting = false;
  if (choice.option == Research) {
    if (Player().IsFeatureUnlocked("research")) return SwitchOption(Research);
    const std::string message =
        Format(LocalizationManager::Localize("msg_research_locked"), UnlockingStageOrder("research"));
    PopupManager::Instance()->ShowMessagePopup("msg_research_locked_title", message, nullptr,
                                               {{{nullptr, [] {}}, "OK", nullptr, kPlainButton}}, nullptr, true);
    return;
  }
  if (choice.option == Featured) return ShowFeatruedPackages(choice.intData);
  SwitchOption(choice.option, choice.id);
}

void MainMenuControl::HandleOnCurrencyInfoPanelResponded(UIPanel&, const UIEventArgs& args) {
  const CurrencyType currency = args.As<CurrencyInfoEventArgs>().currencyToAdd;
  const char* link = currency == CurrencyType::Gem       ? "ShopPanel/Featured/Gem"
                     : currency == CurrencyType::Coin    ? "ShopPanel/Featured/Coin"
                     : currency == CurrencyType::Stamina ? "ShopPanel/Featured/Stamina"
                                                         : nullptr;
  if (!link) return;
  const Action<> gotoShop{this, [link] { UIPanelManager::Instance()->ProcessUILink(link); }};
  Ref<ShopPackageConfig> last;
  for (const Ref<ShopPackageConfig>& package : ShopManager::Instance()->GetCurrencyPackages()) {
    if (package->type == currency) last = package;
  }
  // Without a package of that currency the plus button leads straight to the shop's offers of it.
  if (!last) {
    gotoShop.SafeInvoke();
    return;
  }
  ShowConfirmPurchaseMsgPopup(last, gotoShop);
}

void MainMenuControl::ShowConfirmPurchaseMsgPopup(Ref<ShopPackageConfig> config, Action<> gotoShop) {
  const Action<const std::string&> failed{this, [config, gotoShop](const std::string& message) {
                                            if (message == ShopManager::kNotEnoughCurrency) {
                                              PopupManager::Instance()->ShowNotEnoughCurrencyMsg(config->costType,
                                                                                                 gotoShop);
                                            } else {
                                              PopupManager::Instance()->ShowPurchaseFailMsgPopup(config, message);
                                            }
                                          }};
  const Action<> confirmed{this,
                           [config, failed] { ShopManager::Instance()->PurchasePackage(config, nullptr, failed); }};
  PopupManager::Instance()->ShowConfirmPurchaseMsg("suggest_package_title", "suggest_package_msg", config, confirmed,
                                                   gotoShop, nullptr);
}

void MainMenuControl::ShowNotEnoughCurrencyMsg() {
  PopupManager::Instance()->ShowNotEnoughCurrencyMsg(CurrencyType::Coin, {this, [this] { SwitchOption(Shop); }});
}

}  // namespace tide
