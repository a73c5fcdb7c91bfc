#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// The skills of a hero at one level of awakening.
class AwakenEffectConfig : public StaticGameConfig {
  REFLECTED(AwakenEffectConfig, StaticGameConfig)

 public:
  std::string activeSkillId;
  List<std::string> passiveSkillIds;
};

}  // namespace tide
