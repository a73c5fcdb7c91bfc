#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Every stage's scene holds one of each among its managers; neither has any behaviour of its own.
class SurvivalQuestManager : public Component {
  REFLECTED(SurvivalQuestManager, Component)
};

class SurvivalSpecialEventManager : public Singleton<SurvivalSpecialEventManager> {
  REFLECTED(SurvivalSpecialEventManager, Singleton<SurvivalSpecialEventManager>)
};

}  // namespace tide
