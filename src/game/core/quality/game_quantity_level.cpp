/*
 * Maps a quality level to one of three constant presets. They have static storage, so the returned
 * reference stays valid for the whole run. Fields that a preset does not name keep the defaults of
 * the struct.
 */
#include "game/core/quality/game_quantity_level.h"

namespace tide {

const GameQuantityLevelAttribute& GetAttribute(GameQuantityLevel level) {
  static constexpr GameQuantityLevelAttribute kLow{.fixedDeltaTime = 0.04f,
                                                   .enableFogBlur = false,
                                                   .enablePostProcess = false,
                                                   .targetFPS = 30,
                                                   .DPIFactor = 0.5f,
                                                   .desiredFps = 0,
                                                   .memoryRequirement = 0};
  // Post-processing is not named here and so stays on, unlike at Low.
  static constexpr GameQuantityLevelAttribute kMedium{.fixedDeltaTime = 0.02f,
                                                      .enableFogBlur = false,
                                                      .targetFPS = 30,
                                                      .DPIFactor = 0.75f,
                                                      .desiredFps = 25,
                                                      .memoryRequirement = 1500};
  // The defaults supply the rest: post-processing on, a target of 60 frames and full DPI.
  static constexpr GameQuantityLevelAttribute kHigh{
      .fixedDeltaTime = 0.02f, .enableFogBlur = false, .desiredFps = 25, .memoryRequirement = 5500};
  // Numbers outside the enum still get a preset: those below Low get the one of Low, those above
  // High the one of High.
  return level <= GameQuantityLevel::Low ? kLow : level == GameQuantityLevel::Medium ? kMedium : kHigh;
}

}  // namespace tide
