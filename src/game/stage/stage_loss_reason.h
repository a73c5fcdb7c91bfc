#pragma once

namespace tide {

/// Why a stage was lost, as the defeat screen tells it.
enum class StageLossReason { None, BaseDestroyed, SquadLost, Script };

}  // namespace tide
