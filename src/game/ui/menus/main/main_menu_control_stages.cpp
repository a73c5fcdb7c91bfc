// What the main menu does with the answers of the main view, the stage screens, the game modes, the currency bar
// and research.

#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/research_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/events/game_mode_manager.h"
#include "game/meta/game_event_data.h"
#include "game/meta/research_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/main/game_mode_panel.h"
#include "game/ui/menus/main/main_menu_control.h"
#include "game/ui/menus/main/main_option_panel.h"
#include "game/ui/menus/research/research_panel.h"
#include "game/ui/menus/shop/currency_info_panel.h"
#include "game/ui/menus/stages/stage_info_panel.h"
#include "game/ui/menus/stages/stage_select_event_args.h"
#include "game/ui/menus/stages/stage_select_panel.h"

namespace tide {
namespace {

using enum MainMenuOptionEnum;

PlayerSaveManager& Player() { return *PlayerSaveManager::Instance(); }
UIPanelManager& Panels() { return *UIPanelManager::Instance(); }
StageInfoPanel* StageInfo() { return Panels().GetPanel<StageInfoPanel>().get(); }

/// The order of the first stage, in table order, that unlocks the feature; 0 if none does.
int UnlockingStageOrder(const std::string& feature) {
  for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues()) {
    if (stage->unlockFeatures.Contains(feature)) return stage->stageOrder;
  }
  return 0;
}

}  // namespace

// StageSelecting is cleared before anything is decided, so even a press on locked research resets
// it. Research and Featured need handling of their own here. Every other mode goes to SwitchOption
// together with the id it came with, such as the reward track of DailyReward.
void MainMenuControl::HandleOnMainOptionPanelResponded(UIPanel&, const UIEventArgs& args) {
  const auto& choice = args.As<MainOptionEventArgs>();
  Player().StageSelecting = false;
  if (choice.option == Research) {
    if (Player().IsFeatureUnlocked("research")) return SwitchOption(Research);
    // The text is built here because it has to carry a number: if the first stage in the table
    // that lists "research" has stageOrder 5, the player is told 5. The title goes to the popup as
    // a bare key.
    const std::string message =
        Format(LocalizationManager::Localize("msg_research_locked"), UnlockingStageOrder("research"));
    PopupManager::Instance()->ShowMessagePopup("msg_research_locked_title", message, nullptr,
                                               {{{nullptr, [] {}}, "OK", nullptr, MessagePopupInfo::kPlainButton}},
                                               nullptr, true);
    return;
  }
  // For a featured package intData holds the package group, and the id is not used.
  if (choice.option == Featured) return ShowFeatruedPackages(choice.intData);
  SwitchOption(choice.option, choice.id);
}

// Gems, coins and stamina have a shop link, and a request for another currency ends without any
// reaction. When a package of the wanted currency exists, the player is asked to confirm that
// purchase, with the shop as the other way out.
void MainMenuControl::HandleOnCurrencyInfoPanelResponded(UIPanel&, const UIEventArgs& args) {
  const CurrencyType currency = args.As<CurrencyInfoEventArgs>().currencyToAdd;
  const char* link = currency == CurrencyType::Gem       ? "ShopPanel/Featured/Gem"
                     : currency == CurrencyType::Coin    ? "ShopPanel/Featured/Coin"
                     : currency == CurrencyType::Stamina ? "ShopPanel/Featured/Stamina"
                                                         : nullptr;
  if (!link) return;
  const Action<> gotoShop{this, [link] { UIPanelManager::Instance()->ProcessUILink(link); }};
  // The loop runs on to the end, so the last match wins: with packages for Gem, Coin, Gem and a
  // request for Gem, the third one is suggested.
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

// The callbacks are built from the inside out: the purchase needs the failure handler, and the
// popup needs the purchase. They run after this method has returned, so they capture config and
// gotoShop by value.
void MainMenuControl::ShowConfirmPurchaseMsgPopup(Ref<ShopPackageConfig> config, Action<> gotoShop) {
  const Action<const std::string&> failed{this, [config, gotoShop](const std::string& message) {
                                            // The shop reports failures as text, and this one
                                            // constant is what tells a lack of currency from the
                                            // rest. That popup is given costType, the currency the
                                            // package is paid in, not the currency it would bring.
                                            // Other messages are passed on with the package.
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

// A locked stage is unlocked by the act of selecting it when the tokens suffice, and its details
// are shown right after. The details therefore never open for a stage that is still locked on this
// path.
void MainMenuControl::HandleOnStageSelectPanelResponded(UIPanel&, const UIEventArgs& args) {
  const Ref<StageProgressData> stageData = args.As<StageSelectEventArgs>().stageData;
  const Ref<StageConfig> stage = stageData ? stageData->stageConfig() : nullptr;
  // An answer without a stage, or with progress data that has no config, counts as no selection.
  // The limit on the squad's slots is then lifted, and the stage info is left as it is.
  if (!stage) {
    if (const Handle<SelectedCharacterPanel> squad = Panels().GetPanel<SelectedCharacterPanel>())
      squad->RemoveSlotLimit();
    return;
  }
  if (!stageData->unlocked) {
    // Having exactly the cost is enough: with an unlockCost of 3, 2 tokens bring the offer to go
    // to the events, while 3 go on to UnlockStage.
    if (Player().StoryToken() < stage->unlockCost) {
      Offer("msg_not_enough_tokens_title", "msg_not_enough_tokens", "msg_confirm",
            {this, [this] {
               // Both panels of the story view are hidden before the menu switches to the events.
               Panels().HidePanel<StageSelectPanel>();
               Panels().HidePanel<SelectedCharacterPanel>();
               SwitchOption(MainMenuOptionEnum::Event);
             }});
      return;
    }
    // UnlockStage has the last word even after the token check. If it refuses, the player sees no
    // popup and the details stay closed.
    if (!Player().UnlockStage(stage->id)) {
      Log::Error("UnlockStage error");
      return;
    }
    UpdateStageData(false, true);
  }
  if (StageInfoPanel* info = StageInfo()) info->ShowStoryStageInfo(stageData, Player().IsNewStage(stage->id));
}

// The same answer means "play" for an unlocked stage and "unlock" for a locked one. Playing
// requires a squad first and stamina second, so a player who lacks both hears about the squad.
void MainMenuControl::HandleOnStageInfoPanelResponded(UIPanel&, const UIEventArgs& args) {
  const Ref<StageProgressData> stageData = args.As<StageSelectEventArgs>().stageData;
  const Ref<StageConfig> stage = stageData ? stageData->stageConfig() : nullptr;
  if (!stage) return;
  if (stageData->unlocked) {
    // A stage that brings its own characters can be entered with an empty selection.
    if (stage->presetCharacters.empty() && Player().SelectedCharacters().empty()) {
      return Say("msg_no_char_selected_title", "msg_no_char_selected");
    }
    // Stamina equal to playCost suffices. The flag is true here and false after a rewarded video,
    // which is the way in for a player who cannot pay the stamina.
    if (Player().Stamina() >= stage->playCost) return EnterStage(*stage, true);
    // The stage is captured by reference count, so it is still there when the video flow calls
    // back. The event is logged when the player picks the video, before it is known whether the
    // flow completes.
    const Action<> watch{this, [this, stage] {
                           OstrelUtils::LogEvent("Rewarded Video Enter Stage Without Stamina",
                                                 {{"stage id", stage->id}});
                           VideoRewardManager::Instance()->StartRewardedVideoAdFlow(
                               OstrelMediationManager::PlacementID::REFILL_ENERGY,
                               Action<>{this, [this, stage] { EnterStage(*stage, false); }});
                         }};
    const Action<> buy{nullptr, [] { UIPanelManager::Instance()->ProcessUILink("ShopPanel/Featured/Stamina"); }};
    PopupManager::Instance()->ShowMessagePopup("msg_not_enough_stamina_title", "msg_not_enough_stamina", nullptr,
                                               {{watch, "watch_ad", nullptr, MessagePopupInfo::kMainButton},
                                                {buy, "msg_buy_stamina", nullptr, MessagePopupInfo::kPlainButton}},
                                               nullptr, true);
    return;
  }
  // No token count is compared here; the result of UnlockStage decides. Success only refreshes the
  // data and the details, so the player has to answer the panel once more to enter the stage.
  if (Player().UnlockStage(stage->id)) {
    UpdateStageData(false, true);
    if (StageInfoPanel* info = StageInfo()) info->ShowStoryStageInfo(stageData, Player().IsNewStage(stage->id));
    return;
  }
  // The refusal is explained by stage type: Normal stages blame missing tokens, other types the
  // difficulty. The confirm action is empty in both cases.
  if (stage->type != StageType::Normal) {
    Offer("msg_stage_locked_difficulty_title", "msg_stage_locked_difficulty", "msg_confirm", {nullptr, [] {}});
  } else {
    Offer("msg_not_enough_tokens_title", "msg_not_enough_tokens", "msg_confirm", {nullptr, [] {}});
  }
}

// The research handler also calls this method directly, to open a mode as if it had been picked on
// the game mode panel.
void MainMenuControl::HandleOnGameModePanelResponded(UIPanel&, const UIEventArgs& args) {
  const GameModeInfo& mode = args.As<GameModeEventArgs>().gameModeInfo;
  int selectedIndex = 0;
  List<Ref<StageProgressData>> stages = StagesOfGroup(mode.groupId, selectedIndex);
  // The stages are handed over in ascending order of difficulty. The comparison reads
  // stageConfig() of each entry, so every stage of the group must have a config.
  stages.Sort([](const Ref<StageProgressData>& a, const Ref<StageProgressData>& b) {
    return a->stageConfig()->difficulty < b->stageConfig()->difficulty;
  });
  if (StageInfoPanel* info = StageInfo()) {
    // The list is moved into the panel and must not be used afterwards. Whether the entry is new
    // is asked with the group's id, not with that of a single stage.
    info->ShowEventStageInfo(std::move(stages), selectedIndex, mode.isDoubleReward, Player().IsNewStage(mode.groupId));
  }
}

// Two requests are served: going to the event stage that yields something for research, and
// levelling up a node. A request that lacks its stage or research config does nothing.
void MainMenuControl::HandleOnResearchPanelResponded(UIPanel&, const UIEventArgs& args) {
  const auto& research = args.As<ResearchPanelEventArgs>();
  if (research.action == ResearchPanelActionEnum::GoEvent && research.stageConfig) {
    const StageConfig& stage = *research.stageConfig;
    Panels().HidePanel<ResearchPanel>();
    SwitchOption(MainMenuOptionEnum::Event);
    const Ref<DailyEventStageData> today = GameModeManager::Instance()->todayDailyEventStages().Find(
        [&](const Ref<DailyEventStageData>& entry) { return entry->groupId == stage.groupId; });
    // A stage outside today's events stops at the game mode panel.
    if (!today) return;
    // The mode is put together from two sources: group and type from the stage, the double reward
    // and the event id from today's entry.
    GameModeInfo mode;
    mode.groupId = stage.groupId;
    mode.type = stage.type;
    mode.isDoubleReward = today->isDoubleReward;
    mode.eventId = today->eventId;
    if (const Handle<GameModePanel> modes = Panels().GetPanel<GameModePanel>()) {
      HandleOnGameModePanelResponded(*modes, GameModeEventArgs(mode));
    }
    // This has to follow the call above, which fills the panel with the group's stages and its own
    // selection. For a locked stage that selection stays.
    if (Player().IsStageUnlocked(stage.id)) {
      if (StageInfoPanel* info = StageInfo()) info->ChangeDifficulty(static_cast<int>(stage.difficulty));
    }
    return;
  }
  if (research.action != ResearchPanelActionEnum::LevelUp || !research.researchConfig) return;
  const std::string& id = research.researchConfig->id;
  ResearchManager& manager = *ResearchManager::Instance();
  // One unlocked parent is enough. This is checked before the price, so a node out of reach never
  // leads to an offer.
  if (!manager.IsAnyNodeParentUnlocked(id)) {
    return Say("msg_research_parent_locked_title", "msg_research_parent_locked");
  }
  if (manager.IsNodeAffordable(id)) {
    // A refused level-up leaves the panel untouched. After a successful one the tree and the
    // resources are reloaded before the detail window is shown again.
    if (!manager.LevelupNode(id, false, false)) return;
    if (const Handle<ResearchPanel> panel = Panels().GetPanel<ResearchPanel>()) {
      panel->ReloadResearch();
      panel->ReloadResources();
      panel->ShowDetailWindow(research.researchConfig);
    }
    return;
  }
  // Until the tutorial is passed, an unaffordable node brings no popup, so the player is not led
  // away to the shop or the events.
  if (!TutorialManager::Instance()->TutorialPassed()) return;
  const Ref<ResearchCostConfig> cost = manager.GetResearchCostConfig(id);
  // If the material check succeeds though the node is not affordable, coins are taken to be what
  // is missing, and the shop is offered. Otherwise, also when there is no cost config, the player
  // is pointed to the events.
  if (cost && manager.CheckResearchMaterialCost(*cost)) return ShowNotEnoughCurrencyMsg();
  Offer("msg_not_enough_research_point_title", "msg_not_enough_research_point", "go_to_even_button",
        {this, [this] {
           Panels().HidePanel<ResearchPanel>();
           SwitchOption(MainMenuOptionEnum::Event);
         }});
}

void MainMenuControl::ShowNotEnoughCurrencyMsg() {
  PopupManager::Instance()->ShowNotEnoughCurrencyMsg(CurrencyType::Coin, {this, [this] { SwitchOption(Shop); }});
}

}  // namespace tide
