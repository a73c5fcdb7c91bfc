#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Decides what the device's back key does: it leaves the innermost thing that is open, or offers to quit.
class BackButtonHandler : public Singleton<BackButtonHandler> {
  REFLECTED(BackButtonHandler, Singleton<BackButtonHandler>)

 public:
  void HandleBackButton();
};

}  // namespace tide
