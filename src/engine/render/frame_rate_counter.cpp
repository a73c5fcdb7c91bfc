/*
 * Divides frames by the unscaled seconds they took, and starts over once the interval is full: 30
 * frames in 0.5 seconds give 60.
 */
#include "engine/render/frame_rate_counter.h"

namespace tide {

REFLECT(FrameRateCounter) { FIELD(interval); }

void FrameRateCounter::OnFrame() {
  ++frames_;
  elapsed_ += Time::unscaledDelta();
  const bool complete = elapsed_ >= interval;
  if ((complete || !measured_) && elapsed_ > 0) lastValue_ = RoundToInt(frames_ / elapsed_);
  if (!complete) return;
  measured_ = true;
  frames_ = 0;
  elapsed_ = 0;
}

}  // namespace tide
