#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(TutorialConditionType, None, Scene, Popup, Switch, MainMenuMode, StageEnd, Panel, UIEvent);

/// The base of the parameters of tutorial conditions and actions.
class TutorialParams : public Record {
  REFLECTED(TutorialParams, Record)
};

class TutorialConditionParams : public TutorialParams {
  REFLECTED(TutorialConditionParams, TutorialParams)
};

class TutorialConditionSceneParams : public TutorialConditionParams {
  REFLECTED(TutorialConditionSceneParams, TutorialConditionParams)

 public:
  std::string sceneName;
};

/// Something that must hold before a tutorial step runs.
struct TutorialConditionConfig {
  REFLECTED_STRUCT(TutorialConditionConfig)

  /// None without parameters of that class.
  template <class T>
  Ref<T> GetParameters() const {
    return parameters.As<T>();
  }

  TutorialConditionType conditionType = TutorialConditionType::None;
  Ref<TutorialConditionParams> parameters;
};

}  // namespace tide
