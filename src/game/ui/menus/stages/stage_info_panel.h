#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class RandomMissionView;
class StageInfoView;
class StageProgressData;

/// Shown before a stage is entered: one stage, or the difficulties of a group, or the random missions. While it
/// holds a stage it fits the squad to that stage, and puts the squad back when it lets go.
class StageInfoPanel : public UIPanel {
  REFLECTED(StageInfoPanel, UIPanel)

 public:
  static constexpr float kSoundVolume = 0.5f;

  Handle<SceneObject> glassBG;
  Handle<StageInfoView> stageInfoView;
  Handle<SceneObject> randomMissionsGO;
  List<Handle<RandomMissionView>> randomMissions;
  List<Ref<StageProgressData>> difficultyStageData;
  bool doubleRewards = false;
  bool newStage = false;
  List<Ref<StageProgressData>> randomStageProgressData;

  const Ref<StageProgressData>& targetStageData() const { return targetStageData_; }
  /// A different stage refits the squad.
  void SetTargetStageData(Ref<StageProgressData> stage);

  void ShowStoryStageInfo(Ref<StageProgressData> stageData, bool isNew);
  /// The variants ordered by difficulty; `selectedIdx` is clamped into the list.
  void ShowEventStageInfo(List<Ref<StageProgressData>> stageProgressDatas, int selectedIdx, bool doubleRewards,
                          bool newStage);
  void ChangeDifficulty(int index);
  void ShowRandomMaps(List<Ref<StageProgressData>> randomStageData);
  void HandleStageSelectedCharacters(const Ref<StageProgressData>& stage);
  void CaptureSelectedCharacterState();

  void ShowContent() override;
  void HideContent() override;

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnClickStart();
  void OnClickRandomStart(int missionIndex);
  void RestoreCapturedState();

  Ref<StageProgressData> targetStageData_;
  /// What the squad was before the held stage fitted it; none while no stage is held.
  std::optional<List<std::string>> selectedCharacters_;
  int limit_ = 4;
  int locked_ = 0;
  std::string capturedFor_;
};

}  // namespace tide
