#pragma once

#include "engine/tween/tween.h"
#include "game/ui/stage/hud/facility_hud.h"
#include "game/ui/stage/hud/facility_hud_control.h"

namespace tide {

class Image;
class SurvivalCookingFacility;
struct CookFinishEventArgs;

/// The cooking facility's display. A finished dish rises from it and hands over to the food counter's animation.
class CookingFacilityHUD : public FacilityHUD {
  REFLECTED(CookingFacilityHUD, FacilityHUD)

 public:
  Handle<Image> recipeImage;
  float productAppearDuration = 1;

  bool ShouldUpdatePosition() const override;
  void PlayProductionCompletedAnimation(const Ref<Sprite>& icon, int foodValue);
  /// With the dish that shows, for 100 food.
  void PlayProductionCompletedAnimation();

 private:
  Tween animation_;
};

/// The cook button, and the progress of the dish or of the upgrade.
class CookingFacilityHudControl : public FacilityHudControl {
  REFLECTED(CookingFacilityHudControl, FacilityHudControl)

 public:
  Ref<Sprite> cookIcon;

  void ShowFicilityPopup() override;
  void HandleHideFacilityPopup() override;
  /// Opens the facility's popup on its upgrade.
  void OpenUpgradeMenu();

 protected:
  void OnTeardown() override;
  void InitFacilityHUDAction() override;

 private:
  /// The finished dishes.
  void ListenToFacility(bool listen);
  void OnProgressStart();
  void OnCookFinished(SurvivalCookingFacility& sender, const CookFinishEventArgs& args);

  Handle<CookingFacilityHUD> cookingFacilityHUD_;
  Handle<SurvivalCookingFacility> cookingFacility_;
};

}  // namespace tide
