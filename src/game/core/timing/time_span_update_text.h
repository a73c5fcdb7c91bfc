#pragma once

#include "engine/engine.h"

namespace tide {

class Text;

/// From one day up in `dayFormat`, below that in `timeFormat`; empty unless the span is positive.
std::string ToShortString(TimeSpan span, std::string_view dayFormat, std::string_view timeFormat);

/// Counts down to a moment on the game clock, once a second.
class TimeSpanUpdateText : public Component {
  REFLECTED(TimeSpanUpdateText, Component)

 public:
  Handle<Text> timeLeftText;
  DateTime NextRefreshTime;

  void StartRefreshTimer(DateTime endTime);
  void Stop() { StopAllRoutines(); }

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  Routine Refresh();

  TimeSpan timeLeftToRefresh_;
};

}  // namespace tide
