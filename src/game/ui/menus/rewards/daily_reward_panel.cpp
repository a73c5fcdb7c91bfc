/*
 * Fills two login reward calendars and, when a day has just been earned, plays the collecting
 * animation of today's cell before running the caller's callback. Both panels fill their cells
 * through FillCalendar. The close button's interactable flag doubles as the sign that a collection
 * is running: starting the animation clears it, finishing sets it again, and the back key handler
 * reads it. The first panel also drives a bonus cell, whose button is held back during either
 * animation.
 */
#include "game/ui/menus/rewards/daily_reward_panel.h"

#include "engine/ui/controls/button.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/menus/rewards/daily_reward_cell.h"

namespace tide {
namespace {

/// Fills the day cells; a cell beyond the list is hidden. Answers today's cell, or none.
Handle<DailyRewardCell> FillCalendar(const List<Handle<DailyRewardCell>>& cells, const List<DailyRewardInfo>& days,
                                     int todayRewardIdx) {
  for (int i = 0; i < cells.count(); i++) {
    cells[i]->object()->SetActive(days.HasIndex(i));
    if (!days.HasIndex(i)) continue;
    // With todayRewardIdx 2, cells 0 to 2 get the first flag and cell 2 alone gets the second. An
    // index of -1 sets neither flag on any cell.
    cells[i]->Set(days[i].icon, days[i].value, i <= todayRewardIdx, i == todayRewardIdx, days[i].day);
  }
  const Handle<DailyRewardCell> today = cells.ElementAtSafe(todayRewardIdx);
  // Today needs both a cell and a day: a cell without a day was hidden above and could not show
  // the collecting.
  return today && days.HasIndex(todayRewardIdx) ? today : nullptr;
}

void SetInteractable(const Handle<Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

/// While the close button is held back, so is the back key: it is taken and does nothing.
bool Collecting(const Handle<Button>& closeButton) { return closeButton && !closeButton->interactable(); }

}  // namespace

REFLECT(DailyRewardPanel) {
  FIELD(dailyRewardCells);
  FIELD(dailyAdRewardCells);
  FIELD(dailyAdButton);
  FIELD(dailyAdBtnCombo);
}

REFLECT(EventDailyRewardPanel) { FIELD(dailyRewardCells); }

void DailyRewardPanel::OnWake() {
  Super::OnWake();
  if (dailyAdButton) dailyAdButton->onClick.Add(this, &Self::OnAdButtonClicked);
}

void DailyRewardPanel::OnTeardown() {
  if (dailyAdButton) dailyAdButton->onClick.RemoveAll(this);
  Super::OnTeardown();
}

bool DailyRewardPanel::HandleBackButton() { return Collecting(closeButton); }

void DailyRewardPanel::SetClosable(bool closable) {
  SetInteractable(closeButton, closable);
  SetInteractable(bgCloseButton, closable);
}

void DailyRewardPanel::SetupDailyRewardData(const List<DailyRewardInfo>& dailyRewardInfos, int todayRewardIdx,
                                            bool rewarded, Action<> callback) {
  const Handle<DailyRewardCell> today = FillCalendar(dailyRewardCells, dailyRewardInfos, todayRewardIdx);
  // The cells are filled even when there is nothing to collect, so the calendar can be refreshed
  // without an animation.
  if (!rewarded || !callback) return;
  // Without today's cell there is nothing to show collecting.
  if (!today) {
    callback.SafeInvoke();
    return;
  }
  // Remembered because a claimed bonus already has its button disabled and must come back
  // disabled. The value is written back when the animation ends, so SetupDailyADRewardData belongs
  // before this call, not during the animation.
  const bool adInteractable = dailyAdButton && dailyAdButton->interactable();
  SetInteractable(dailyAdButton, false);
  SetClosable(false);
  Log::Info("Disable daily ui");
  today->PlayRewardAnimation({this, [this, adInteractable, callback] {
                                SetInteractable(dailyAdButton, adInteractable);
                                if (dailyAdBtnCombo) dailyAdBtnCombo->Switch(adInteractable);
                                // The panel is closable again before the callback runs, so
                                // whatever the callback changes on it is not overwritten here.
                                SetClosable(true);
                                callback.SafeInvoke();
                              }});
}

void DailyRewardPanel::SetupDailyADRewardData(const std::optional<DailyRewardInfo>& dailyAdRewardInfo, bool claimed) {
  SetInteractable(dailyAdButton, !claimed);
  if (dailyAdBtnCombo) dailyAdBtnCombo->Switch(!claimed);
  if (dailyAdRewardInfo && dailyAdRewardCells) {
    // The bonus reuses the calendar's flags: `claimed` stands where a day up to today is marked,
    // `!claimed` where today is, and -1 replaces the day number.
    dailyAdRewardCells->Set(dailyAdRewardInfo->icon, dailyAdRewardInfo->value, claimed, !claimed, -1);
  }
}

void DailyRewardPanel::PlayClaimADRewardAnimation(Action<> callback) {
  // The button and its switch take their claimed state at once and `done` does not restore them,
  // so the bonus cannot be clicked again while it animates.
  SetInteractable(dailyAdButton, false);
  if (dailyAdBtnCombo) dailyAdBtnCombo->Switch(false);
  SetInteractable(closeButton, false);
  const Action<> done{this, [this, callback] {
                        SetInteractable(closeButton, true);
                        callback.SafeInvoke();
                      }};
  if (!dailyAdRewardCells) {
    // Going through `done` here too releases the close button and still tells the caller.
    done.SafeInvoke();
    return;
  }
  dailyAdRewardCells->PlayRewardAnimation(done);
}

bool EventDailyRewardPanel::HandleBackButton() { return Collecting(closeButton); }

void EventDailyRewardPanel::SetupDailyRewardData(const List<DailyRewardInfo>& dailyRewardInfos, int todayRewardIdx,
                                                 bool rewarded, Action<> callback) {
  const Handle<DailyRewardCell> today = FillCalendar(dailyRewardCells, dailyRewardInfos, todayRewardIdx);
  if (!rewarded || !callback) return;
  if (!today) {
    callback.SafeInvoke();
    return;
  }
  // This panel has no bonus button, so the close button is all there is to hold back.
  SetInteractable(closeButton, false);
  today->PlayRewardAnimation({this, [this, callback] {
                                SetInteractable(closeButton, true);
                                callback.SafeInvoke();
                              }});
}

}  // namespace tide
