/*
 * Shows the time left until a given moment and rewrites the text every second. The span is
 * measured once against the game clock and then counted down locally, so a return from a pause
 * measures it afresh from the stored end.
 */
#include "game/core/timing/time_span_update_text.h"

#include "engine/ui/text/text.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/localization/localization_manager.h"

namespace tide {

std::string ToShortString(TimeSpan span, std::string_view dayFormat, std::string_view timeFormat) {
  // A span of zero or less gives an empty text.
  return span.ticks > 0 ? span.ToString(span.days() >= 1 ? dayFormat : timeFormat) : "";
}

REFLECT(TimeSpanUpdateText) { FIELD(timeLeftText); }

void TimeSpanUpdateText::StartRefreshTimer(DateTime endTime) {
  NextRefreshTime = endTime;
  timeLeftToRefresh_ = endTime - ToDateTime(DeviceTimeManager::Instance()->deviceTimeUnsync());
  StopAllRoutines();
  StartRoutine(Refresh());
}

void TimeSpanUpdateText::OnApplicationPause(bool paused) {
  if (!paused) StartRefreshTimer(NextRefreshTime);
}

Routine TimeSpanUpdateText::Refresh() {
  const double seconds = timeLeftToRefresh_.totalSeconds();
  // With 90.4 seconds left it waits 0.4 first, so that the later steps fall on whole seconds.
  co_await WaitSeconds(seconds - std::floor(seconds));
  while (true) {
    // The span stops at zero, though the loop runs on until the routine is stopped.
    timeLeftToRefresh_ = std::max(timeLeftToRefresh_ - TimeSpan::FromSeconds(1), TimeSpan());
    timeLeftText->SetText(LocalizationManager::LocalizeTimeSpan(timeLeftToRefresh_));
    co_await WaitSeconds(1);
  }
}

}  // namespace tide
