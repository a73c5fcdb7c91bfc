#pragma once

#include "game/meta/daily_reward_manager.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class DailyRewardCell;
class GraphicSwitch;

/// The calendar of the default login rewards, with the day's video bonus. It cannot be closed while a day is being
/// collected.
class DailyRewardPanel : public UIPanel {
  REFLECTED(DailyRewardPanel, UIPanel)

 public:
  List<Handle<DailyRewardCell>> dailyRewardCells;
  Handle<DailyRewardCell> dailyAdRewardCells;
  Handle<Button> dailyAdButton;
  Handle<GraphicSwitch> dailyAdBtnCombo;

  /// `todayRewardIdx` is today's position in the track; with `rewarded`, today's cell is collected before the
  /// callback runs.
  void SetupDailyRewardData(const List<DailyRewardInfo>& dailyRewardInfos, int todayRewardIdx, bool rewarded,
                            Action<> callback);
  void SetupDailyADRewardData(const std::optional<DailyRewardInfo>& dailyAdRewardInfo, bool claimed);
  void PlayClaimADRewardAnimation(Action<> callback);
  /// The back key waits, like the close button, while a day is being collected.
  bool HandleBackButton() override;

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnAdButtonClicked() { SendRespond(UIEventArgs()); }
  void SetClosable(bool closable);
};

/// The calendar of an event's own login rewards.
class EventDailyRewardPanel : public UIPanel {
  REFLECTED(EventDailyRewardPanel, UIPanel)

 public:
  List<Handle<DailyRewardCell>> dailyRewardCells;

  void SetupDailyRewardData(const List<DailyRewardInfo>& dailyRewardInfos, int todayRewardIdx, bool rewarded,
                            Action<> callback);
  bool HandleBackButton() override;
};

}  // namespace tide
