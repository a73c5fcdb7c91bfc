#pragma once

#include "game/core/property_changing_notifier.h"
#include "game/core/quality/game_quantity_level.h"

namespace tide {

class ParticleEffectController;

/// Applies the player's quality level to a stage's scene, once its map is restored and at every change.
class GameQualityLevelListener : public Component {
  REFLECTED(GameQualityLevelListener, Component)

 public:
  void ApplyQualityLevel(GameQuantityLevel level);

 protected:
  void OnWake() override;

 private:
  void OnQualityLevelChanging(const PropertyChangingExtendedEventArgs<int>& args);
  void OnStageLoaded();

  List<Handle<ParticleEffectController>> particleEffectControllers_;
};

}  // namespace tide
