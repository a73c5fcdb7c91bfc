/*
 * Fills the popup's two lists, open objectives and achievements, from the stage's mission data.
 * HandlePopupInfo does it on opening and OnMissionDataUpdated again on each update while the
 * listener is attached; both go through ShowLists, which sets the data first and then reloads the
 * cells.
 */
#include "game/ui/stage/mission_popup.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/stage_progress_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_mission_data.h"
#include "game/ui/stage/missions/challenge_cells.h"
#include "game/ui/stage/missions/mission_cells.h"

namespace tide {

REFLECT(MissionPopup) {
  FIELD(missionCellContainer);
  FIELD(challageCellContainer);
}

MissionPopup::Objectives MissionPopup::SortAndFilterMissionObjectiveData(const Objectives& list) {
  Objectives open = list.Where([](const auto& objective) { return !objective->cleared; });
  // The key is false for optional objectives, so in ascending order they come ahead of the
  // required ones.
  open.SortBy([](const auto& objective) { return !objective->optional; });
  return open;
}

void MissionPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<MissionPopupInfo> missions = info.As<MissionPopupInfo>();
  // Info of another kind leaves both lists as they are.
  if (!missions) return;
  // The objectives are keyed by id in the map; the key is written into each one because ShowLists
  // passes on only the values.
  for (const auto& [id, objective] : missions->missionData->missionObjectives) objective->id = id;
  challageCellContainer->StageAchievementSettings = missions->stageConfig->GetAchievements();
  ShowLists(*missions->missionData, missions->progressData ? missions->progressData->StageAchievementData()
                                                           : List<Ref<StageAchievementData>>());
}

void MissionPopup::OnMissionDataUpdated(const MissionDataEventArgs& args) { ShowLists(*args.missionData, {}); }

void MissionPopup::ShowLists(const StageMissionData& missions, List<Ref<StageAchievementData>> earlierClaims) {
  missionCellContainer->StageMissionObjectiveDatas =
      SortAndFilterMissionObjectiveData(missions.missionObjectives.Values());
  challageCellContainer->StageAchievementDatas = std::move(earlierClaims);
  // Earlier claims stay in front, and the achievements of the current mission data follow them.
  challageCellContainer->StageAchievementDatas.AddRange(missions.achievements.Values());
  missionCellContainer->ReloadCell();
  challageCellContainer->ReloadCell();
}

void MissionPopup::OnPopupAnimationEnded() {
  Super::OnPopupAnimationEnded();
  missionCellContainer->GetComponent<ScrollView>()->SetNormalizedPosition({0, 1});
}

void MissionPopup::AddListener() {
  Super::AddListener();
  StageDataManager::Instance()->MissionDataUpdated.Add(this, &Self::OnMissionDataUpdated);
}

void MissionPopup::RemoveListener() {
  // The manager may already be gone when the popup is torn down.
  if (StageDataManager::Exists()) StageDataManager::Instance()->MissionDataUpdated.RemoveAll(this);
  Super::RemoveListener();
}

}  // namespace tide
