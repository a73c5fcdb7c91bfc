#pragma once

#include "game/presentation/audio/play_sfx.h"

namespace tide {

/// The sounds of the stage as a whole: the warning that the camp's food runs low.
class StageSFX : public PlaySFX {
  REFLECTED(StageSFX, PlaySFX)

 protected:
  void OnWake() override;
};

}  // namespace tide
