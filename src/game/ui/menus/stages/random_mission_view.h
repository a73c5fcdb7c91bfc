#pragma once

#include "game/persistence/game_reward.h"

namespace tide {

class Button;
class IconCellContainer;
class StageConfig;
class Text;

/// A row of the random-mission list: one extra stage with its rewards and its own start button.
class RandomMissionView : public Component {
  REFLECTED(RandomMissionView, Component)

 public:
  Event<int> onClickStart;
  int missionIndex = -1;
  Handle<Text> missionTitleText;
  Handle<Text> missionDescText;
  Handle<Text> playCostText;
  Handle<IconCellContainer> rewardCellContainer;
  Handle<Button> startButton;
  List<GameReward> stageReward;

  void UpdateUI(const StageConfig& config);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnStartClicked() { onClickStart.SafeInvoke(missionIndex); }
};

}  // namespace tide
