#pragma once

#include "engine/engine.h"

namespace tide {

/// The graphics quality.
ENUM(GameQuantityLevel, Low, Medium, High);

/// What a quality level stands for.
struct GameQuantityLevelAttribute {
  float fixedDeltaTime = 0;
  bool enableFogBlur = true;
  bool enablePostProcess = true;
  int targetFPS = 60;
  float DPIFactor = 1;
  /// The measured frame rate that keeps the level.
  float desiredFps = 30;
  /// In megabytes.
  float memoryRequirement = 4096;
  float graphicMemoryRequirement = 1024;
  bool preloadEntity = false;
  int ensureEnemyPoolSize = 0;
};

const GameQuantityLevelAttribute& GetAttribute(GameQuantityLevel level);

}  // namespace tide
