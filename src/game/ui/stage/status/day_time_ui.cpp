/*
 * Draws the clock dial and day number from SurvivalTimeManager. OnWake lays out the daylight arc
 * once, then ShowTime runs on each GameTimeTicked, turning the hand and touching the label only
 * when the day differs.
 */
#include "game/ui/stage/status/day_time_ui.h"

#include "engine/ui/graphics/image.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

namespace {

// Negative z turns clockwise, so a quarter of minutesPerDay gives -90 degrees.
void TurnTo(Handle<Image> image, float minute) {
  image->object()->SetLocalEulerAngles({0, 0, -minute * 360 / SurvivalTimeManager::minutesPerDay});
}

}  // namespace

REFLECT(DayTimeUI) {
  FIELD(dayLabel);
  FIELD(timerImage);
  FIELD(dayClockImage);
}

void DayTimeUI::OnWake() {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  const DayTimeMode& daylight = *clock->DayMode();
  TurnTo(dayClockImage, daylight.startTime);
  dayClockImage->SetFillAmount((daylight.endTime - daylight.startTime) / SurvivalTimeManager::minutesPerDay);
  clock->GameTimeTicked.Add(this, &Self::ShowTime);
  ShowTime();
}

void DayTimeUI::ShowTime() {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  TurnTo(timerImage, clock->DayTime());
  // exchange stores the new day before the comparison; day_ starts at -1, so day 1 is written on
  // the first call.
  if (std::exchange(day_, clock->Day()) != clock->Day()) dayLabel->SetParameters({day_});
}

}  // namespace tide
