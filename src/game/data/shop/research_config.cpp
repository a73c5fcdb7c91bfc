/*
 * Registers a research node's fields and checks its display expression and its cost rows.
 */
#include "game/data/shop/research_config.h"

#include "game/core/expression.h"

namespace tide {

REFLECT(ResearchConfig) {
  FIELD(page).RefersTo("ResearchConfigPage");
  FIELD(effect).RefersTo("StatusEffectConfig");
  FIELD(maxLevel);
  FIELD(nextResearch).RefersTo("ResearchConfig");
  FIELD(parents);
  FIELD(upgradeCost);
  FIELD(values);
  FIELD(overrideParameterName);
  FIELD(mainIcon).RefersTo("icon");
  FIELD(coloredIcon);
  FIELD(effectIcon).RefersTo("icon");
  FIELD(valueExp);
}

void ResearchConfig::CheckContent(ContentCheck& check) const {
  ExpressionEvaluator::Check(valueExp, check);
  // A node without a cost id needs no cost rows.
  if (upgradeCost.empty()) return;
  // Levels count from 1: "armor" with a `maxLevel` of 3 requires "armor_1", "armor_2" and
  // "armor_3".
  for (int level = 1; level <= maxLevel; ++level)
    check.Require("ResearchCostConfig", fmt::format("{}_{}", upgradeCost, level));
}

}  // namespace tide
