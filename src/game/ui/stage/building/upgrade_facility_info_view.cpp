#include "game/ui/stage/building/upgrade_facility_info_view.h"

#include "engine/ui/controls/button.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/stage/production/production_lists.h"

namespace tide {

REFLECT(UpgradeFacilityInfoView) {
  FIELD(animationContent);
  FIELD(upgradeRequirements);
  FIELD(backBtn);
  FIELD(upgradeBtn);
  FIELD(upgradeText);
}

void UpgradeFacilityInfoView::OnWake() {
  if (backBtn) backBtn->onClick.Add(this, &Self::OnBack);
  if (upgradeBtn) upgradeBtn->onClick.Add(this, &Self::OnUpgrade);
}

void UpgradeFacilityInfoView::OnTeardown() {
  for (const Handle<Button>& button : {backBtn, upgradeBtn}) {
    if (button) button->onClick.RemoveAll(this);
  }
}

bool UpgradeFacilityInfoView::buttonInteractable() const { return upgradeBtn && upgradeBtn->interactable(); }

void UpgradeFacilityInfoView::SetButtonInteractable(bool interactable) {
  if (upgradeBtn) upgradeBtn->SetInteractable(interactable);
}

void UpgradeFacilityInfoView::SetFacilityInfo(Handle<SurvivalItemStorage> storage,
                                              Handle<SurvivalProductionFacility> facility, const List<Handle<Unit>>&) {
  const Ref<FacilityUpgradeConfig> upgrade = facility ? facility->GetUpgrade() : nullptr;
  if (upgradeBtn) upgradeBtn->object()->SetActive(upgrade != nullptr);
  if (upgradeRequirements) upgradeRequirements->object()->SetActive(upgrade != nullptr);
  if (!upgrade) return;
  if (upgradeRequirements) upgradeRequirements->SetRecipe(storage, upgrade);
  LocalizedTextExtensions::SetParameters(upgradeText, {upgrade->time_cost});
  const List<Ref<ProductionConfig>>& queue = facility->productionQueue();
  SetButtonInteractable(!(queue.count() == 1 && queue[0].Is<FacilityUpgradeConfig>()));
}

void UpgradeFacilityInfoView::Show() {
  if (animationContent) UITweenUtils::CreatePanelOpenTween(animationContent);
}

void UpgradeFacilityInfoView::OnBack() {
  const Action<> back{this, [this] { onClickBack.SafeInvoke(); }};
  if (!animationContent || !UITweenUtils::CreatePanelCloseTween(animationContent, back)) back();
}

}  // namespace tide
