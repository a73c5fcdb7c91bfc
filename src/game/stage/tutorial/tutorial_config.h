#pragma once

#include "game/stage/tutorial/tutorial_action_config.h"
#include "game/stage/tutorial/tutorial_condition_config.h"

namespace tide {

/// One step of the tutorial.
class TutorialConfig : public Record {
  REFLECTED(TutorialConfig, Record)

 public:
  std::string desc() const { return id + "_desc"; }

  std::string id;
  std::string name;
  bool isCheckPoint = false;
  /// The scene that this step or the nearest before it waits for. Worked out as the steps are loaded.
  std::string sceneName;
  /// All must hold.
  List<TutorialConditionConfig> conditions;
  List<TutorialActionConfig> actions;
};

}  // namespace tide
