/*
 * Prepares the rewarded videos that pay out a resource box, a loot box or an idle bonus, each
 * holding the stage paused meanwhile. The short forms read a box's contents from its config row
 * and call the long ones, which pair the shared flow with a grant routine that runs only on
 * success. The result then passes through ReloadAfter, which asks for the next video after a
 * success and hands the outcome on.
 */
#include "engine/render/sprite.h"
#include "game/core/global_var.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/popups/game_reward_popup.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

namespace {

using Outcome = VideoRewardManager::Outcome;

constexpr const char* kBoxPopup = "LootboxMessagePopup";
constexpr const char* kCompleted = "msg_completed_rewarded_video";
constexpr const char* kResourceBoxTitle = "title_resourcebox";

template <class Params>
Ref<Params> ParametersOf(const char* rowId) {
  // Callers must name a row that exists and whose parameters are of type Params.
  return GameConfigManager::Instance()->entityConfig[rowId]->GetParameters<Params>();
}

// Fills the place of the reward step where the caller pays, so that a success still passes through
// the shared flow.
Routine GrantNothing() { co_return; }

}  // namespace

Future<Outcome> VideoRewardManager::StartResourceBoxRewardedVideoAdFlow(std::string placementId,
                                                                        Map<std::string, int> items) {
  // StartRewardedVideoAdFlow begins before ReloadAfter is even created, so the question does not
  // wait for it; ReloadAfter merely awaits the end. The items are copied into the unstarted grant
  // routine, so the caller's map need not survive.
  return RunTask(ReloadAfter(StartRewardedVideoAdFlow(placementId, GrantResourceBox(items), kBoxPopup, true,
                                                      kResourceBoxTitle, "msg_resourcebox")));
}

Future<Outcome> VideoRewardManager::StartResourceBoxRewardedVideoAdFlow(std::string placementId) {
  const auto box = ParametersOf<EntityConfig::ResourceBoxParams>(GlobalVar::SpecialConfigIds::ResourceBox);
  return StartResourceBoxRewardedVideoAdFlow(placementId, box->items);
}

Future<Outcome> VideoRewardManager::StartLootBoxRewardedVideoAdFlow(std::string placementId, std::string lootTable,
                                                                    std::string popupTemplateName,
                                                                    std::string popupTitleKey, std::string popupMsgKey,
                                                                    std::string popupRewardedMsgKey) {
  return RunTask(
      ReloadAfter(StartRewardedVideoAdFlow(placementId, GrantLootBox(lootTable, popupTitleKey, popupRewardedMsgKey),
                                           popupTemplateName, true, popupTitleKey, popupMsgKey)));
}

Future<Outcome> VideoRewardManager::StartLootBoxRewardedVideoAdFlow(std::string placementId) {
  const auto box = ParametersOf<EntityConfig::LootBoxParams>(GlobalVar::SpecialConfigIds::LootBox);
  return StartLootBoxRewardedVideoAdFlow(placementId, box->lootTable, kBoxPopup, "title_lootbox", "msg_lootbox",
                                         kCompleted);
}

Future<Outcome> VideoRewardManager::StartIdleBonusRewardedVideoAdFlow(std::string placementId,
                                                                      std::string popupTemplateName,
                                                                      std::string popupTitleKey,
                                                                      std::string popupMsgKey, std::string) {
  return RunTask(ReloadAfter(
      StartRewardedVideoAdFlow(placementId, GrantNothing(), popupTemplateName, true, popupTitleKey, popupMsgKey)));
}

Routine VideoRewardManager::GrantResourceBox(Map<std::string, int> items) {
  const float multiplier = StageDataManager::Instance()->statModifiers.resourceBoxRewardMultiplier;
  List<GameReward> rewards;
  for (const auto& [itemId, quantity] : items) {
    GameReward reward;
    reward.type = GameRewardType::Item;
    reward.itemId = itemId;
    // With a multiplier of 1.5, a quantity of 10 becomes 15. The same whole number is shown and
    // added, so the popup matches what the camp is given.
    reward.itemValue = ToInt(multiplier * static_cast<float>(quantity));
    rewards.Add(reward);
    // Items are added before the popup opens, so the grant does not depend on how the wait for the
    // popup ends.
    SurvivalMainCamp::Instance()->AddItem(itemId, static_cast<float>(reward.itemValue));
  }
  co_await PopupManager::Instance()->ShowGameRewardPopup(kResourceBoxTitle, kCompleted, rewards);
}

Routine VideoRewardManager::GrantLootBox(std::string lootTable, std::string titleKey, std::string messageKey) {
  const float multiplier = StageDataManager::Instance()->statModifiers.lootBoxRewardMultiplier;
  List<GameReward> rewards;
  // The draw comes before the popup, which shows the list handed over here.
  PlayerSaveManager::Instance()->BuyGachaMultiple(lootTable, 1, rewards, multiplier);
  co_await PopupManager::Instance()->ShowGameRewardPopup(titleKey, messageKey, rewards);
}

Task<Outcome> VideoRewardManager::ReloadAfter(Future<Outcome> flow) {
  const Outcome outcome = co_await flow;
  // Reached after the whole flow, including the reward step and the end of the pause. A refused or
  // failed flow requests no reload.
  if (outcome.succeeded()) OstrelMediationManager::Instance()->ReloadAd(true);
  co_return outcome;
}

}  // namespace tide
