/*
 * Replaces ordinary collecting with a rewarded video. The shared step logs the attempt, awaits the
 * flow that each kind of box supplies, and then either uses up one unit or cancels the collect
 * commands. The loot and resource kinds read their reward from the entity's parameters at
 * creation, so it is ready before a flow starts.
 */
#include "game/survival/resources/survival_video_ad_boxes.h"

#include "game/data/entities/entity_config.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/analytics_api.h"
#include "game/stage/enter_stage_args.h"
#include "game/stage/stage_data_manager.h"
#include "game/units/control/character_control_manager.h"

namespace tide {

namespace {

constexpr char kBoxPlacement[] = "InGameLootBox";
constexpr char kIdleBonusPlacement[] = "IdleBonus";
constexpr char kPopup[] = "LootboxMessagePopup";
constexpr char kTitle[] = "title_lootbox";
constexpr char kMessage[] = "msg_lootbox";
constexpr char kRewardedMessage[] = "msg_completed_rewarded_video";

}  // namespace

REFLECT(SurvivalVideoAdBox) {}
REFLECT(SurvivalVideoAdLootBox) {}
REFLECT(SurvivalVideoAdResourceBox) {}
REFLECT(SurivalVideoAdIdleBonus) {}

Task<bool> SurvivalVideoAdBox::PreCollect() {
  const Ref<EnterStageArgs>& entry = StageDataManager::Instance()->enterStageArgs();
  AnalyticsAPI::LogEvent(analyticsEvent(), {{"stage id", entry ? entry->stageId : std::string()}});
  // Noted before the wait, to be compared after it.
  const int life = useCount();
  const bool rewarded = co_await RunAdFlow();
  // While the video ran, the object may have gone to its pool and come back as another box.
  if (life != useCount()) co_return false;
  if (rewarded) {
    // Called here because the answer below keeps the collector from doing it. It takes one unit,
    // so a box holding just one is depleted.
    OnCollect(1);
  } else {
    CharacterControlManager::Instance()->CancelAllCharVideoAdBoxCollectCommand(this);
  }
  // False even after a reward, which ends the collecting; the player's gain has already come
  // through the video flow.
  co_return false;
}

void SurvivalVideoAdLootBox::OnEntityCreated() {
  Super::OnEntityCreated();
  // The entity's row must carry these parameters, as they are read without a check.
  lootTable = entityConfig()->GetParameters<EntityConfig::LootBoxParams>()->lootTable;
}

Task<bool> SurvivalVideoAdLootBox::RunAdFlow() {
  co_return (co_await VideoRewardManager::Instance()->StartLootBoxRewardedVideoAdFlow(
                 kBoxPlacement, lootTable, kPopup, kTitle, kMessage, kRewardedMessage))
      .succeeded();
}

void SurvivalVideoAdResourceBox::OnEntityCreated() {
  Super::OnEntityCreated();
  items = entityConfig()->GetParameters<EntityConfig::ResourceBoxParams>()->items;
}

Task<bool> SurvivalVideoAdResourceBox::RunAdFlow() {
  co_return (co_await VideoRewardManager::Instance()->StartResourceBoxRewardedVideoAdFlow(kBoxPlacement, items))
      .succeeded();
}

Task<bool> SurivalVideoAdIdleBonus::RunAdFlow() {
  // Has a placement of its own but shares the popup, title and message keys with the loot box.
  co_return (co_await VideoRewardManager::Instance()->StartIdleBonusRewardedVideoAdFlow(
                 kIdleBonusPlacement, kPopup, kTitle, kMessage, kRewardedMessage))
      .succeeded();
}

}  // namespace tide
