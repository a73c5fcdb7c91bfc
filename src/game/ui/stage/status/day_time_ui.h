#pragma once

#include "engine/engine.h"

namespace tide {

class Image;
class LocalizeText;

/// The day's number, and a dial on which a hand goes round once a day.
class DayTimeUI : public Component {
  REFLECTED(DayTimeUI, Component)

 public:
  Handle<LocalizeText> dayLabel;
  /// The hand, and the arc of the daylight hours.
  Handle<Image> timerImage;
  Handle<Image> dayClockImage;

 protected:
  void OnWake() override;

 private:
  void ShowTime();

  int day_ = -1;
};

}  // namespace tide
