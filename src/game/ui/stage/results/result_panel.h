#pragma once

#include "engine/tween/tween.h"
#include "game/persistence/game_reward.h"
#include "game/survival/clock/stage_pause.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class ChallageCellContainer;
class GraphicSwitch;
class IconCellContainer;
class LocalizeText;
class PlaySFX;
class ResultChallengeCell;
class StageCompletionData;
class StageConfig;

/// The screen after a victory: counts up the challenges and rewards, offers a video that boosts the coins, and leads
/// on or home. It pauses the stage while it is shown. Times are real seconds.
class ResultPanel : public UIPanel {
  REFLECTED(ResultPanel, UIPanel)

 public:
  Handle<LocalizeText> stageNameText;
  Handle<ChallageCellContainer> challageCellContainer;
  Handle<Button> advertisementBtn;
  Handle<Button> nextStageBtn;
  Handle<Button> skipTweenBtn;
  Handle<IconCellContainer> rewardContent;
  float animationStartDelay = 2;
  float animationStepInterval = 0.2f;
  float challengeGemDuration = 0.5f;
  float challengeStarDuration = 0.5f;
  float challengeTweenInterval = 0.2f;
  float rewardCountDuration = 1;
  float rewardTweenInterval = 0.1f;
  /// How long the ways out stay hidden while the boost is on offer.
  float activateButtonDelay = 3;
  Handle<PlaySFX> sfx;
  Handle<GraphicSwitch> challengeContentSwitch;

  using UIPanel::Init;
  void Init(Ref<StageCompletionData> data);
  void TestPlay();
  /// The reward of the boost video.
  void DidConfirmReward();

  void HideContent() override;
  void ShowContent() override;
  void HandleOnClickCloseAction() override;
  bool HandleBackButton() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void UpdateUI();
  void SetUpButtons(const Ref<StageConfig>& stage);
  void SetUpWayOut(Handle<Button> button, bool available);
  /// The boost button's picture turns between the video and the coins while the offer stands.
  void ShowBoostOffer(bool offered);
  void ListChallenges(const StageConfig& stage);
  /// The indexes of the challenges that were cleared in this play.
  List<int> NewlyClearedChallenges() const;
  Handle<ResultChallengeCell> ChallengeCellAt(int index) const;

  void UpdateUIAnimation(const List<GameReward>& firstTimeRewards, const List<GameReward>& stageRewards);
  void AppendChallenges();
  void AppendRewards(const List<GameReward>& rewards);
  Tween RewardStep(const GameReward& reward);
  /// Keeps what the cells of the first `shown` entries show at the end, and empties the others.
  void FillRewardGrid(int shown);
  void SkipAnimation();

  bool boostOffered() const { return showAdBtn_ && enableAdBtn_; }
  void WatchBoostVideo();
  void ShowNextStage();

  Ref<StageCompletionData> stageCompletionData_;
  bool victory_ = false;
  TweenSequence uiAnimationSequence_;
  bool showAdBtn_ = false;
  bool enableAdBtn_ = false;
  /// One for each used cell of the grid, with the value at which its count ends.
  List<GameReward> allRewardsForUI_;
  /// Held while it is shown.
  StagePause pause_;
};

}  // namespace tide
