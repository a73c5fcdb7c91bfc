#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(FloatVarType, constant, variable, randomInt, randomFloat, special, none);
ENUM(FloatVarRefType, GatherCount, CraftCount, KillCount, FoodProducedCount, DeathCount, StageDifficulty);

/// A number in a trigger that is given, drawn, or taken from the stage.
struct FloatVar {
  REFLECTED_STRUCT(FloatVar)

  /// Reads or draws anew each time.
  float Evaluate() const;

  FloatVarType type = FloatVarType::constant;
  float value = 0;
  int varIndex = 0;
  /// Both included.
  float randMin = 0;
  float randMax = 0;
  FloatVarRefType varRefType = FloatVarRefType::GatherCount;
  /// The item or entity row that a `special` figure counts.
  std::string varRefId;
};

}  // namespace tide
