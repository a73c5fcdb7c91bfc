/*
 * Shows the daily missions and weekly milestones, runs their countdowns and handles claims.
 * UpdatePopupUI reloads both lists and starts the timers. A click on a cell checks that its
 * mission or milestone is completed, claims it through DailyMissionManager and opens a reward
 * popup with what the claim returned. When that popup hides, Rebuild reloads the lists so that
 * they show the new state. A daily reward can also be doubled by watching a video.
 */
#include "game/ui/menus/missions/daily_mission_popup.h"

#include "game/core/timing/time_span_update_text.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"
#include "game/meta/daily_mission_manager.h"
#include "game/meta/game_timer_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/ui/framework/popups/game_reward_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/missions/daily_mission_cells.h"

namespace tide {
namespace {

/// What the video gives: the same again. It is granted even if the popup is gone by then.
void DoubleByVideo(List<GameReward> rewards) {
  OstrelUtils::LogEvent("Rewarded Video Daily Mission", {{"item id", rewards.empty() ? "" : rewards[0].itemId}});
  // The action has no owner and the lambda holds its own copy of the rewards, so neither depends
  // on the mission popup still existing.
  const Action<> reward{nullptr, [rewards] {
                          PlayerSaveManager::Instance()->SendRewards(rewards);
                          PopupManager::Instance()->ShowGameRewardPopup("msgpopup_ad_reward_received_title",
                                                                        "msgpopup_ad_reward_received", rewards);
                        }};
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(OstrelMediationManager::PlacementID::MISSION, reward);
}

/// Among the milestones of the same pass, where milestone `index` stands.
int PositionInPass(const List<Ref<DailyMissionMilestoneRewardData>>& milestones, int index, const std::string& passId) {
  // Counts the earlier milestones with the same passId; those without a config are passed over.
  // For passes A, B, A, B and index 3, the position within B is 1.
  int position = 0;
  for (int i = 0; i < index; i++) {
    const auto config = milestones[i]->config();
    if (config && config->passId == passId) position++;
  }
  return position;
}

}  // namespace

REFLECT(DailyMissionPopup) {
  FIELD(dailyMissionCellContainer);
  FIELD(weeklyMissionCellContainer);
  FIELD(weeklyCountDownText);
  FIELD(dailyCountDownText);
}

// Both containers are active before the base class shows the popup. Hide does the same steps the
// other way round.
void DailyMissionPopup::Show() {
  StopCountDowns();
  dailyMissionCellContainer->object()->SetActive(true);
  weeklyMissionCellContainer->object()->SetActive(true);
  Super::Show();
}

void DailyMissionPopup::Hide() {
  Super::Hide();
  dailyMissionCellContainer->object()->SetActive(false);
  weeklyMissionCellContainer->object()->SetActive(false);
  StopCountDowns();
}

// Runs on both Show and Hide, so it accepts countdown texts that are not assigned.
void DailyMissionPopup::StopCountDowns() {
  if (weeklyCountDownText) weeklyCountDownText->Stop();
  if (dailyCountDownText) dailyCountDownText->Stop();
}

void DailyMissionPopup::AddListener() {
  Super::AddListener();
  dailyMissionCellContainer->CellButtonClicked.Add(this, &Self::OnDailyMissionClicked);
  weeklyMissionCellContainer->CellButtonClicked.Add(this, &Self::OnWeeklyMissionClicked);
}

// Undoes AddListener by owner. Each handler must be removed as often as the popup stops listening,
// or a later AddListener would make one click claim twice.
void DailyMissionPopup::RemoveListener() {
  dailyMissionCellContainer->CellButtonClicked.RemoveAll(this);
  weeklyMissionCellContainer->CellButtonClicked.RemoveAll(this);
  Super::RemoveListener();
}

void DailyMissionPopup::UpdatePopupUI(Ref<PopupInfo>) {
  Rebuild();
  const GameTimerManager& timers = *GameTimerManager::Instance();
  weeklyCountDownText->StartRefreshTimer(ToDateTime(timers.nextDailyMissionMilestoneRewardRefreshTime()));
  dailyCountDownText->StartRefreshTimer(ToDateTime(timers.nextDailyRefreshTime()));
}

// Runs on each update of the popup and again after a reward popup closes. Show turns the track on
// regardless of its content, so this is where an empty one is hidden again.
void DailyMissionPopup::Rebuild() {
  dailyMissionCellContainer->ReloadCell();
  // A week without milestones has no track.
  const bool anyMilestone = !DailyMissionManager::Instance()->dailyMissionMilestoneRewards().empty();
  weeklyMissionCellContainer->object()->SetActive(anyMilestone);
  if (anyMilestone) weeklyMissionCellContainer->ReloadCell();
}

void DailyMissionPopup::OnDailyMissionClicked(int cellIndex, int /*buttonIndex*/) {
  const Ref<DailyMissionData> mission = dailyMissionCellContainer->GetDailyMissionData(cellIndex);
  // The click arrives whatever state the button shows, so missions in progress or already claimed
  // are turned away here.
  if (!mission || mission->missionStatus != MissionStatus::MissionCompleted) return;
  const List<GameReward> rewards = DailyMissionManager::Instance()->ClaimDailyMissionReward(cellIndex);
  const Ref<Sprite> noCurrency = UIResourceManager::Instance()->GetCurrencyIcon(CurrencyType::None);
  // The main button starts the video for a second helping of the same rewards; the plain one has
  // nothing to do, since the claim has already been made.
  const Handle<GameRewardPopup> popup =
      PopupManager::Instance()->ShowGameRewardPopup("msgpopup_daily_reward_title", "msgpopup_daily_reward", rewards,
                                                    {{{nullptr, [rewards] { DoubleByVideo(rewards); }},
                                                      "double_rewards_btn",
                                                      noCurrency,
                                                      MessagePopupInfo::kMainButton},
                                                     {{nullptr, [] {}}, "OK", nullptr, MessagePopupInfo::kPlainButton}},
                                                    false);
  // The list is reloaded only when the reward popup hides, so the cell keeps its old look while
  // that popup is open.
  if (popup) popup->OnPopupHide({this, &Self::Rebuild});
}

void DailyMissionPopup::OnWeeklyMissionClicked(int cellIndex, int /*buttonIndex*/) {
  // Cell 0 is the start of the track and has no milestone to claim.
  if (cellIndex == 0) return;
  const auto& milestones = DailyMissionManager::Instance()->dailyMissionMilestoneRewards();
  const int milestone = cellIndex - 1;
  if (!milestones.HasIndex(milestone) || milestones[milestone]->missionStatus != MissionStatus::MissionCompleted)
    return;
  // Claimed by its own pass and its place among that pass's milestones, since the track shows them all.
  const auto config = milestones[milestone]->config();
  const std::string passId = config ? config->passId : "";
  // The position is worked out within the pass, not on the track: with passes A, A, B, B, a click
  // on cell 4 means milestone 3 and claims position 1 of B.
  const List<GameReward> rewards =
      DailyMissionManager::Instance()->ClaimMilestoneRward(PositionInPass(milestones, milestone, passId), passId);
  const Handle<GameRewardPopup> popup = PopupManager::Instance()->ShowGameRewardPopup(
      "weekly_mission_reward_title", "weekly_mission_reward_msg", rewards);
  if (popup) popup->OnPopupHide({this, &Self::Rebuild});
}

}  // namespace tide
