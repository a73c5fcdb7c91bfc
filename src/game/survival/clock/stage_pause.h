#pragma once

#include "engine/engine.h"

namespace tide {

class SurvivalTimeManager;

/// One hold on the stage's clock, given back when it is released or ends. Taking it again while it is held, or
/// releasing it twice, counts once; a pause taken from a clock that has since ended gives nothing back to the next
/// stage's clock. Without a stage clock there is nothing to hold.
class StagePause {
 public:
  StagePause();
  StagePause(StagePause&& other) noexcept;
  StagePause& operator=(StagePause&& other) noexcept;
  ~StagePause();

  void Take();
  void Release();
  /// Takes or releases it.
  void Hold(bool hold) { hold ? Take() : Release(); }
  bool held() const;

 private:
  Handle<SurvivalTimeManager> clock_;
};

}  // namespace tide
