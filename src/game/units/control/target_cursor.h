#pragma once

#include "game/core/routine_helpers.h"

namespace tide {

class SpriteRenderer;

/// The pooled marker that shows for a moment where a position was chosen.
class TargetCursor : public Component {
  REFLECTED(TargetCursor, Component)

 public:
  void SetCursorPosition(Vec3 position);
  void HideCursorDelayed() { hideCursorDelayed_->StartRoutine(); }
  /// Returns it to its pool.
  void HideCursor();

  /// In real seconds.
  float visibleDuration = 1;
  float fadeDuration = 1;

 protected:
  void OnWake() override;

 private:
  Routine FadeAway();

  Handle<SpriteRenderer> image_;
  Ref<RoutineWrapper> hideCursorDelayed_;
};

}  // namespace tide
