/*
 * Keeps the open objectives and a countdown up to date by listening to two managers. OnWake
 * subscribes and then fills the list once from the current mission data; later mission updates
 * rebuild it, and each game time tick redraws the countdown from timer 0.
 */
#include "game/ui/stage/missions/mission_msg_text.h"

#include "engine/ui/text/text.h"
#include "game/data/localization/localization_manager.h"
#include "game/stage/countdown_timer_data.h"
#include "game/stage/countdown_timer_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_mission_data.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/stage/missions/mission_cells.h"

namespace tide {

REFLECT(MissionMsgText) {
  FIELD(countdownTimerGO);
  FIELD(countdownTimerText);
  FIELD(missionCellContainer);
}

void MissionMsgText::OnWake() {
  SurvivalTimeManager::Instance()->GameTimeTicked.Add(this, &Self::ShowCountdown);
  StageDataManager::Instance()->MissionDataUpdated.Add(this, &Self::OnMissionDataUpdated);
  ShowObjectives(*StageDataManager::Instance()->MissionData());
}

void MissionMsgText::OnTeardown() {
  // The managers may be gone before this component, so each is asked for only while it exists.
  if (SurvivalTimeManager::Exists()) SurvivalTimeManager::Instance()->GameTimeTicked.RemoveAll(this);
  if (StageDataManager::Exists()) StageDataManager::Instance()->MissionDataUpdated.RemoveAll(this);
}

void MissionMsgText::OnMissionDataUpdated(const MissionDataEventArgs& args) { ShowObjectives(*args.missionData); }

void MissionMsgText::ShowObjectives(const StageMissionData& missions) {
  MissionCellContainer& list = *missionCellContainer;
  list.StageMissionObjectiveDatas =
      missions.missionObjectives.Values().Where([](const auto& objective) { return !objective->cleared; });
  list.ReloadCell();
  // Counted after the new list is set, so the list hides once the last objective is cleared.
  list.object()->SetActive(list.GetNumberOfCell() > 0);
}

void MissionMsgText::ShowCountdown() {
  const Ref<CountdownTimerData> timer = CountdownTimerManager::Instance()->GetTimerData(0);
  if (!timer || timer->remainingTime() <= 0) {
    countdownTimerText->SetText("");
    return countdownTimerGO->SetActive(false);
  }
  // The translated desc becomes part of the format string, so braces in it are read as
  // placeholders and can make Format throw; the label then keeps its previous text and visibility.
  const std::string format = (timer->desc.empty() ? "" : LocalizationManager::Localize(timer->desc)) + "{0:0}:{1:00}";
  const int seconds = ToInt(timer->remainingTime());
  try {
    // 125 seconds give 2 and 5, shown as 2:05.
    countdownTimerText->SetText(Format(format, seconds / 60, seconds % 60));
    countdownTimerGO->SetActive(true);
  } catch (const std::exception&) {
    Log::Error("Format exception: {}", format);
  }
}

}  // namespace tide
