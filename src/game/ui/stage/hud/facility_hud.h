#pragma once

#include "game/ui/stage/hud/entity_hud.h"

namespace tide {

class Image;

/// A facility's display: a ring with a fan of buttons, of which one may show progress even while the fan is closed.
class FacilityHUD : public EntityHUD {
  REFLECTED(FacilityHUD, EntityHUD)

 public:
  Handle<Image> selectCircleImage;
  /// One for each action.
  List<Vec2> actionButtonPoints;

  bool ShouldUpdatePosition() const override { return Super::ShouldUpdatePosition() || showingProgress_ != -1; }
  Handle<HUDAction> AddAction(const Ref<Sprite>& icon, const Action<>& onTrigger, int posIdx) override;
  void ShowAntions(bool show) override;
  void StartProgress(int actionIndex);
  void UpdateProgress(float progress);
  void EndProgress();

 private:
  Handle<HUDAction> ProgressAction() const;

  int showingProgress_ = -1;
};

}  // namespace tide
