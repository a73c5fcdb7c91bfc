/*
 * Keeps the alert icon in step with the daily missions by checking them on waking and again at
 * each status change. The subscription lasts until teardown rather than until the object is
 * hidden, so a hidden icon can show itself again.
 */
#include "game/ui/menus/widgets/daily_mission_alert_icon.h"

#include "game/meta/daily_mission_manager.h"

namespace tide {

REFLECT(DailyMissionAlertIcon) {}

void DailyMissionAlertIcon::OnWake() {
  DailyMissionManager::Instance()->DailyMissionStatusChanged.Add(
      this, [this](DailyMissionManager&, const DailyMissionManager::DailyMissionStatusChangedEventArgs&) {
        CheckDailyMissions();
      });
  CheckDailyMissions();
}

void DailyMissionAlertIcon::OnTeardown() {
  // Asks whether the manager still exists, as it may be gone first at shutdown.
  if (DailyMissionManager::Exists()) DailyMissionManager::Instance()->DailyMissionStatusChanged.RemoveAll(this);
}

void DailyMissionAlertIcon::CheckDailyMissions() {
  object()->SetActive(DailyMissionManager::Instance()->dailyMissions().Any(
      [](const Ref<DailyMissionData>& mission) { return mission->missionStatus == MissionStatus::MissionCompleted; }));
}

}  // namespace tide
