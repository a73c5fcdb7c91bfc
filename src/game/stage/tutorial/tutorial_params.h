#pragma once

#include "engine/engine.h"

namespace tide {

/// The base of the parameters of tutorial conditions and actions.
class TutorialParams : public Record {
  REFLECTED(TutorialParams, Record)
};

class TutorialConditionParams : public TutorialParams {
  REFLECTED(TutorialConditionParams, TutorialParams)
};

class TutorialActionParams : public TutorialParams {
  REFLECTED(TutorialActionParams, TutorialParams)
};

}  // namespace tide
