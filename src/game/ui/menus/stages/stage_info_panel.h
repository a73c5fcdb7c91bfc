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
  /// Captures the squad unless a stage is held; a different stage first puts the captured squad back.
  void HoldStage(Ref<StageProgressData> stage);

  Ref<StageProgressData> targetStageData_;
  /// The squad before the held stage fitted it. While the saved squad was in use, it is that list itself, so
  /// the player's changes to it survive; only a temporary list is put back from this copy.
  List<std::string> selectedCharacters_;
  bool capturedSavedSquad_ = true;
  int limit_ = 4;
  int locked_ = 0;
};

}  // namespace tide
