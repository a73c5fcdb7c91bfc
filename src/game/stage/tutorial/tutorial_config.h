#pragma once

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
  /// All must hold.
  List<TutorialConditionConfig> conditions;
};

}  // namespace tide
