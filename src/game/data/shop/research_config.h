#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

ENUM(ResearchConfigPage, weapon, building, utility);

/// A node of the research tree.
class ResearchConfig : public StaticGameConfig {
  REFLECTED(ResearchConfig, StaticGameConfig)

 public:
  void CheckContent(ContentCheck& check) const override;

  std::string page;
  /// Applied to every stage once researched.
  std::string effect;
  int maxLevel = 0;
  List<std::string> nextResearch;
  /// Filled in by the packer from the `nextResearch` of the other rows.
  List<Ref<ResearchConfig>> parents;
  /// With "_" and a level, the id of a `ResearchCostConfig`.
  std::string upgradeCost;
  /// By level: what the effect's parameter `overrideParameterName` is set to.
  List<float> values;
  std::string overrideParameterName;
  std::string mainIcon;
  bool coloredIcon = false;
  std::string effectIcon;
  /// An expression in "x" that turns a value into the number on display.
  std::string valueExp;
};

}  // namespace tide
