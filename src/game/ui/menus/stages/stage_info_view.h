/*
 * Declares the component that displays a stage and reports clicks, without keeping the stage
 * itself. Its owner calls SetupStageInfo, then SetDoubleRewards where it applies, then Show. The
 * start event carries no stage, so the owner has to remember which one is on display.
 */
#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
struct GameReward;
class IconCellContainer;
class Image;
class OptionCellContainer;
class SceneObjectSwitch;
class SpriteSwitch;
class StageProgressData;
class Text;

/// What the stage info panel shows of one stage: title, picture, texts, achievements, cost, rewards and the
/// difficulty list.
class StageInfoView : public Component {
  REFLECTED(StageInfoView, Component)

 public:
  static constexpr float kSoundVolume = 0.5f;

  Event<> onClickStart;
  // Carries the index of the clicked difficulty cell.
  Event<int> onClickDifficulty;

  Handle<Text> titleText;
  Handle<Image> stageThumbImage;
  Handle<Text> descText;
  Handle<Text> missionText;
  Handle<SceneObject> achievementGO;
  List<Handle<SpriteSwitch>> achievementStars;
  List<Handle<Text>> achievementTexts;
  /// 0 the token of an unlock, 1 the energy of a play.
  Handle<SpriteSwitch> enIcon;
  Handle<Text> enText;
  Handle<Text> startButtonText;
  Handle<Button> startButton;
  Handle<IconCellContainer> firstTimeRewardCellContainer;
  Handle<IconCellContainer> rewardCellContainer;
  Handle<SceneObject> doubleRewardsGO;
  Handle<SceneObject> newFlagGO;
  // Switched with true for an unlocked stage and false for a locked one.
  Handle<SceneObjectSwitch> lockSwitch;
  Handle<OptionCellContainer> difficultyCellContainer;

  // Shows or hides the difficulty cells but does not rebuild their options.
  void SetupStageInfo(const StageProgressData& stage, bool showDifficultyCells);
  // Does nothing for an empty list; otherwise selectedIdx is clamped into it.
  void SetupStageInfo(const List<Ref<StageProgressData>>& difficultyStageData, int selectedIdx);
  static void SetRewards(const std::optional<List<GameReward>>& stageReward, IconCellContainer& iconCellContainer,
                         bool disable);
  void SetDoubleRewards(bool isDouble);
  void SetNewStage(bool isNew);
  void Show();
  void Hide();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnDifficultyClicked(int cellIndex, int buttonIndex);
  void OnStartClicked() { onClickStart.SafeInvoke(); }
};

}  // namespace tide
