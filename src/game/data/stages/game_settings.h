#pragma once

#include "engine/engine.h"

namespace tide {

class TutorialConfig;

/// The steps of the tutorial.
class GameSettings : public Asset {
  REFLECTED(GameSettings, Asset)

 public:
  List<Ref<TutorialConfig>> tutorials;
};

}  // namespace tide
