/*
 * Fills the plain text lists of a repair screen: the repairs, the ingredients of one of them, and
 * the facility's queue. Each cell pulls its content from its container by index in Initialize. The
 * first queue cell also subscribes to the facility's progress event, so it has to let go before it
 * is set up again or torn down.
 */
#include "game/ui/stage/production/repairing_lists.h"

#include "engine/ui/graphics/image.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/production_config.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

namespace {

constexpr Color kLackingTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REFLECT(RepairingCellContainer) {}

// Both lists get the same recipes, so an index means the same in either. The copy comes first
// because the move gives the argument away.
void RepairingCellContainer::SetAvailableRecipes(Recipes recipes) {
  displayingRecipes = recipes;
  Super::SetAvailableRecipes(std::move(recipes));
}
REFLECT(RepairingMatCellContainer) {}
REFLECT(RepairingQueueCellContainer) {}

REFLECT(RepairingCell) {
  FIELD(image);
  FIELD(recipeName);
}

void RepairingCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const Ref<ProductionConfig> recipe =
      container.As<ProductionFacilityCellContainer>()->availableRecipes().ElementAtSafe(index);
  if (!recipe) return;
  recipeName->SetText(recipe->displayName());
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  // No camp counts as lacking.
  SetEnable(camp && camp->IsIngredientsEnough(*recipe));
}

void RepairingCell::SetEnable(bool enable) { image->SetColor(enable ? Color::white : kLackingTint); }

REFLECT(RepairingMatCell) {
  FIELD(iconImage);
  FIELD(connectImage);
  FIELD(reqMatQtyText);
}

void RepairingMatCell::Initialize(Handle<UICellContainer> container, int index) {
  const auto list = container.As<ProductionFacilityMatCellContainer>();
  iconImage->SetSprite(list->GetIngredientIcon(index));
  reqMatQtyText->SetText(list->GetQtyText(index));
  // Of three ingredients, cells 0 and 1 show the joint and cell 2 does not.
  connectImage->object()->SetActive(!list->IsLastMat(index));
}

REFLECT(RepairingQueueCell) {
  FIELD(itemName);
  FIELD(progress);
}

void RepairingQueueCell::Initialize(Handle<UICellContainer> container, int index) {
  // A cell set up again would otherwise subscribe twice or follow a facility it no longer shows.
  StopFollowing();
  const auto list = container.As<ProductionFacilityQueueCellContainer>();
  const Ref<ProductionConfig> recipe = list->GetRecipe(index);
  progress->object()->SetActive(index == 0);
  if (!recipe) return;
  itemName->SetText(recipe->displayName());
  if (index != 0) return;
  // The event brings the later values; the current one is written here at once.
  OnProgressChanged(list->GetProgess());
  // The repair goes on while the screen is open.
  followed_ = list->facility;
  if (followed_) followed_->OnProgressChanged.Add(this, &Self::OnProgressChanged);
}

void RepairingQueueCell::StopFollowing() {
  if (followed_) followed_->OnProgressChanged.RemoveAll(this);
  followed_ = nullptr;
}

void RepairingQueueCell::OnProgressChanged(float value) {
  progress->SetText(LocalizationManager::LocalizeNumber(value, "P1"));
}

}  // namespace tide
