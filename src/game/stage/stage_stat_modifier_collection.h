#pragma once

#include "game/world/stats/stat_modifier.h"

namespace tide {

/// The stage-wide stats that status effects buff. Not saved: the restored effects rebuild them.
struct StageStatModifierCollection {
  StatModifierFloat craftingSpeedMultiplier{1};
  StatModifierFloat cookingSpeedMultiplier{1};
  StatModifierFloat cookingFoodQuantityMultiplier{1};
  StatModifierFloat constructionTimeMulitplier{0};
  /// Takes buffs, but no formula reads it.
  StatModifierFloat upgradeTimeMulitplier{0};
  StatModifierFloat lootBoxRewardMultiplier{1};
  StatModifierFloat resourceBoxRewardMultiplier{1};
  StatModifierFloat stageRewardMultiplier{1};
};

}  // namespace tide
