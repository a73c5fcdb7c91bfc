/*
 * Plays a finished dish rising over its facility and drives the cook button with its progress. The
 * control adds the button, finds the facility and listens to it. When a dish is finished, its icon
 * and food value go to the display, which runs one tween sequence and then has the GameInfoPanel
 * fly the food on from the image. The base initialisation must come first, because it sets the
 * `facilityHUD_` that the rest uses.
 */
#include "game/ui/stage/hud/cooking_facility_hud.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/survival/cooking_config.h"
#include "game/survival/facilities/survival_cooking_facility.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/world/entity/entity.h"

namespace tide {

constexpr int kReplayFoodValue = 100;
constexpr float kDishStartY = 50;
constexpr float kDishEndY = 150;
constexpr float kDishPause = 0.2f;

REFLECT(CookingFacilityHUD) {
  FIELD(recipeImage);
  FIELD(productAppearDuration);
}

// Keeps the display over its entity while the dish is even faintly visible, though the buttons and
// hit points may be hidden.
bool CookingFacilityHUD::ShouldUpdatePosition() const {
  return (recipeImage && recipeImage->color().a > 0) || Super::ShouldUpdatePosition();
}

void CookingFacilityHUD::PlayProductionCompletedAnimation() {
  if (recipeImage) PlayProductionCompletedAnimation(recipeImage->sprite(), kReplayFoodValue);
}

void CookingFacilityHUD::PlayProductionCompletedAnimation(const Ref<Sprite>& icon, int foodValue) {
  if (!recipeImage) return;
  const float duration = productAppearDuration;
  recipeImage->SetSprite(icon);
  recipeImage->SetColor(Color(1, 1, 1, 0));
  const Handle<RectTransform> rect = recipeImage->GetComponent<RectTransform>();
  rect->SetAnchoredPosition({0, kDishStartY});
  // Stops a sequence left from an earlier dish, so that two never drive the same image's alpha and
  // height.
  animation_.Kill();
  const Handle<GameInfoPanel> infoPanel =
      UIPanelManager::Exists() ? UIPanelManager::Instance()->GetPanel<GameInfoPanel>() : nullptr;
  // The dish fades for as long as the panel's food takes to appear. Without a panel the fade takes
  // no time.
  const float fadeOut = infoPanel ? infoPanel->foodAppearTotalDuration : 0;
  const Handle<Image> image = recipeImage;
  // With a duration of 1 the dish is opaque after 0.5 s and has risen from 50 to 150 after 1 s.
  // The callback follows the pause, at 1.2 s, and a fade of 0.4 s ends at 1.6 s.
  animation_ = Tweens::Sequence()
                   .Append(Tweens::Fade(Handle<Graphic>(image), 1, duration * 0.5f))
                   .Join(Tweens::AnchoredMoveAxis(rect, 1, kDishEndY, duration))
                   .AppendInterval(kDishPause)
                   .AppendCallback({this,
                                    [this, foodValue] {
                                      // Everything is looked up again here, since the panel or the
                                      // image may have gone while the dish was rising.
                                      if (!UIPanelManager::Exists()) return;
                                      const auto panel = UIPanelManager::Instance()->GetPanel<GameInfoPanel>();
                                      if (panel && recipeImage)
                                        panel->PlayAddFoodAnimation(recipeImage->object(), foodValue);
                                    }})
                   .Append(Tweens::Fade(Handle<Graphic>(image), 0, fadeOut).SetEase(Ease::InQuint));
}

REFLECT(CookingFacilityHudControl) { FIELD(cookIcon); }

void CookingFacilityHudControl::InitFacilityHUDAction() {
  Super::InitFacilityHUDAction();
  if (facilityHUD_) {
    // The template's own first action is the upgrade.
    if (!facilityHUD_->actions.empty()) facilityHUD_->actions[0]->Init({this, &Self::OpenUpgradeMenu});
    // The 0 picks a point of the fan. In the list the button goes to the end, behind the
    // template's own.
    facilityHUD_->AddAction(cookIcon, {this, &Self::ShowFicilityPopup}, 0)->object()->SetName("Cooking");
    facilityHUD_->ShowAntions(false);
  }
  // Lets go of the facility from an earlier initialisation before the handle is replaced.
  ListenToFacility(false);
  cookingFacility_ = entity_ ? entity_->GetComponentInChildren<SurvivalCookingFacility>() : nullptr;
  ListenToFacility(true);
  FollowProgress(cookingFacility_, {this, &Self::OnProgressStart});
  // A facility that is already at work gets its ring here instead of waiting for its next event.
  if (cookingFacility_ && !cookingFacility_->productionQueue().empty()) ShowQueueProgress(*cookingFacility_);
  cookingFacilityHUD_ = hud_.As<CookingFacilityHUD>();
}

// Removes before it adds, so repeated calls with true leave a single subscription.
void CookingFacilityHudControl::ListenToFacility(bool listen) {
  if (!cookingFacility_) return;
  cookingFacility_->CookFinished.Remove(this, &Self::OnCookFinished);
  if (listen) cookingFacility_->CookFinished.Add(this, &Self::OnCookFinished);
}

// Runs on queue changes as well as on starts, so the queue can be empty here, and then the ring
// ends.
void CookingFacilityHudControl::OnProgressStart() {
  if (!facilityHUD_ || !cookingFacility_) return;
  if (cookingFacility_->productionQueue().empty()) return facilityHUD_->EndProgress();
  ShowQueueProgress(*cookingFacility_);
}

void CookingFacilityHudControl::OnCookFinished(SurvivalCookingFacility&, const CookFinishEventArgs& args) {
  if (!cookingFacilityHUD_ || !args.product) return;
  cookingFacilityHUD_->PlayProductionCompletedAnimation(
      UIResourceManager::Instance()->GetRecipeIcon(args.product->icon), ToInt(args.product->foodValue));
}

// The refusal applies only with the buttons open. With them closed, the base call merely selects
// or targets the facility.
void CookingFacilityHudControl::ShowFicilityPopup() {
  if (hud_ && hud_->ShowingSelectPanel && cookingFacility_ && IsOnlyUpgrading(*cookingFacility_)) {
    PopupManager::Instance()->ShowMessagePopup("msg_cook_fail_upgrading_title", "msg_cook_fail_upgrading", nullptr,
                                               nullptr, true);
    return;
  }
  Super::ShowFicilityPopup();
}

void CookingFacilityHudControl::OpenUpgradeMenu() { OpenFacilityPopup(true); }

void CookingFacilityHudControl::HandleHideFacilityPopup() {
  Super::HandleHideFacilityPopup();
  DeselectWorkers(cookingFacility_.get());
}

void CookingFacilityHudControl::OnTeardown() {
  if (entity_) cookingFacility_ = entity_->GetComponentInChildren<SurvivalCookingFacility>();
  ListenToFacility(false);
  Super::OnTeardown();
}

}  // namespace tide
