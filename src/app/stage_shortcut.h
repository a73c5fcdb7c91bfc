#pragma once

#include "engine/engine.h"

namespace tide {

/// Lets the start-up reach the title scene, then goes straight into the stage without stamina, resuming its save
/// point if it has one. Fails, naming the known stages, for an unknown id.
Task<> EnterStageAfterStartUp(std::string stageId);

}  // namespace tide
