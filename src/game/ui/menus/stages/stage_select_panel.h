#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class StageCellContainer;
class StageProgressData;
class Text;

/// The story map: the stages of one season as a row of cells joined by a path, with arrows to the seasons before
/// and after. A tap reports the stage; holding enough tokens for the newest locked stage plays its unlocking.
class StageSelectPanel : public UIPanel {
  REFLECTED(StageSelectPanel, UIPanel)

 public:
  using StageDataDict = Map<std::string, List<Ref<StageProgressData>>>;

  Handle<Text> seasonTitleText;
  Handle<Button> nextStageButton;
  Handle<Button> prevStageButton;
  Handle<StageCellContainer> stageCellContainer;
  Handle<SceneObject> touchBlockGO;
  bool shouldPlayUnlockLastAnimation = false;
  std::string currentSelectedSeason;

  /// `lastStage` is the newest revealed stage of `lastSeason`, or none; `showRandom` is not used.
  void UpdateUI(const std::string& lastSeason, Ref<StageProgressData> lastStage, StageDataDict stageDataDict,
                bool showRandom, int token);
  void ChangeSeason(const std::string& season);
  void NextSeason();
  void PrevSeason();
  void DiselectCurrent();
  void ShowContent() override;
  bool HandleBackButton() override;

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void ShowSeasonTitle(const std::string& season, const StageDataDict& dict);
  void StepSeason(int step);
  void OnStageCellSelected(const Ref<StageProgressData>& stage);
  void ReleaseTouchBlock();
};

}  // namespace tide
