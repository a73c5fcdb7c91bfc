#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class ChallageCellContainer;
class MissionCellContainer;
class StageAchievementData;
class StageConfig;
class StageMissionData;
class StageMissionObjectiveData;
class StageProgressData;
struct MissionDataEventArgs;

class MissionPopupInfo : public PopupInfo {
 public:
  MissionPopupInfo() { hideBackButton = false; }

  Ref<StageConfig> stageConfig;
  Ref<StageMissionData> missionData;
  /// May be none.
  Ref<StageProgressData> progressData;
};

/// Lists the running stage's open objectives and its challenges.
class MissionPopup : public UIPopup {
  REFLECTED(MissionPopup, UIPopup)

 public:
  using Objectives = List<Ref<StageMissionObjectiveData>>;

  Handle<MissionCellContainer> missionCellContainer;
  Handle<ChallageCellContainer> challageCellContainer;

  /// The open ones, optional before mandatory; the list shows them the other way round.
  static Objectives SortAndFilterMissionObjectiveData(const Objectives& list);
  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void OnPopupAnimationEnded() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void OnMissionDataUpdated(const MissionDataEventArgs& args);
  void ShowLists(const StageMissionData& missions, List<Ref<StageAchievementData>> earlierClaims);
};

}  // namespace tide
