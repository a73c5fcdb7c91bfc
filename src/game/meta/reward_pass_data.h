#pragma once

#include "engine/engine.h"

namespace tide {

class RewardPassConfig;

/// One active reward pass.
struct RewardPassData {
  REFLECTED_STRUCT(RewardPassData)

  Ref<RewardPassConfig> passConfig() const;

  std::string id;
  /// Device time of the activation.
  double startTime = 0;
};

}  // namespace tide
