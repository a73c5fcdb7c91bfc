#pragma once

#include "engine/engine.h"

namespace tide {

class StageConfig;
class Text;

/// A lock on a button: it works once the player has unlocked its feature, and until then says which stage unlocks it.
class GameFeatureUI : public Component {
  REFLECTED(GameFeatureUI, Component)

 public:
  /// None is always open.
  std::string feature;
  Handle<Text> descText;

  void UpdateUI();
  void ToggleFeatureButton(bool enable);
  /// The first stage, in table order, that unlocks the feature.
  Ref<StageConfig> GetUnlockRequirementStage() const;

 protected:
  void OnFirstFrame() override { UpdateUI(); }
};

}  // namespace tide
