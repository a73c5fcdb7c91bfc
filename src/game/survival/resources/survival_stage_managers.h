#pragma once

#include "game/core/singleton.h"

namespace tide {

/// These two may stand in a stage's scene, and have no behaviour.
class SurvivalQuestManager : public Component {
  REFLECTED(SurvivalQuestManager, Component)
};

class SurvivalSpecialEventManager : public Singleton<SurvivalSpecialEventManager> {
  REFLECTED(SurvivalSpecialEventManager, Singleton<SurvivalSpecialEventManager>)
};

}  // namespace tide
