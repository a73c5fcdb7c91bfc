#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class DailyMissionCellContainer;
class TimeSpanUpdateText;
class WeeklyMissionCellContainer;

/// Today's missions with their claims, and the week's milestones on a track, with the time to each renewal.
class DailyMissionPopup : public UIPopup {
  REFLECTED(DailyMissionPopup, UIPopup)

 public:
  Handle<DailyMissionCellContainer> dailyMissionCellContainer;
  Handle<WeeklyMissionCellContainer> weeklyMissionCellContainer;
  Handle<TimeSpanUpdateText> weeklyCountDownText;
  Handle<TimeSpanUpdateText> dailyCountDownText;

  void Show() override;
  void Hide() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;

 private:
  void Rebuild();
  void StopCountDowns();
  void OnDailyMissionClicked(int cellIndex, int buttonIndex);
  void OnWeeklyMissionClicked(int cellIndex, int buttonIndex);
};

}  // namespace tide
