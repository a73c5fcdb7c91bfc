/*
 * Shows the result of a stage and plays its rewards in as one tween sequence. Init stores the data
 * and UpdateUI sets the title and, for a victory, the buttons, the challenges and the sequence:
 * newly cleared challenges, then stage rewards, then first-time rewards. allRewardsForUI_ holds
 * the merged rewards, and an index in it is also the index of a cell in rewardContent.
 * SkipAnimation jumps to the final state, while DidConfirmReward pays the video bonus once and
 * plays its steps.
 */
#include "game/ui/stage/results/result_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_completion_data.h"
#include "game/persistence/stage_progress_data.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_mission_data.h"
#include "game/stage/stage_state_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/game_ui_utils.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/tweens/graphic_fade_tween.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/missions/challenge_cells.h"

namespace tide {

namespace {

constexpr int kLeastRewardCells = 8;

// A first-time reward does not match one without that mark, so the two keep separate cells.
int IndexOfSimilar(const List<GameReward>& rewards, const GameReward& reward) {
  return rewards.FindIndex(
      [&](const GameReward& each) { return each.firstTime == reward.firstTime && each.IsSimilar(reward); });
}

// Adds up similar rewards in the order they first appear: two challenges that pay 5 and 10 of one
// currency become one reward of 15. Both amounts are summed, so the kind of the reward need not be
// known.
List<GameReward> Grouped(const List<GameReward>& rewards) {
  List<GameReward> groups;
  for (const GameReward& reward : rewards) {
    const int index = IndexOfSimilar(groups, reward);
    if (index < 0) {
      groups.Add(reward);
    } else {
      groups[index].itemValue += reward.itemValue;
      groups[index].currency.value += reward.currency.value;
    }
  }
  return groups;
}

struct RewardLook {
  explicit RewardLook(const GameReward& reward) { GameUIUtils::GetRewardIconAndValue(reward, icon, value); }

  Ref<Sprite> icon;
  int value = 0;
};

std::string CountText(float value) { return Format("{0:N0}", value); }

}  // namespace

REFLECT(ResultPanel) {
  FIELD(stageNameText);
  FIELD(challageCellContainer);
  FIELD(advertisementBtn);
  FIELD(nextStageBtn);
  FIELD(skipTweenBtn);
  FIELD(rewardContent);
  FIELD(animationStartDelay);
  FIELD(animationStepInterval);
  FIELD(challengeGemDuration);
  FIELD(challengeStarDuration);
  FIELD(challengeTweenInterval);
  FIELD(rewardCountDuration);
  FIELD(rewardTweenInterval);
  FIELD(activateButtonDelay);
  FIELD(sfx);
  FIELD(challengeContentSwitch);
  METHOD(TestPlay);
}

void ResultPanel::Init(Ref<StageCompletionData> data) {
  stageCompletionData_ = std::move(data);
  UpdateUI();
}

// Replays the screen from the stored data; before Init there is none and it does nothing.
void ResultPanel::TestPlay() {
  if (stageCompletionData_) UpdateUI();
}

void ResultPanel::UpdateUI() {
  const StageCompletionData& data = *stageCompletionData_;
  const Ref<StageConfig> stage = data.stageConfig();
  // The delayed calls of SetUpWayOut are tied to these buttons; one left from an earlier run could
  // bring a button up too soon.
  Tweens::Kill(closeButton);
  Tweens::Kill(nextStageBtn);
  skipTweenBtn->object()->SetActive(true);
  // A stage without a display id, such as a reef, shows its name alone rather than after a gap.
  stageNameText->SetText(stage->stageDisplayId.empty() ? "stageflow_stage_name_only" : "stageflow_stage_name");
  stageNameText->SetParameters({stage->stageDisplayId, LocalizationManager::Localize(stage->displayName())});
  victory_ = data.victory;
  if (!victory_) return;

  SetUpButtons(stage);
  List<GameReward> firstTimeRewards = data.firstTime ? data.GetFirstTimeRewards() : List<GameReward>();
  // The mark keeps these apart from the stage rewards in IndexOfSimilar and is passed to the cell
  // in RewardStep.
  for (GameReward& reward : firstTimeRewards) reward.firstTime = true;
  // Has to come before UpdateUIAnimation, which reads the challenge records and cells filled here.
  ListChallenges(*stage);
  UpdateUIAnimation(firstTimeRewards, data.GetRewards());
  // The bonus is paid already, so this call only retires the offer and reloads the ad.
  if (data.boostedCoinReward) DidConfirmReward();
  Log::Info("{} sequence.Play.", name());
}

void ResultPanel::SetUpButtons(const Ref<StageConfig>& stage) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  showAdBtn_ = profile->TutorialPassed();
  enableAdBtn_ =
      !stageCompletionData_->boostedCoinReward && stageCompletionData_->GetRewards().Any([](const GameReward& reward) {
        return reward.currency.currencyType == CurrencyType::Coin;
      });
  advertisementBtn->object()->SetActive(showAdBtn_);
  advertisementBtn->SetInteractable(boostOffered());
  ShowBoostOffer(boostOffered());

  const bool hubUnlocked = profile->playerSave()->recruitIslandUnlocked;
  // With the hub locked and the type GameOver, the next stage is ruled out, and that in turn
  // brings the return button.
  const bool routeLocked = !hubUnlocked && stage->skipRecruitIslandType == SkipRecruitIslandType::GameOver;
  const Ref<StageConfig> next = profile->GetNextStage(stage);
  const bool showNextStageBtn = next && !routeLocked && next->available;
  // A won stage with no next stage to go to, such as a reef, still leads back: a result is never a dead end.
  const bool showReturnBtn =
      hubUnlocked || stage->skipRecruitIslandType != SkipRecruitIslandType::Always || !showNextStageBtn;
  SetUpWayOut(closeButton, showReturnBtn);
  nextStageBtn->GetComponentInChildren<Text>(true)->SetText(stage->category == StageCategory::Event ? "NEXT_DIFFICULTY"
                                                                                                    : "NEXT_STAGE");
  SetUpWayOut(nextStageBtn, showNextStageBtn);
}

// While the bonus is offered, an available button stays hidden for activateButtonDelay, which
// leaves the offer on screen first; otherwise it shows at once. The call is tied to the button so
// that UpdateUI can kill it.
void ResultPanel::SetUpWayOut(Handle<Button> button, bool available) {
  button->SetInteractable(available);
  button->object()->SetActive(available && !boostOffered());
  if (!available || !boostOffered()) return;
  Tweens::DelayedCall(activateButtonDelay, {button, [button] { button->object()->SetActive(true); }}).SetTarget(button);
}

void ResultPanel::ListChallenges(const StageConfig& stage) {
  ChallageCellContainer& list = *challageCellContainer;
  challengeContentSwitch->Switch(!stage.GetAchievements().empty());
  list.StageAchievementSettings = stage.GetAchievements();
  list.StageAchievementDatas = PlayerSaveManager::Instance()->GetStageAchievementData(stage.id);
  // Copies: paying the rewards marks the result's own records as claimed.
  for (const auto& record : stageCompletionData_->achievementData) {
    list.StageAchievementDatas.Add(MakeRef<StageAchievementData>(*record));
  }
  list.ReloadCell();
}

// A challenge counts when it is cleared but its reward is not yet claimed. The sequence and
// SkipAnimation both ask here, so they go by the same rule.
List<int> ResultPanel::NewlyClearedChallenges() const {
  List<int> indexes;
  for (int i = 0; i < challageCellContainer->GetNumberOfCell(); ++i) {
    const auto record = challageCellContainer->GetChallageData(challageCellContainer->GetChallageSettings(i)->id);
    if (record && record->cleared && !record->claimed) indexes.Add(i);
  }
  return indexes;
}

Handle<ResultChallengeCell> ResultPanel::ChallengeCellAt(int index) const {
  return challageCellContainer->GetCell<ResultChallengeCell>(index);
}

// Builds the whole sequence up front. The old one is killed and the list emptied first, because
// RewardStep takes its starting amounts from that list.
void ResultPanel::UpdateUIAnimation(const List<GameReward>& firstTimeRewards, const List<GameReward>& stageRewards) {
  uiAnimationSequence_.Kill();
  allRewardsForUI_.clear();
  uiAnimationSequence_ = Tweens::Sequence().AppendInterval(animationStartDelay);
  AppendChallenges();
  for (const List<GameReward>& rewards : {stageRewards, firstTimeRewards}) {
    if (!rewards.empty()) uiAnimationSequence_.AppendInterval(animationStepInterval);
    AppendRewards(rewards);
  }
  // The number of cells is known only after all steps are appended; 0 leaves the cells for the
  // steps to fill.
  FillRewardGrid(0);
  uiAnimationSequence_.SetUnscaled().SetTarget(this).OnComplete(
      {this, [this] { skipTweenBtn->object()->SetActive(false); }});
}

// Each challenge plays its star, the mark with its sound, its gem and a pause; the rewards of all
// of them follow as one grouped set.
void ResultPanel::AppendChallenges() {
  List<GameReward> rewards;
  for (int index : NewlyClearedChallenges()) {
    const Handle<ResultChallengeCell> cell = ChallengeCellAt(index);
    const Action<> announce(cell, [this, cell] {
      cell->MarkCleared();
      sfx->Play("achievements");
    });
    uiAnimationSequence_.Append(cell->MarkClearedTween(challengeStarDuration))
        .AppendCallback(announce)
        .Append(cell->MarkClaimedTween(challengeGemDuration))
        .AppendInterval(challengeTweenInterval);
    rewards.AddRange(challageCellContainer->GetChallageSettings(index)->rewards);
  }
  AppendRewards(Grouped(rewards));
}

void ResultPanel::AppendRewards(const List<GameReward>& rewards) {
  for (const GameReward& reward : rewards) uiAnimationSequence_.Append(RewardStep(reward));
}

// Makes the step of one reward and books its amount in allRewardsForUI_ at once, not when it
// plays. A later step for a similar reward thus starts where this one ends: after 100 coins,
// another 50 count from 100 to 150. A new reward counts from 0 and takes the next free cell.
Tween ResultPanel::RewardStep(const GameReward& reward) {
  const RewardLook look(reward);
  int index = IndexOfSimilar(allRewardsForUI_, reward);
  const int start = index < 0 ? 0 : RewardLook(allRewardsForUI_[index]).value;
  if (index < 0) {
    index = allRewardsForUI_.count();
    allRewardsForUI_.Add(reward);
  }
  allRewardsForUI_[index].SetValue(start + look.value);

  // The cell is looked up when the step plays, since FillRewardGrid may reload the grid after the
  // steps are built.
  const Action<> reveal(this, [=, this] {
    const Handle<IconCell> cell = rewardContent->GetCell<IconCell>(index);
    cell->Set(reward.firstTime);
    cell->Set(look.icon, "");
  });
  const Action<float> count(this, [this, index](float value) {
    sfx->Play("counting");
    rewardContent->GetCell<IconCell>(index)->Set(CountText(value));
  });
  return Tweens::Sequence()
      .AppendInterval(rewardTweenInterval)
      .AppendCallback(reveal)
      .Append(
          Tweens::Value(static_cast<float>(start), static_cast<float>(start + look.value), rewardCountDuration, count));
}

// Reloads the grid, with 8 cells for 3 rewards and 11 for 11, and writes the first `shown` cells
// with their full amounts. `shown` must not exceed the number of rewards in the list.
void ResultPanel::FillRewardGrid(int shown) {
  rewardContent->numberOfCell = std::max(kLeastRewardCells, allRewardsForUI_.count());
  rewardContent->ReloadCell();
  for (int i = 0; i < shown; ++i) {
    const RewardLook look(allRewardsForUI_[i]);
    const Handle<IconCell> cell = rewardContent->GetCell<IconCell>(i);
    cell->Set(allRewardsForUI_[i].firstTime);
    cell->Set(look.icon, CountText(static_cast<float>(look.value)));
  }
}

void ResultPanel::SkipAnimation() {
  skipTweenBtn->object()->SetActive(false);
  uiAnimationSequence_.Kill(true);
  if (!victory_) return;
  for (int index : NewlyClearedChallenges()) {
    ChallengeCellAt(index)->MarkClaimed();
    ChallengeCellAt(index)->MarkCleared();
  }
  // Rewards are booked when their steps are built, so the final amounts are there however little
  // has played.
  FillRewardGrid(allRewardsForUI_.count());
}

// The skip first puts the full amounts on screen, so the bonus counts on from them.
void ResultPanel::WatchBoostVideo() {
  SkipAnimation();
  OstrelUtils::LogEvent("Rewarded Video Double Reward",
                        {{"stage id", StageStateManager::Instance()->enterStageArgs->stageId}});
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(OstrelMediationManager::PlacementID::DOUBLE_REWARD,
                                                           Action<>(this, &Self::DidConfirmReward));
}

void ResultPanel::DidConfirmReward() {
  // The exchange sets the flag and returns its old value, so the bonus is paid and saved once; a
  // later call only updates the button and the ad.
  if (!std::exchange(stageCompletionData_->boostedCoinReward, true)) {
    const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
    const List<GameReward> extra = profile->ProcessStageBoostedReward(*stageCompletionData_);
    profile->Save();

    uiAnimationSequence_.Kill(true);
    // Taken before the bonus steps add rewards. If 8 cells are full and the bonus brings a ninth
    // reward, the grid is rebuilt with 9 cells and the first 8 are written again.
    const int shown = allRewardsForUI_.count();
    uiAnimationSequence_ = Tweens::Sequence();
    AppendRewards(extra);
    if (allRewardsForUI_.count() > rewardContent->numberOfCell) FillRewardGrid(shown);
    uiAnimationSequence_.SetUnscaled().SetTarget(this);
  }
  advertisementBtn->SetInteractable(false);
  ShowBoostOffer(false);
  OstrelMediationManager::Instance()->ReloadAd(true);
}

void ResultPanel::ShowBoostOffer(bool offered) {
  const Handle<GraphicFadeTween> turn = advertisementBtn->GetComponent<GraphicFadeTween>();
  if (!turn) return;
  offered ? turn->Restart() : turn->Stop();
}

// While the bonus is still to be had, leaving asks first: one answer goes to the video, the other
// closes.
void ResultPanel::HandleOnClickCloseAction() {
  if (!boostOffered() || !advertisementBtn->interactable() || stageCompletionData_->boostedCoinReward) {
    return Super::HandleOnClickCloseAction();
  }
  PopupManager::Instance()->ShowConfirmMissingOutVideoRewardPopup(
      {this, &Self::WatchBoostVideo}, {this, [this] { Super::HandleOnClickCloseAction(); }});
}

/// The back key is no way out while the close button is none.
bool ResultPanel::HandleBackButton() { return !closeButton->object()->activeSelf(); }

void ResultPanel::ShowNextStage() { InGameMenuControl::Instance()->ShowNextStageInfoPanel(); }

// The sound depends on victory_, so Init has to come first. The pause taken here is given back in
// HideContent.
void ResultPanel::ShowContent() {
  pause_.Take();
  Super::ShowContent();
  sfx->Play(victory_ ? "victory" : "defeat");
}

void ResultPanel::HideContent() {
  pause_.Release();
  Super::HideContent();
}

void ResultPanel::AddListener() {
  advertisementBtn->onClick.Add(this, &Self::WatchBoostVideo);
  nextStageBtn->onClick.Add(this, &Self::ShowNextStage);
  skipTweenBtn->onClick.Add(this, &Self::SkipAnimation);
}

void ResultPanel::RemoveListener() {
  for (Handle<Button> button : {advertisementBtn, nextStageBtn, skipTweenBtn}) button->onClick.RemoveAll(this);
}

}  // namespace tide
